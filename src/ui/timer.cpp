#include "ui/timer.h"

#include "ui/form.h"

namespace zarvo::ui {

Timer::Timer(Form& owner) : owner_(owner), id_(owner.AddTimer(*this)) {}

Timer::~Timer() { owner_.RemoveTimer(id_); }

void Timer::SetInterval(UINT milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

// Setting the timer again restarts its period, as a changed interval should.
void Timer::Update() {
  KillTimer(owner_.Handle(), id_);
  if (enabled_ && interval_ > 0) SetTimer(owner_.Handle(), id_, interval_, nullptr);
}

void Timer::Fire() {
  // A tick may still wait in the queue after the timer was switched off.
  if (!enabled_) return;
  if (auto handler = OnTimer) handler();
}

}  // namespace zarvo::ui
