/*
 * Reads the target path stored in a shell link through COM, whose functions are looked up in
 * ole32.dll at run time. A ComScope brackets the work, a shell link object is created, and its
 * IPersistFile side loads the file before its IShellLinkW side is asked for the path. Any step
 * that fails gives an empty path.
 */
#include "platform/shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "platform/system_function.h"

namespace zarvo {
namespace {

// COM's library is loaded when the first link is read.
template <typename Function>
Function* Com(const char* name) {
  return SystemFunction<Function>(L"ole32.dll", name);
}

// COM for the calling thread while it reads one link; balanced, whatever the thread had before.
class ComScope {
 public:
  ComScope() {
    const auto initialize = Com<decltype(CoInitializeEx)>("CoInitializeEx");
    // A thread that already has COM in this mode gets S_FALSE, which also counts as success and
    // needs its own CoUninitialize. A thread in another mode gets a failure, and nothing is undone
    // for it.
    initialized_ = initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
  }
  ~ComScope() {
    if (initialized_) Com<decltype(CoUninitialize)>("CoUninitialize")();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool initialized_ = false;
};

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (pointer_) pointer_->Release();
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  Interface* operator->() const { return pointer_; }
  // For a pointer that is still empty: whatever it held would be overwritten without a Release.
  Interface** Out() { return &pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace

std::wstring ReadShortcutTarget(const std::wstring& linkPath) {
  // Declared before the interface pointers, so it is destroyed after them and they are released
  // while COM is still initialized.
  ComScope com;
  const auto create = Com<decltype(CoCreateInstance)>("CoCreateInstance");
  ComPtr<IShellLinkW> link;
  if (create == nullptr || FAILED(create(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(link.Out()))))
    return {};
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out())))) return {};
  if (FAILED(file->Load(linkPath.c_str(), STGM_READ))) return {};
  wchar_t target[MAX_PATH] = L"";
  // Compared with S_OK because S_FALSE, a success code too, means that the link has no path.
  if (link->GetPath(target, MAX_PATH, nullptr, 0) != S_OK) return {};
  return target;
}

}  // namespace zarvo
