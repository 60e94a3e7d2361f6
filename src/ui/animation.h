#pragma once
// The system's animation control, playing an AVI resource of the program (uncompressed or RLE,
// silent) in its own thread, so it keeps moving while the form's thread is busy.
#include "ui/native_control.h"

namespace zarvo::ui {

class Animation : public NativeControl {
 public:
  explicit Animation(Form& owner);

  // Opens the AVI resource of that name in the module; false when there is none.
  bool Open(HINSTANCE module, const wchar_t* name);
  // Plays frames 1 to StopFrame over and over until Stop.
  void Play();
  void Stop();
  bool Active() const { return active_; }

  int StopFrame = 1;

  void Notified(WORD) override {}

 private:
  bool open_ = false;
  bool active_ = false;
};

}  // namespace zarvo::ui
