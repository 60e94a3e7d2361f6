#pragma once
// One archive walked through the UnRAR library's own interface: open, read header, skip or test,
// close. The library never writes a file here: every entry is processed in its test mode, and
// the bytes it unpacks go to the caller's sink through its data callback. On top of the library:
// the CRC32 of what reached the sink is checked against the entry's header, a missing volume is
// named, and a RAR 5 archive whose end-of-archive block is missing counts as cut short.
// Results are the library's codes (rar_codes.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/byte_source.h"

struct RARHeaderDataEx;

namespace zarvo {

struct RarEntry {
  std::wstring name;  // as the library gives it, its platform's separator between folders
  uint64_t packSize = 0;
  uint64_t unpSize = 0;
  uint32_t flags = 0;  // the library's RHDF_ bits
  uint32_t hostOs = 0;
  uint32_t crc = 0;
  bool hasCrc = false;  // crc is the data's CRC32 (a RAR 5 entry may carry another hash)
  uint32_t dosTime = 0;
  uint32_t unpVer = 0;
  uint32_t method = 0;
  uint32_t attributes = 0;
  uint64_t mtime = 0;       // 100 ns since 1601 (a FILETIME), 0 when the entry has none
  uint64_t dictionary = 0;  // bytes of the window the library allocates to unpack it
  bool directory = false;
  bool encrypted = false;
  bool link = false;  // a symbolic or hard link, junction or file copy
};

// Receives an entry's bytes in order; a non-zero result stops the entry with that code.
using RarDataSink = std::function<int(const uint8_t* data, size_t size)>;
// Opens a volume of the archive for the end-of-archive check; nullptr when it cannot be read.
using RarSourceOpener = std::function<std::unique_ptr<ByteSource>(const std::wstring& path)>;

class RarArchive {
 public:
  explicit RarArchive(RarSourceOpener openSource);
  ~RarArchive();
  RarArchive(const RarArchive&) = delete;
  RarArchive& operator=(const RarArchive&) = delete;

  enum class Mode { List, Test };
  // kRarSuccess, or the library's code (kRarEOpen, kRarBadArchive, ...). List mode passes over
  // entries without unpacking them, even in a solid archive, and cannot test.
  int Open(const std::wstring& path, Mode mode);
  // kRarSuccess and the next entry; kRarEndArchive after the last one of a complete archive;
  // kRarERead for an archive cut short (a RAR 5 one without its end block, or one that ends
  // inside an entry); kRarEOpen when the next volume is missing or the archive is not the first
  // volume of its set; kRarBadData for a damaged header.
  int Next(RarEntry& entry);
  // Passes over the entry last read (a solid archive unpacks it without handing it out).
  int Skip();
  // Unpacks the entry last read into sink. kRarBadData when the data, its CRC or its size is wrong;
  // kRarEncrypted when it is encrypted and no password was given; the sink's own code when it
  // refused a block.
  int Test(const RarDataSink& sink);
  // The password for the encrypted entries from now on; empty: none.
  void SetPassword(std::wstring password) { password_ = std::move(password); }

  // The volume that could not be found, after a kRarEOpen from Next or Test.
  const std::wstring& MissingVolume() const { return missingVolume_; }

 private:
  friend struct RarArchiveCallback;
  // The library's messages: a block of data, a volume asked for or opened, a password asked for.
  int OnMessage(unsigned message, intptr_t p1, intptr_t p2);
  int EndOfWalk(int code);

  RarSourceOpener openSource_;
  // The library's header record (some 10 KB of names), one for the whole walk rather than one a
  // header read: a walk of many small files reads as many headers as files.
  std::unique_ptr<RARHeaderDataEx> header_;
  void* handle_ = nullptr;
  bool volumeSet_ = false;
  int64_t entries_ = 0;  // handed out by the library
  std::wstring volume_;  // the volume being read
  std::wstring missingVolume_;
  std::wstring password_;
  const RarDataSink* sink_ = nullptr;  // during Test
  uint32_t crc_ = 0;                   // of what reached the sink
  uint64_t bytes_ = 0;                 // that reached the sink
  int sinkResult_ = 0;
  bool checkCrc_ = false;  // the entry last read carries its whole data's CRC32
  uint32_t expectedCrc_ = 0;
  bool checkSize_ = false;  // and its whole data's size
  uint64_t expectedSize_ = 0;
};

}  // namespace zarvo
