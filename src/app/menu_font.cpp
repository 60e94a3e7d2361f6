/*
 * Registers the font resources from memory as a set: either every one succeeds or none stays
 * registered. The handles are kept in one list, which both tells whether registration is done and
 * names what a release must remove.
 */
#include "app/menu_font.h"

#include <vector>

namespace zarvo {
namespace {

// The family's members: regular and bold.
const wchar_t* const kFontResources[] = {L"ZARVOFONT", L"ZARVOFONTBOLD"};

std::vector<HANDLE>& Registered() {
  static std::vector<HANDLE> handles;
  return handles;
}

HANDLE RegisterOne(HINSTANCE module, const wchar_t* name) {
  HRSRC resource = FindResourceW(module, name, RT_RCDATA);
  if (resource == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(module, resource);
  void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return nullptr;
  DWORD fonts = 0;
  HANDLE handle = AddFontMemResourceEx(data, SizeofResource(module, resource), nullptr, &fonts);
  // A handle that brought no fonts counts as failure, and is given back here because the caller
  // sees only null.
  if (handle != nullptr && fonts == 0) {
    RemoveFontMemResourceEx(handle);
    return nullptr;
  }
  return handle;
}

}  // namespace

bool RegisterMenuFont(HINSTANCE module) {
  if (!Registered().empty()) return true;
  for (const wchar_t* name : kFontResources) {
    HANDLE handle = RegisterOne(module, name);
    if (handle == nullptr) {
      // Drops any member registered before the failing one; the emptied list lets a later call try
      // again.
      ReleaseMenuFont();
      return false;
    }
    Registered().push_back(handle);
  }
  return true;
}

void ReleaseMenuFont() {
  for (HANDLE handle : Registered()) RemoveFontMemResourceEx(handle);
  Registered().clear();
}

}  // namespace zarvo
