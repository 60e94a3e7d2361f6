#pragma once
// Reads a RAR 4 or RAR 5 archive (or the archive inside a self-extracting program) entry by
// entry through libarchive, and adds what libarchive leaves out: each entry's data is checked
// against the CRC32 of its own header, and an archive that ends before its end-of-archive block
// is an error, not a quiet end. Results are the archive library's codes (rar_codes.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/byte_source.h"
#include "core/rar_blocks.h"

struct archive;

namespace zarvo {

struct ArchiveEntry {
  std::wstring name;  // as stored, "/" or "\" between folders
  RarFileHeader header;
  int64_t mtime = 0;  // Unix time, when hasMtime
  bool hasMtime = false;
};

class RarReader {
 public:
  // source is not owned and must outlive the reader. legacyNames: the character set of RAR 4
  // names stored without their Unicode form (DOS-era archives: the OEM code page, as "CP437");
  // empty leaves them to libarchive, which passes their bytes through.
  explicit RarReader(ByteSource& source, std::string legacyNames = "");
  ~RarReader();
  RarReader(const RarReader&) = delete;
  RarReader& operator=(const RarReader&) = delete;

  // kRarSuccess; kRarBadArchive when no archive is found; kRarEOpen for one volume of a set
  // (the other volumes are not read); kRarEncrypted when the headers are encrypted.
  int Open();
  // kRarSuccess and the next entry; kRarEndArchive after the last; kRarERead when the archive
  // is cut short or unreadable; kRarBadData for a damaged header.
  int Next(ArchiveEntry& entry);
  // Receives the entry's data block by block; a non-zero result of the sink stops the reading
  // and is returned. kRarBadData when the data fails its CRC or cannot be unpacked, kRarERead
  // when the archive ends inside it, kRarEncrypted for encrypted data.
  using Sink = std::function<int(const uint8_t* data, size_t size)>;
  int ReadData(const Sink& sink);
  int Skip();

  struct Client;

 private:
  int OpenLibrary();
  int Reopen();
  int Failure() const;
  int ReadStored(const Sink& sink);
  int ReadSmallStored(const Sink& sink);

  ByteSource& source_;
  std::string legacyNames_;
  std::unique_ptr<Client> client_;
  std::unique_ptr<RarBlockWalker> walker_;
  RarSignature signature_;
  archive* archive_ = nullptr;
  RarFileHeader current_;
  int64_t entries_ = 0;  // entries libarchive has handed out
  bool broken_ = false;  // libarchive gave up inside an entry: reopen before the next one
};

}  // namespace zarvo
