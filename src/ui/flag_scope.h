#pragma once

namespace zarvo::ui {

// Sets a flag (painting, modal) for a scope and clears it however the handlers inside end.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace zarvo::ui
