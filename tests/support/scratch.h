#pragma once
// Private registry hives and folders for one test, so tests can run in parallel in one prefix.
#include <windows.h>

#include <string>

namespace zarvo::testing {

// Redirects HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT of this process to empty
// scratch keys for the lifetime of the object; deletes them afterwards.
class ScratchRegistry {
 public:
  ScratchRegistry();
  ~ScratchRegistry();
  ScratchRegistry(const ScratchRegistry&) = delete;
  ScratchRegistry& operator=(const ScratchRegistry&) = delete;

 private:
  std::wstring path_;
  HKEY user_ = nullptr, machine_ = nullptr, classes_ = nullptr;
};

// A fresh folder under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder with a trailing backslash.
  const std::wstring& Path() const { return path_; }
  // Writes a file below the folder (creating its folders) and returns its full path.
  std::wstring WriteFile(const std::wstring& relative, const std::string& content = "") const;

 private:
  std::wstring path_;
};

}  // namespace zarvo::testing
