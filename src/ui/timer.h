#pragma once
// A window timer of a form: OnTimer runs from the form's message loop every Interval
// milliseconds while the timer is enabled.
#include <windows.h>

#include <functional>

namespace zarvo::ui {

class Form;

class Timer {
 public:
  explicit Timer(Form& owner);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  UINT Interval() const { return interval_; }
  void SetInterval(UINT milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // Called by the form on WM_TIMER.
  void Fire();

 private:
  void Update();

  Form& owner_;
  UINT_PTR id_;
  UINT interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace zarvo::ui
