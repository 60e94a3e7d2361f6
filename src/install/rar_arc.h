#pragma once
// TRAR: the non-visual unpacking component. It drives the archive library's calls
// (rar_library.h) and turns their results into events for its owner, the unpacking window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "install/rar_library.h"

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

  ~TRAR();

 private:
  static int ProcessData(uint8_t* block, int size);
  RarHandle Open(uint32_t mode);
  void Report(int code);
  // A header record with the comment buffer handed to the library.
  RARHeaderData EmptyHeader();

  int64_t position_ = 0;
  std::vector<wchar_t> comment_;  // for the archive's and each entry's comment
};

}  // namespace zarvo
