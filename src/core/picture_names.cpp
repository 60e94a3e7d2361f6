/*
 * Builds picture file names and chooses the one to load. PlanSmallPicture looks for a single
 * bitmap first and turns to the numbered series only without one. The JPEG path is the fallback
 * and is returned without asking exists, so a plan does not prove that its file is there.
 */
#include "core/picture_names.h"

namespace zarvo {

std::wstring SeriesPictureName(const std::wstring& picture, int k) {
  const std::wstring number = std::to_wstring(k);
  return picture + (k >= 0 && k < 10 ? L"0" + number : number);
}

std::wstring ColourFolder(const std::wstring& menuDir, int colorBits) {
  return menuDir + (colorBits > 8 ? L"RGB\\" : L"256\\");
}

std::wstring SeriesJpegPath(const std::wstring& menuDir, const std::wstring& picture, int k) {
  return menuDir + SeriesPictureName(picture, k) + L".JPG";
}

std::optional<SmallPicturePlan> PlanSmallPicture(const std::wstring& picture, int index, const std::wstring& menuDir,
                                                 int colorBits,
                                                 const std::function<bool(const std::wstring&)>& exists) {
  if (picture == kNoPicture) return std::nullopt;
  const std::wstring colours = ColourFolder(menuDir, colorBits);
  SmallPicturePlan plan;
  if (exists(colours + picture + L".BMP")) {
    // The index stays 1 whatever was asked for, so the test below holds and the single picture
    // gets its bitmap path.
    plan.name = picture;
  } else {
    plan.series = true;
    plan.index = index;
    // For "SHIP" and index 2 the name is "SHIP02", and the file becomes menuDir + "SHIP02.JPG".
    plan.name = SeriesPictureName(picture, index);
  }
  // The first picture of a series may also come as a bitmap of the screen's colour depth.
  if (plan.index == 1 && exists(colours + plan.name + L".BMP")) {
    plan.file = colours + plan.name + L".BMP";
    plan.bitmap = true;
  } else {
    plan.file = menuDir + plan.name + L".JPG";
  }
  return plan;
}

}  // namespace zarvo
