#pragma once
// Where an item's pictures lie on the CD. An item names a base name P ("NUL": no picture). A
// single picture is P.BMP in the colour folder ("RGB" for more than 8 bits of colour, "256"
// otherwise); without it the pictures form a series P01, P02 ... P09, P10 ..., whose first one
// may be a bitmap in the colour folder and all others are JPEG files in the menu folder.
#include <functional>
#include <optional>
#include <string>

namespace zarvo {

inline constexpr wchar_t kNoPicture[] = L"NUL";

// P followed by k: two digits below 10 (P01, P00), plain decimal from 10 on (P10, P123).
std::wstring SeriesPictureName(const std::wstring& picture, int k);

// The colour folder below menuDir, with its backslash.
std::wstring ColourFolder(const std::wstring& menuDir, int colorBits);

// menuDir + P + k + ".JPG": the file whose existence decides whether picture k is there.
std::wstring SeriesJpegPath(const std::wstring& menuDir, const std::wstring& picture, int k);

// What the small picture of an item shows for picture number `index`.
struct SmallPicturePlan {
  bool series = false;  // no single picture: the pictures form a numbered series
  int index = 1;        // the picture number after the choice (always 1 for a single picture)
  std::wstring name;    // P, or P with its number
  std::wstring file;    // the file to load
  bool bitmap = false;  // file is a BMP (else a JPEG, decoded small)
};

// Nothing for "NUL". exists answers whether a file is there.
std::optional<SmallPicturePlan> PlanSmallPicture(const std::wstring& picture, int index, const std::wstring& menuDir,
                                                 int colorBits,
                                                 const std::function<bool(const std::wstring&)>& exists);

}  // namespace zarvo
