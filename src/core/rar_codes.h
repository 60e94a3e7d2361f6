#pragma once
// Result codes of the UnRAR library's calls (its ERAR_ codes), which TRAR reports as they are.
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
// The owner's block callback refused to go on.
inline constexpr int kRarAborted = 21;
// An encrypted entry or archive and no password for it: nothing of it is written.
inline constexpr int kRarEncrypted = 22;

}  // namespace zarvo
