// The program's sounds: WAVE resources played from memory.
#include <windows.h>
#include <mmsystem.h>

#include "browser/zarvo_f.h"
#include "platform/system_function.h"

namespace zarvo {

// Synchronous: the call returns when the sound has ended. A missing resource plays nothing.
void TForm1::PlayWAV(const std::wstring& name) {
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, name.c_str(), L"WAVE");
  if (resource == nullptr) return;
  HGLOBAL loaded = LoadResource(module, resource);
  const void* sound = loaded != nullptr ? LockResource(loaded) : nullptr;
  const auto play = SystemFunction<decltype(PlaySoundW)>(L"winmm.dll", "PlaySoundW");
  if (sound != nullptr && play != nullptr)
    play(static_cast<LPCWSTR>(sound), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT);
}

}  // namespace zarvo
