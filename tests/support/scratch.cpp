/*
 * Gives a test its own registry keys and its own folder, made in the constructors and removed in
 * the destructors. Failing to create one throws, while results of the cleanup calls are ignored.
 */
#include "scratch.h"

#include <shellapi.h>
#include <shlobj.h>

#include <atomic>
#include <stdexcept>

namespace zarvo::testing {
namespace {

// The process id keeps parallel processes apart, the tick count runs that reuse an id, and the
// counter objects within one process, as in 4120-86500-0 and 4120-86500-1.
std::wstring UniqueName() {
  static std::atomic<int> counter{0};
  return std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount()) + L"-" +
         std::to_wstring(counter++);
}

HKEY CreateUnder(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot create a scratch registry key");
  return key;
}

}  // namespace

ScratchRegistry::ScratchRegistry() : path_(L"Software\\ZarvoTests\\" + UniqueName()) {
  user_ = CreateUnder(HKEY_CURRENT_USER, path_ + L"\\user");
  machine_ = CreateUnder(HKEY_CURRENT_USER, path_ + L"\\machine");
  classes_ = CreateUnder(HKEY_CURRENT_USER, path_ + L"\\classes");
  // Redirected only after all three keys exist: from here on HKEY_CURRENT_USER means user_, and a
  // later CreateUnder would land inside it.
  RegOverridePredefKey(HKEY_CURRENT_USER, user_);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_);
}

ScratchRegistry::~ScratchRegistry() {
  // The mappings must go before the deletion below, or path_ would be looked up inside the scratch
  // key.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
  RegCloseKey(user_);
  RegCloseKey(machine_);
  RegCloseKey(classes_);
  RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  path_ = std::wstring(temp) + L"zarvo-test-" + UniqueName() + L"\\";
  if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("cannot create a scratch folder");
}

ScratchFolder::~ScratchFolder() {
  // The shell wants a list ending in two NULs.
  std::wstring from = path_.substr(0, path_.size() - 1);
  // Together with the terminator from c_str() this makes the two.
  from.push_back(L'\0');
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationW(&operation);
}

std::wstring ScratchFolder::WriteFile(const std::wstring& relative, const std::string& content) const {
  const std::wstring full = path_ + relative;
  // The result is ignored because a folder that already exists is reported as an error too; a real
  // failure shows in CreateFileW.
  SHCreateDirectoryExW(nullptr, full.substr(0, full.rfind(L'\\')).c_str(), nullptr);
  const HANDLE file = CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write a scratch file");
  DWORD written = 0;
  ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
  return full;
}

}  // namespace zarvo::testing
