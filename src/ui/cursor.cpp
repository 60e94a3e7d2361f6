/*
 * Holds a cursor handle with a flag for whether to destroy it; moving hands over both and leaves
 * the source empty, so that a handle is not destroyed twice.
 */
#include "ui/cursor.h"

#include <utility>

namespace zarvo::ui {

Cursor::~Cursor() { Release(); }

// The member defaults, null and not owned, are in place before the assignment runs, so its Release
// finds nothing to destroy.
Cursor::Cursor(Cursor&& other) noexcept { *this = std::move(other); }

Cursor& Cursor::operator=(Cursor&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = std::exchange(other.handle_, nullptr);
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

void Cursor::Release() {
  if (owned_ && handle_ != nullptr) DestroyCursor(handle_);
  handle_ = nullptr;
  owned_ = false;
}

Cursor Cursor::FromResource(HINSTANCE module, const wchar_t* name) {
  // Not LoadCursor: its cursors are shared and must not be destroyed.
  auto handle = static_cast<HCURSOR>(LoadImageW(module, name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  return Cursor(handle, true);
}

Cursor Cursor::System(const wchar_t* id) {
  return Cursor(static_cast<HCURSOR>(LoadImageW(nullptr, id, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED)),
                false);
}

}  // namespace zarvo::ui
