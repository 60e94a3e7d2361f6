// The window's artwork from the program's resources: the background, the long-text background,
// the lit menu strip and the small pictures of the controls, in their 256-colour versions on
// screens of 8 bits or fewer. A missing resource leaves its picture empty; the window then shows
// its own colour there.
#include <string>

#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::LoadBitmaps() {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const std::wstring depth = ColorBits > 8 ? L"" : L"256";
  const auto load = [&](ui::Image& image, const wchar_t* name) {
    image.SetPicture(ui::Picture::FromBitmapResource(module, (name + depth).c_str()));
  };
  load(BackgroundImage, L"MAINBMP");
  load(BigTextImage, L"TEXTBMP");
  load(TempImage, L"I");

  // The small pictures leave out their key colour, so the panels and frame lines under them show.
  const std::pair<ui::Image*, const wchar_t*> controls[] = {
      {&Image2, L"TRACK"},          {&JezdecPicture, L"THUMB"},       {&UpSpot, L"UPSPOT"},
      {&UpSpot2, L"UPSPOTLIT"},     {&DownSpot, L"DOWNSPOT"},         {&DownSpot2, L"DOWNSPOTLIT"},
      {&ZarvoLogoWhite, L"LOGOWHITE"}, {&ZarvoLogoRed, L"LOGORED"},   {&LeftSpot, L"LEFTSPOT"},
      {&LeftSpot2, L"LEFTSPOTLIT"}, {&RightSpot, L"RIGHTSPOT"},       {&RightSpot2, L"RIGHTSPOTLIT"},
      {&TrundlBitmap, L"TRUNDL"},   {&BigUpSpot, L"BIGUPSPOT"},       {&BigDownSpot, L"BIGDOWNSPOT"},
  };
  for (auto [image, name] : controls) {
    load(*image, name);
    image->SetTransparent(true);
  }
}

}  // namespace zarvo
