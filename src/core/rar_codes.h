#pragma once
// Result codes of the archive library's calls, as the classic unrar library numbers them.
namespace zarvo {

inline constexpr int kRarSuccess = 0;
inline constexpr int kRarEndArchive = 10;
inline constexpr int kRarNoMemory = 11;
inline constexpr int kRarBadData = 12;
inline constexpr int kRarBadArchive = 13;
inline constexpr int kRarUnknownFormat = 14;
inline constexpr int kRarEOpen = 15;
inline constexpr int kRarECreate = 16;
inline constexpr int kRarEClose = 17;
inline constexpr int kRarERead = 18;
inline constexpr int kRarEWrite = 19;
inline constexpr int kRarSmallBuf = 20;
// An encrypted entry or archive: this layer cannot decrypt, so the entry is never written.
inline constexpr int kRarEncrypted = 22;

}  // namespace zarvo
