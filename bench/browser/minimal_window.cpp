// The yardstick: a borderless 640x480 window that paints itself black once and ends, logging its
// steps as the browser does.
//   minimal_window <figure file>
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/start_timing.h"
#include "start_clock.h"

namespace {

// Set before the window exists, since WindowProc reads it at the paint.
std::wstring g_figureFile;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(window, &paint);
    // GDI may batch drawing calls; the flush has them carried out before the time is taken.
    GdiFlush();
    zarvo::MarkStartStep("first paint");
    zarvo::bench::WriteFigure(g_figureFile, zarvo::MillisecondsSinceProcessCreation());
    // Makes GetMessageW return 0, which ends the loop in wWinMain after this one paint.
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  zarvo::MarkStartStep("entry point");
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 2) return 2;
  // Copied before LocalFree releases the block that holds the argument strings.
  g_figureFile = argv[1];
  LocalFree(argv);
  // No background brush is set, so the black comes from FillRect in WM_PAINT.
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"MinimalWindow", L"Minimal", WS_POPUP, 100, 100, 640, 480, nullptr, nullptr,
                                instance, nullptr);
  zarvo::MarkStartStep("window created");
  // No UpdateWindow follows, so WM_PAINT waits for the message loop and its step is logged after
  // "window shown".
  ShowWindow(window, SW_SHOW);
  zarvo::MarkStartStep("window shown");
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
