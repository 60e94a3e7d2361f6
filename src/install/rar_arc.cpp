#include "install/rar_arc.h"

#include <algorithm>
#include <cwctype>

namespace zarvo {
namespace {

// The library's block callback carries no context: it reports to the one instance at work.
TRAR* current = nullptr;

std::wstring Folded(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The skip list compares names as Windows does, without regard to case.
class NameList {
 public:
  explicit NameList(const std::vector<std::wstring>& names) {
    folded_.reserve(names.size());
    for (const std::wstring& name : names) folded_.push_back(Folded(name));
    std::sort(folded_.begin(), folded_.end());
  }
  bool Empty() const { return folded_.empty(); }
  bool Contains(const std::wstring& name) const {
    return std::binary_search(folded_.begin(), folded_.end(), Folded(name));
  }

 private:
  std::vector<std::wstring> folded_;
};

std::wstring EntryName(const RARHeaderData& header) {
  const wchar_t* begin = header.FileName;
  return std::wstring(begin, std::find(begin, begin + std::size(header.FileName), L'\0'));
}

// Keeps the library's handle closed on every way out of a walk.
class OpenArchive {
 public:
  explicit OpenArchive(RarHandle handle) : handle_(handle) {}
  ~OpenArchive() { RARCloseArchive(handle_); }
  OpenArchive(const OpenArchive&) = delete;
  OpenArchive& operator=(const OpenArchive&) = delete;
  RarHandle Get() const { return handle_; }

 private:
  RarHandle handle_;
};

}  // namespace

TRAR::~TRAR() {
  if (current == this) current = nullptr;
}

std::wstring TRAR::ErrorText(int code) {
  switch (code) {
    case kRarEndArchive: return L"End of archive";
    case kRarNoMemory: return L"Not enough memory to initialize data structures";
    case kRarBadData: return L"CRC error, data damaged";
    case kRarBadArchive: return L"File is not valid RAR archive";
    case kRarUnknownFormat: return L"Unknown comment format";
    case kRarEOpen: return L"File open error";
    case kRarECreate: return L"File create error";
    case kRarEClose: return L"File close error";
    case kRarERead: return L"Read error";
    case kRarEWrite: return L"Write error";
    case kRarSmallBuf: return L"Buffer is too small for comment";
    case kRarEncrypted: return L"Encrypted file: cannot be unpacked";
    default: return L"Unknown error";
  }
}

void TRAR::Report(int code) {
  if (OnError) OnError(code);
}

int TRAR::ProcessData(uint8_t* block, int size) {
  if (current == nullptr) return 1;
  current->position_ += size;
  if (!current->OnProcessData) return 1;
  return current->OnProcessData(block, static_cast<uint32_t>(size), current->position_);
}

RARHeaderData TRAR::EmptyHeader() {
  comment_.resize(kRarCommentBufferSize);
  RARHeaderData header;
  header.CmtBuf = comment_.data();
  header.CmtBufSize = kRarCommentBufferSize;
  return header;
}

RarHandle TRAR::Open(uint32_t mode) {
  current = this;
  WalkError = 0;
  RAROpenArchiveData data;
  data.ArcName = ArchiveName.c_str();
  data.OpenMode = mode;
  comment_.resize(kRarCommentBufferSize);
  data.CmtBuf = comment_.data();
  data.CmtBufSize = kRarCommentBufferSize;
  RarHandle handle = RAROpenArchive(&data);
  if (handle == nullptr || data.OpenResult != kRarSuccess) {
    RARCloseArchive(handle);
    WalkError = data.OpenResult != kRarSuccess ? static_cast<int>(data.OpenResult) : kRarEOpen;
    Report(WalkError);
    return nullptr;
  }
  return handle;
}

void TRAR::ListFiles() {
  const OpenArchive archive(Open(kRarOpenList));
  if (archive.Get() == nullptr) return;
  RARHeaderData header = EmptyHeader();
  int read;
  while ((read = RARReadHeader(archive.Get(), &header)) == kRarSuccess) {
    if (OnListFile) OnListFile(header);
    if (Stop) {
      Stop = false;
      return;
    }
    const int skipped = RARProcessFile(archive.Get(), kRarSkip, nullptr, nullptr);
    if (skipped != kRarSuccess) {
      WalkError = skipped;
      Report(skipped);
      return;
    }
  }
  // Anything but the end of the archive means entries were never reached: an archive cut
  // short at an entry boundary ends here with a read error.
  if (read != kRarEndArchive) {
    WalkError = read;
    Report(read);
  }
}

bool TRAR::ExtractFiles() {
  bool result = true;
  if (ArchiveName.empty()) {
    WalkError = kRarBadArchive;
    Report(kRarBadArchive);
    return false;
  }
  const OpenArchive archive(Open(kRarOpenExtract));
  if (archive.Get() == nullptr) return false;
  if (OnProcessData) RARSetProcessDataProc(archive.Get(), &TRAR::ProcessData);
  const NameList wanted(FilesToExtract);
  const wchar_t* destination = TargetDir.empty() ? nullptr : TargetDir.c_str();
  RARHeaderData header = EmptyHeader();
  int read;
  while ((read = RARReadHeader(archive.Get(), &header)) == kRarSuccess) {
    const std::wstring name = EntryName(header);
    if (Stop) {
      Stop = false;
      return result;
    }
    if (!wanted.Empty() && !wanted.Contains(name)) {
      const int skipped = RARProcessFile(archive.Get(), kRarSkip, nullptr, nullptr);
      if (skipped != kRarSuccess) {
        WalkError = skipped;
        Report(skipped);
        return false;
      }
      continue;
    }
    if (OnExtracting) OnExtracting(header);
    position_ = 0;
    if ((header.Flags & kRarFlagEncrypted) != 0 && OnReqPassword) {
      std::wstring password;
      OnReqPassword(header, password);
      if (!password.empty()) RARSetPassword(archive.Get(), password.c_str());
    }
    const int extracted = RARProcessFile(archive.Get(), kRarExtract, destination, nullptr);
    if (OnExtract) OnExtract(header, extracted == kRarSuccess);
    if (extracted != kRarSuccess) {
      result = false;
      Report(extracted);
      // A damaged entry or one that cannot be created is passed over; anything else ends it.
      if (extracted != kRarBadData && extracted != kRarECreate) {
        WalkError = extracted;
        return false;
      }
    }
  }
  if (read != kRarEndArchive) {
    WalkError = read;
    Report(read);
    return false;
  }
  return result;
}

}  // namespace zarvo
