#pragma once
// The archive library's calls as the unpacking component uses them: open an archive, read one
// header after the other, skip or extract each entry, close. They behave like the classic
// unrar library's calls and return its result codes; the reading itself is libarchive's, with
// the checks it leaves out (entry CRCs, a missing end of archive, names that leave the target
// folder) done here. One archive operation at a time per handle; the block callback is called
// synchronously on the calling thread from inside RARProcessFile.
#include <cstdint>

#include "core/rar_codes.h"

namespace zarvo {

// Open modes.
inline constexpr uint32_t kRarOpenList = 0;
inline constexpr uint32_t kRarOpenExtract = 1;

// RARProcessFile operations.
inline constexpr int kRarSkip = 0;
inline constexpr int kRarExtract = 2;

// RARHeaderData::Flags bit: the entry's data is encrypted.
inline constexpr uint32_t kRarFlagEncrypted = 4;
// RARHeaderData::Flags: all three bits set mark a folder entry.
inline constexpr uint32_t kRarDirectoryFlags = 0xE0;

// Comment buffers the component hands to the library.
inline constexpr uint32_t kRarCommentBufferSize = 65535;

struct RAROpenArchiveData {
  const wchar_t* ArcName = nullptr;
  uint32_t OpenMode = kRarOpenList;
  uint32_t OpenResult = 0;  // out
  wchar_t* CmtBuf = nullptr;
  uint32_t CmtBufSize = 0;
  uint32_t CmtSize = 0;   // out: characters written, with the closing zero
  uint32_t CmtState = 0;  // out: 0 no comment, 1 comment read
};

struct RARHeaderData {
  wchar_t ArcName[260] = {};
  wchar_t FileName[260] = {};  // the entry's path inside the archive, "\" between folders
  uint32_t Flags = 0;
  uint32_t PackSize = 0;
  uint32_t PackSizeHigh = 0;  // sizes past 4 GiB
  uint32_t UnpSize = 0;
  uint32_t UnpSizeHigh = 0;
  uint32_t HostOS = 0;    // 0 MS-DOS, 2 Windows, 3 Unix
  uint32_t FileCRC = 0;   // CRC32 of the unpacked data, from the entry's header
  uint32_t FileTime = 0;  // MS-DOS date and time
  uint32_t UnpVer = 0;    // RAR 4: version * 10 (20, 29); RAR 5: 50
  uint32_t Method = 0;    // 0x30 stored .. 0x35 best
  uint32_t FileAttr = 0;
  wchar_t* CmtBuf = nullptr;
  uint32_t CmtBufSize = 0;
  uint32_t CmtSize = 0;
  uint32_t CmtState = 0;
};

using RarHandle = void*;
// Block callback: the unpacked bytes of the current entry, in order; a return of -1 aborts the
// entry (RARProcessFile then fails), anything else goes on.
using RarProcessDataProc = int (*)(uint8_t* block, int size);

// A handle, or null with data->OpenResult set to the error.
RarHandle RAROpenArchive(RAROpenArchiveData* data);
int RARCloseArchive(RarHandle archive);
// 0 and the next entry's header; kRarEndArchive after the last one; another code when the
// archive is damaged or ends early.
int RARReadHeader(RarHandle archive, RARHeaderData* header);
// The entry last read: kRarSkip passes over it, kRarExtract writes it below destPath (the
// current folder when null). destName (a full target name) is not supported and must be null.
int RARProcessFile(RarHandle archive, int operation, const wchar_t* destPath, const wchar_t* destName);
void RARSetProcessDataProc(RarHandle archive, RarProcessDataProc callback);
void RARSetPassword(RarHandle archive, const wchar_t* password);

}  // namespace zarvo
