// The window's artwork from the program's resources: the background, the long-text background,
// the lit menu strip and the small pictures of the controls, in their 256-colour versions on
// screens of 8 bits or fewer. A missing resource leaves its picture empty; the window then shows
// its own colour there.
#include <string>
#include <system_error>
#include <vector>

#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

struct ArtworkPiece {
  ui::Image TForm1::*image;
  const wchar_t* name;
  // The small pictures leave out their key colour, so the panels and frame lines under them show.
  bool transparent;
};

// The long texts' background is loaded when the first long text is written (LongTextBackground).
constexpr ArtworkPiece kArtwork[] = {
    {&TForm1::BackgroundImage, L"MAINBMP", false}, {&TForm1::TempImage, L"I", false},
    {&TForm1::Image2, L"TRACK", true},             {&TForm1::JezdecPicture, L"THUMB", true},
    {&TForm1::UpSpot, L"UPSPOT", true},            {&TForm1::UpSpot2, L"UPSPOTLIT", true},
    {&TForm1::DownSpot, L"DOWNSPOT", true},        {&TForm1::DownSpot2, L"DOWNSPOTLIT", true},
    {&TForm1::ZarvoLogoWhite, L"LOGOWHITE", true}, {&TForm1::ZarvoLogoRed, L"LOGORED", true},
    {&TForm1::LeftSpot, L"LEFTSPOT", true},        {&TForm1::LeftSpot2, L"LEFTSPOTLIT", true},
    {&TForm1::RightSpot, L"RIGHTSPOT", true},      {&TForm1::RightSpot2, L"RIGHTSPOTLIT", true},
    {&TForm1::TrundlBitmap, L"TRUNDL", true},      {&TForm1::BigUpSpot, L"BIGUPSPOT", true},
    {&TForm1::BigDownSpot, L"BIGDOWNSPOT", true},
};

std::wstring DepthSuffix(uint8_t colorBits) { return colorBits > 8 ? L"" : L"256"; }

uint8_t ScreenColorBits() {
  const HDC screen = GetDC(nullptr);
  const auto bits = static_cast<uint8_t>(GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
  return bits;
}

ui::Picture ArtworkPicture(const wchar_t* name, const std::wstring& depth) {
  return ui::Picture::FromBitmapResource(GetModuleHandleW(nullptr), (name + depth).c_str());
}

// Pictures only, no control: made on any thread.
std::vector<ui::Picture> ArtworkPictures(const std::wstring& depth) {
  std::vector<ui::Picture> pictures;
  for (const ArtworkPiece& piece : kArtwork) pictures.push_back(ArtworkPicture(piece.name, depth));
  return pictures;
}

}  // namespace

void TForm1::LoadArtwork(ui::Image& image, const wchar_t* name) const {
  image.SetPicture(ArtworkPicture(name, DepthSuffix(ColorBits)));
}

void TForm1::StartLoadingArtwork() {
  // Before FormCreate has read the colour depth: LoadBitmaps takes the pictures only if they are
  // made for the depth it finds.
  ArtworkDepth = DepthSuffix(ScreenColorBits());
  try {
    ArtworkLoading = std::async(std::launch::async, ArtworkPictures, ArtworkDepth);
  } catch (const std::system_error&) {
    // No thread to spare: LoadBitmaps makes the pictures itself.
  }
}

void TForm1::LoadBitmaps() {
  const std::wstring depth = DepthSuffix(ColorBits);
  std::vector<ui::Picture> pictures = ArtworkLoading.valid() ? ArtworkLoading.get() : std::vector<ui::Picture>();
  if (pictures.empty() || ArtworkDepth != depth) pictures = ArtworkPictures(depth);
  for (size_t n = 0; n < std::size(kArtwork); ++n) {
    ui::Image& image = this->*kArtwork[n].image;
    image.SetPicture(std::move(pictures[n]));
    if (kArtwork[n].transparent) image.SetTransparent(true);
  }
}

const ui::Surface* TForm1::LongTextBackground() {
  if (BigTextImage.Picture().Empty()) LoadArtwork(BigTextImage, L"TEXTBMP");
  return BigTextImage.Picture().Bitmap();
}

}  // namespace zarvo
