// The window's artwork from the program's resources: the background, the long-text background,
// the lit menu strip and the small pictures of the controls, in their 256-colour versions on
// screens of 8 bits or fewer. A missing resource leaves its picture empty; the window then shows
// its own colour there.
#include <string>

#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::LoadArtwork(ui::Image& image, const wchar_t* name) const {
  const std::wstring depth = ColorBits > 8 ? L"" : L"256";
  image.SetPicture(ui::Picture::FromBitmapResource(GetModuleHandleW(nullptr), (name + depth).c_str()));
}

// The long texts' background is loaded when the first long text is written (LongTextBackground).
void TForm1::LoadBitmaps() {
  LoadArtwork(BackgroundImage, L"MAINBMP");
  LoadArtwork(TempImage, L"I");

  // The small pictures leave out their key colour, so the panels and frame lines under them show.
  const std::pair<ui::Image*, const wchar_t*> controls[] = {
      {&Image2, L"TRACK"},          {&JezdecPicture, L"THUMB"},       {&UpSpot, L"UPSPOT"},
      {&UpSpot2, L"UPSPOTLIT"},     {&DownSpot, L"DOWNSPOT"},         {&DownSpot2, L"DOWNSPOTLIT"},
      {&ZarvoLogoWhite, L"LOGOWHITE"}, {&ZarvoLogoRed, L"LOGORED"},   {&LeftSpot, L"LEFTSPOT"},
      {&LeftSpot2, L"LEFTSPOTLIT"}, {&RightSpot, L"RIGHTSPOT"},       {&RightSpot2, L"RIGHTSPOTLIT"},
      {&TrundlBitmap, L"TRUNDL"},   {&BigUpSpot, L"BIGUPSPOT"},       {&BigDownSpot, L"BIGDOWNSPOT"},
  };
  for (auto [image, name] : controls) {
    LoadArtwork(*image, name);
    image->SetTransparent(true);
  }
}

const ui::Surface* TForm1::LongTextBackground() {
  if (BigTextImage.Picture().Empty()) LoadArtwork(BigTextImage, L"TEXTBMP");
  return BigTextImage.Picture().Bitmap();
}

}  // namespace zarvo
