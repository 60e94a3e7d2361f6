#pragma once
// File-system questions and the shell's silent folder copy.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace zarvo {

// A file that must be read could not be; the message names it for the user.
class FileError : public std::runtime_error {
 public:
  explicit FileError(std::wstring message) : std::runtime_error("file error"), message_(std::move(message)) {}
  const std::wstring& Message() const { return message_; }

 private:
  std::wstring message_;
};

// The whole content of a file; FileError when it cannot be read.
std::string ReadWholeFile(const std::wstring& path);

// The same, calling between() after every block read (a slow CD: the window answers meanwhile);
// nothing when between() returns false, which gives the reading up.
std::optional<std::string> ReadWholeFile(const std::wstring& path, const std::function<bool()>& between);

bool FileExists(const std::wstring& path);
// What tells one state of a file from the next: its last write and its size. A missing file has a
// stamp too, which its creation changes.
struct FileStamp {
  bool present = false;
  uint64_t written = 0;
  uint64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::wstring& path);
// The path (no wildcards) with its last component spelt as the folder spells it: "ZARVO95.INI" for
// "zarvo95.ini" when the disk says so; unchanged when nothing is found. Under Wine a name spelt
// otherwise costs a case-blind search of the folder at every call that opens it.
std::wstring SpeltAsOnDisk(const std::wstring& path);
// Whether a folder exists. One trailing backslash is ignored, and drive roots ("C:\") answer no:
// no caller wants to measure, copy into or delete a whole drive as if it were an item's folder.
bool FolderExists(const std::wstring& path);
// Whether path names a directory, drive roots included.
bool IsDirectory(const std::wstring& path);
// Size of the first directory entry matching the name (hidden and system ones too), or -1.
int64_t FileSizeOf(const std::wstring& name);
// Copies everything in source into destination without questions or progress window; the shell
// reports its own errors. False when anything was not copied.
bool CopyFolder(HWND owner, const std::wstring& source, const std::wstring& destination);
// Value of an environment variable, empty when unset.
std::wstring GetEnvVar(const std::wstring& name);

}  // namespace zarvo
