#pragma once
// TRAR: the non-visual unpacking component. It walks an archive through the UnRAR library
// (core/rar_archive.h) and turns the results into events for its owner, the unpacking window.
// The library never creates a file: names are checked before an entry is processed, and the
// entry's bytes reach our own writer (rar_entry_writer.h) through the library's data callback.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "install/rar_header.h"

namespace zarvo {

class TRAR {
 public:
  std::wstring ArchiveName;
  std::wstring TargetDir;                    // empty: the current folder
  std::vector<std::wstring> FilesToExtract;  // sorted; empty: every entry
  bool Stop = false;                         // set by the owner to abort; cleared when stopped
  std::function<int(const uint8_t* addr, uint32_t blockSize, int64_t position)> OnProcessData;
  std::function<void(int error)> OnError;
  std::function<void(const RARHeaderData& listedFile)> OnListFile;
  std::function<void(const RARHeaderData& file)> OnExtracting;
  std::function<void(const RARHeaderData& file, bool result)> OnExtract;
  std::function<void(const RARHeaderData& file, std::wstring& password)> OnReqPassword;

  // Walks the archive without extracting, firing OnListFile per entry.
  void ListFiles();
  // Extracts into TargetDir; true when every operation succeeded.
  bool ExtractFiles();
  // The error that ended the last walk before the end of the archive (0: it reached the end or
  // was stopped). An archive cut short or unreadable halfway sets it, even when every entry
  // that could be read was extracted; the owner uses it to count the unpacking as incomplete.
  int WalkError = 0;

  static std::wstring ErrorText(int code);
  // The text for a code of the last walk, with the file it concerns where there is one (the
  // volume that was not found).
  std::wstring ErrorMessage(int code) const;

 private:
  void Report(int code);

  std::wstring missingVolume_;
};

}  // namespace zarvo
