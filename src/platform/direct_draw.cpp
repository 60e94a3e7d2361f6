/*
 * Loads ddraw.dll at run time, finds its creation function by name and wraps the resulting object,
 * so the program has no load-time dependency on the library. CreateDirectDraw answers nullptr if a
 * step fails; otherwise SystemDirectDraw takes over both object and library and turns the results
 * of its calls into true or false.
 */
#include "platform/direct_draw.h"

#include <ddraw.h>

namespace zarvo {
namespace {

using DirectDrawCreateFunction = HRESULT(WINAPI*)(GUID*, IDirectDraw**, IUnknown*);

// Owns the object and the library it came from; the object is released before the library goes.
class SystemDirectDraw final : public DirectDraw {
 public:
  SystemDirectDraw(HMODULE library, IDirectDraw* object) : library_(library), object_(object) {}
  ~SystemDirectDraw() override {
    object_->Release();
    FreeLibrary(library_);
  }
  SystemDirectDraw(const SystemDirectDraw&) = delete;
  SystemDirectDraw& operator=(const SystemDirectDraw&) = delete;

  bool SetCooperativeLevel(HWND window, DWORD flags) override {
    return SUCCEEDED(object_->SetCooperativeLevel(window, flags));
  }
  bool SetDisplayMode(int width, int height, int bitsPerPixel) override {
    return SUCCEEDED(object_->SetDisplayMode(static_cast<DWORD>(width), static_cast<DWORD>(height),
                                             static_cast<DWORD>(bitsPerPixel)));
  }
  bool RestoreDisplayMode() override { return SUCCEEDED(object_->RestoreDisplayMode()); }

 private:
  HMODULE library_;
  IDirectDraw* object_;
};

// The header writes these flags as numbers so that its users need not include ddraw.h. The build
// stops here if they differ from the real ones, as with 0x01 | 0x02 | 0x10 = 0x13.
static_assert(kFullScreenCooperation == (DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE));
static_assert(kNormalCooperation == DDSCL_NORMAL);

}  // namespace

std::unique_ptr<DirectDraw> CreateDirectDraw() {
  HMODULE library = LoadLibraryW(L"ddraw.dll");
  if (library == nullptr) return nullptr;
  const auto create =
      reinterpret_cast<DirectDrawCreateFunction>(reinterpret_cast<void*>(GetProcAddress(library, "DirectDrawCreate")));
  IDirectDraw* object = nullptr;
  // No GUID: the primary display driver.
  if (create == nullptr || FAILED(create(nullptr, &object, nullptr)) || object == nullptr) {
    // Until a SystemDirectDraw exists nothing else owns the library, so a failure has to free it
    // here.
    FreeLibrary(library);
    return nullptr;
  }
  return std::make_unique<SystemDirectDraw>(library, object);
}

}  // namespace zarvo
