// Prints what a user would read in a top-level window: its title, client size and the texts of
// its child controls (a message box's text, its buttons). Used from the end-to-end scripts.
//   window_probe <title>   exit code 1 when no visible window has that title
//   window_probe --screen  the screen's size as this process sees it (a display-mode change of
//                          another program shows here)
//   window_probe --desktop exit code 1 when no window can be made: the desktop process could not
//                          load the display driver
//   window_probe --list    every top-level window: title, class, rectangle and state, the
//                          foreground one marked (what a test that did not find its window
//                          prints, to tell why)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Print(const wchar_t* label, const std::wstring& text) {
  char utf8[2048];
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("%ls: %s\n", label, n > 0 ? utf8 : "");
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = L"";
  GetWindowTextW(window, text, 1024);
  return text;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  if (IsWindowVisible(child)) Print(L"text", TextOf(child));
  return TRUE;
}

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

// The application's own window carries the title too, but has no size: it is never the answer.
bool HasArea(HWND window) {
  RECT rect;
  return GetWindowRect(window, &rect) && rect.right > rect.left && rect.bottom > rect.top;
}

BOOL CALLBACK FindVisible(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (IsWindowVisible(window) && HasArea(window) && TextOf(window) == search->title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM) {
  wchar_t className[256] = L"";
  GetClassNameW(window, className, 256);
  RECT rect{};
  GetWindowRect(window, &rect);
  std::printf("window %p (%ld,%ld)-(%ld,%ld)%s%s%s class %ls: ", static_cast<void*>(window), rect.left, rect.top,
              rect.right, rect.bottom, IsWindowVisible(window) ? " visible" : "", IsIconic(window) ? " minimised" : "",
              window == GetForegroundWindow() ? " foreground" : "", className);
  Print(L"title", TextOf(window));
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  if (std::wstring(argv[1]) == L"--screen") {
    std::printf("screen: %dx%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return 0;
  }
  if (std::wstring(argv[1]) == L"--desktop") {
    // Without a driver, Wine refuses every window; a hidden static control is enough to ask.
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!window) return 1;
    DestroyWindow(window);
    return 0;
  }
  if (std::wstring(argv[1]) == L"--list") {
    EnumWindows(PrintTopLevel, 0);
    return 0;
  }
  Search search{argv[1]};
  EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return 1;
  RECT client;
  GetClientRect(search.found, &client);
  std::printf("client: %ldx%ld\n", client.right, client.bottom);
  // Only the state, not the restored size: Wine answers another process's placement query with the maximised rectangle.
  if (IsZoomed(search.found)) std::printf("maximised\n");
  if (IsIconic(search.found)) std::printf("minimised\n");
  EnumChildWindows(search.found, PrintChild, 0);
  return 0;
}
