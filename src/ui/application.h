#pragma once
// The application object: a window of no size whose caption is the title on the task bar and
// which owns every form, so that minimising it takes all of them down together. It also reports
// when the application as a whole becomes active or inactive, and runs the message loop.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/window_host.h"

namespace zarvo::ui {

class Form;

class Application : public WindowHost {
 public:
  Application();

  std::wstring Title() const;
  void SetTitle(const std::wstring& title);

  void Minimize();
  void Restore();
  void BringToFront();
  // Takes the topmost place from this program's topmost windows while a system window must be
  // seen above them (nested calls count); RestoreTopMosts gives it back.
  void NormalizeTopMosts();
  void RestoreTopMosts();

  bool Active() const { return active_; }
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;

  // Handles every message waiting now and returns.
  void ProcessMessages();
  // Waits for the next message and handles it; false once the quit message has come.
  bool HandleNextMessage();
  // The message loop: returns when Terminate has been called.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The mouse cursor over every form while set; nullptr gives each window its own again.
  HCURSOR Cursor() const { return cursor_; }
  void SetCursor(HCURSOR cursor);

  // The whole-number scale at which scaled forms show themselves on large screens; forms created
  // afterwards take it.
  int Scale() const { return scale_; }
  void SetScale(int scale) { scale_ = scale < 1 ? 1 : scale; }

  // Reported by the forms.
  void FormActivated(const Form& form);
  void ActivationChanged(bool active);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Dispatch(MSG& message);
  HWND ActiveForm() const;

  int scale_ = 1;
  bool active_ = false;
  bool terminated_ = false;
  bool quitReceived_ = false;
  HWND activeForm_ = nullptr;
  HCURSOR cursor_ = nullptr;
  int topMostLevel_ = 0;
  std::vector<HWND> topMosts_;
};

}  // namespace zarvo::ui
