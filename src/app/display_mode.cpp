// Full-screen display mode and its suspension while the program is inactive.
#include "browser/zarvo_f.h"
#include "core/display_scale.h"

namespace zarvo {

void TForm1::AppActivate() {
  if (!LanguageQuestion && FullScreen) SetFullScreen();
}

void TForm1::AppDeactivate() {
  if (FullScreen) MinimalizeScreen();
}

void TForm1::SetFullScreen() {
  if (!TakeDisplay(Handle(), L"DirectX Init Failed - fullscreen mode not available!")) return;
  if (Minimized()) {
    App().Restore();
    Maximize();
  }
  // The window left where it stood on the desktop would hang off the small screen.
  SetScaled(false);
  SetPosition(0, 0);
  App().RestoreTopMosts();
}

// The object stays, and FullScreen with it, so that the next activation comes back at once.
void TForm1::MinimalizeScreen() {
  if (!HasDirectDraw || !FullScreen || !DirectDrawObject) return;
  Minimize();
  DirectDrawObject->SetCooperativeLevel(Handle(), kNormalCooperation);
  DirectDrawObject->RestoreDisplayMode();
}

void TForm1::RestoreScreen() {
  if (!GiveBackDisplay(Handle())) return;
  App().NormalizeTopMosts();
  ClientWidth = 640;
  ClientHeight = 480;
  SetScaled(true);
  SetClientSize(ClientWidth, ClientHeight);
  CenterOnScreen();
}

// Full screen keeps 640x480: a new scale shows when the window comes back.
void TForm1::ApplyDisplayScale() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  App().SetScale(EffectiveScale(ScaleSetting, work.right - work.left, work.bottom - work.top));
  if (FullScreen) return;
  SetScaled(true);
  CenterOnScreen();
}

void TForm1::StepDisplayScale() {
  ScaleSetting = NextScaleSetting(ScaleSetting);
  SettingsFile->WriteInteger(L"Main", L"Scale", ScaleSetting);
  ApplyDisplayScale();
}

bool TForm1::TakeDisplay(HWND window, const std::wstring& failure) {
  if (!HasDirectDraw || ColorBits < 8) return false;
  if (!DirectDrawObject) DirectDrawObject = CreateDirectDrawObject();
  RECT windowed{};
  GetWindowRect(window, &windowed);
  const bool exclusive = DirectDrawObject && DirectDrawObject->SetCooperativeLevel(window, kFullScreenCooperation);
  FullScreen = exclusive && DirectDrawObject->SetDisplayMode(640, 480, ColorBits);
  if (FullScreen) return true;
  // Exclusive access alone already spreads the window over the screen, topmost: the program
  // stays windowed, so the window goes back as it was. A failed attempt keeps the object for the
  // next one.
  if (exclusive) {
    DirectDrawObject->SetCooperativeLevel(window, kNormalCooperation);
    SetWindowPos(window, HWND_NOTOPMOST, windowed.left, windowed.top, windowed.right - windowed.left,
                 windowed.bottom - windowed.top, SWP_NOACTIVATE);
  }
  Ask.Error(failure);
  return false;
}

// Leaving for good: whatever DirectDraw answers, the desktop's mode is what the user gets back.
bool TForm1::GiveBackDisplay(HWND window) {
  if (!HasDirectDraw || !DirectDrawObject) return false;
  DirectDrawObject->SetCooperativeLevel(window, kNormalCooperation);
  DirectDrawObject->RestoreDisplayMode();
  DirectDrawObject.reset();
  FullScreen = false;
  return true;
}

}  // namespace zarvo
