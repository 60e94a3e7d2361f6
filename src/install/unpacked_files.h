#pragma once
// What one unpacking created in a folder that already held something: the files and folders that
// were not there before it, so that an unpacking that did not complete takes away its own and
// nothing else (an update unpacks into the game's folder, beside the game and its saves). A file
// that the unpacking wrote over was there before and stays.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

class UnpackedFiles {
 public:
  explicit UnpackedFiles(std::wstring destination);

  // Before an entry is written, with its name as the archive gives it: which of its path is new.
  void Expecting(const std::wstring& entryName);
  // After that entry: what is there now of what was new is this unpacking's.
  void Done();

  bool Empty() const { return files_.empty() && folders_.empty(); }
  // An entry met a file of its name: the folder held an install of the same item, not only the
  // reader's own files.
  bool WroteOver() const { return wroteOver_; }
  // The files, then the folders that are empty then, deepest first. removeFile answers whether
  // the file is gone; those that are not go to cannotRemove.
  void Remove(const std::function<bool(const std::wstring&)>& removeFile,
              const std::function<void(const std::wstring&)>& cannotRemove) const;

  // A complete unpacking into a folder that held something leaves this list there, hidden, so
  // that the uninstall later takes away what the unpacking wrote and keeps what the reader had.
  static constexpr const wchar_t* kListName = L"ZARVO.UNP";
  // Writes the list into the destination (merged with one an earlier unpacking left there);
  // false when it cannot be written.
  bool Keep() const;
  // The list left in folder, or nothing. Names that would leave the folder are dropped.
  static std::optional<UnpackedFiles> Kept(const std::wstring& folder);

 private:
  std::wstring base_;                  // the destination with a trailing backslash
  std::vector<std::wstring> pending_;  // new paths of the entry being written, outermost first
  std::vector<std::wstring> files_, folders_;
  bool wroteOver_ = false;
};

}  // namespace zarvo
