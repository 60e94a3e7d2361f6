// Ends the menu as a user or the system would: "exit" clicks the Exit label (a press and a
// release at its place), "close" posts WM_CLOSE as the system's Close command does.
//   close_window <title> exit|close   exit code 1 when no sized window has that title
#include <windows.h>

#include <string>

namespace {

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

// The application's own window carries the title too, but has no size: it is never the one. The
// menu's window is 640 wide, or minimised (Wine then reports the icon's place even as the place
// it would be restored to).
BOOL CALLBACK FindSized(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  RECT rect;
  if (search->title != text || !GetWindowRect(window, &rect)) return TRUE;
  if (rect.right - rect.left < 640 && !IsIconic(window)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  Search search{argv[1]};
  EnumWindows(FindSized, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return 1;
  if (std::wstring(argv[2]) == L"close") {
    PostMessageW(search.found, WM_CLOSE, 0, 0);
  } else {
    // The window is the 640-pixel menu enlarged by a whole number on large screens.
    RECT client{};
    GetClientRect(search.found, &client);
    const int scale = client.right / 640 > 1 ? client.right / 640 : 1;
    const LPARAM exitLabel = MAKELPARAM(600 * scale, 460 * scale);
    PostMessageW(search.found, WM_MOUSEMOVE, 0, exitLabel);
    PostMessageW(search.found, WM_LBUTTONDOWN, MK_LBUTTON, exitLabel);
    PostMessageW(search.found, WM_LBUTTONUP, 0, exitLabel);
  }
  return 0;
}
