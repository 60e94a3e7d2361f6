// The small picture of the selected item, its series, the two arrows and the picture frame.
#include <stdexcept>

#include "browser/pages.h"
#include "browser/picture_loading.h"
#include "browser/unit2.h"
#include "browser/zarvo_f.h"
#include "core/picture_names.h"
#include "platform/files.h"

namespace zarvo {
namespace {

constexpr COLORREF kFrameWhite = RGB(255, 255, 255);

// Gives copy the same pixels as source in a bitmap of its own, the one it has when the sizes
// match: the demos' pictures share one size, and a new bitmap at every step costs more than the
// copy. Blitted from the source's DC: its bitmap stays selected there and cannot be selected into
// a second DC.
void CopyInto(ui::Surface& copy, const ui::Surface& source) {
  if (copy.Empty() || copy.Width() != source.Width() || copy.Height() != source.Height())
    copy = ui::Surface(source.Width(), source.Height());
  if (!copy.Empty()) BitBlt(copy.Dc(), 0, 0, copy.Width(), copy.Height(), source.Dc(), 0, 0, SRCCOPY);
}

}  // namespace

void TForm1::SetUpPictureControls() {
  // The arrows' pictures are the program's artwork (LoadBitmaps).
  Image1.OnClick = [this] { SmallImageClick(); };
  LeftSpot2.OnClick = [this] { LeftSpot2Click(); };
  RightSpot2.OnClick = [this] { RightSpot2Click(); };
}

bool TForm1::PicturePageServed() const {
  // The Trailers page is served like the Hot shots page: its movies' series page the same way.
  return CurrentPage == kDemosPage || CurrentPage == kHotshotsPage || CurrentPage == kFullsPage ||
         CurrentPage == kExtraPage || CurrentPage == kTrailersPage;
}

std::wstring TForm1::CurrentItemPicture() const {
  switch (CurrentPage) {
    case kDemosPage:
      return Entry(DemoTable, SelectedItem).Picture;
    case kHotshotsPage:
      return Entry(ShotTable, SelectedItem).Picture;
    case kFullsPage:
      return Entry(FullTable, SelectedItem).Picture;
    case kExtraPage:
      return Entry(ExtraTable, SelectedItem).Picture;
    case kTrailersPage:
      return Entry(MovieTable, SelectedItem).Picture;
    default:
      return {};
  }
}

void TForm1::LoadPlannedPicture(const SmallPicturePlan& plan) {
  if (!plan.bitmap) {
    PictureBitmap = LoadJpegPicture(plan.file, SmallPictureScale);
  } else if (CurrentPage == kDemosPage) {
    // Each demo's first picture is read from the CD once.
    CatalogueItem& demo = Entry(DemoTable, SelectedItem);
    ui::Surface& cached = DemoPictureCache.at(static_cast<size_t>(SelectedItem - 1));
    if (!demo.PictureCached) {
      cached = LoadBitmapPicture(plan.file);
      demo.PictureCached = true;
    }
    CopyInto(PictureBitmap, cached);
  } else {
    PictureBitmap = LoadBitmapPicture(plan.file);
  }
}

bool TForm1::LoadSmallPicture(const std::wstring& p) {
  const auto plan = PlanSmallPicture(p, PictureIndex, CdMenuDir, ColorBits,
                                     [this](const std::wstring& path) { return CdPictureExists(path); });
  if (!plan) {
    // An item without a picture shows none: not the one of the item before.
    if (!PictureBitmap.Empty()) {
      PictureBitmap = ui::Surface();
      Image1.Invalidate();
    }
    return false;
  }
  PictureIndex = plan->index;
  try {
    LoadPlannedPicture(*plan);
  } catch (const FileError& error) {
    // Reported, and the detail panel is finished without the picture: a filler that stopped here
    // would leave the window refusing every menu click.
    PictureBitmap = ui::Surface();
    Image1.Invalidate();
    RightSpot.Hide();
    RightSpot2.Hide();
    LeftSpot.Hide();
    Ask.Error(error.Message());
    return plan->series;
  }
  PaintBox1.Canvas().StretchDraw(Image1.BoundsRect(), PictureBitmap);

  LeftSpot.Hide();
  // Elsewhere the name with its extension is looked up, which never names a further picture.
  const std::wstring series =
      PicturePageServed() ? CurrentItemPicture() : plan->name + (plan->bitmap ? L".BMP" : L".JPG");
  if (NextPicture(series)) {
    RightSpot.SetVisible(ColorBits > 8);
  } else {
    RightSpot.Hide();
    RightSpot2.Hide();
  }
  return plan->series;
}

void TForm1::PaintSmallPicture(const RECT& clip) {
  if (!Image1.Visible() || PictureBitmap.Empty()) return;
  const RECT picture = Image1.BoundsRect();
  const auto inside = [&clip](int x, int y) {
    return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
  };
  if (inside(picture.left, picture.top) || inside(picture.right, picture.bottom))
    PaintBox1.Canvas().StretchDraw(picture, PictureBitmap);
}

bool TForm1::CdPictureExists(const std::wstring& path) const {
  // A file on the hard disk may come and go meanwhile; so may one named relative to the current
  // folder before the CD is known.
  if (CdMenuDir.empty() || !path.starts_with(CdMenuDir)) return FileExists(path);
  const auto [answer, added] = CdPictureAnswers.try_emplace(path, false);
  if (added) answer->second = FileExists(path);
  return answer->second;
}

bool TForm1::PrevPicture(const std::wstring& p) const {
  return CdPictureExists(SeriesJpegPath(CdMenuDir, p, PictureIndex - 1));
}

bool TForm1::NextPicture(const std::wstring& p) const {
  return CdPictureExists(SeriesJpegPath(CdMenuDir, p, PictureIndex + 1));
}

void TForm1::LeftSpot2Click() {
  if (!LeftSpot.Visible()) return;
  --PictureIndex;
  const std::wstring picture = CurrentItemPicture();
  LoadSmallPicture(picture);
  if (PrevPicture(picture)) {
    LeftSpot.Show();
  } else {
    LeftSpot.Hide();
    LeftSpot2.Hide();
  }
  RightSpot.Show();
}

void TForm1::RightSpot2Click() {
  if (!RightSpot.Visible()) return;
  ++PictureIndex;
  const std::wstring picture = CurrentItemPicture();
  LoadSmallPicture(picture);
  if (NextPicture(picture)) {
    RightSpot.Show();
  } else {
    RightSpot.Hide();
    RightSpot2.Hide();
  }
  LeftSpot.Show();
}

void TForm1::SmallImageClick() {
  if (!PictureSeries || !PicturePageServed()) return;
  TForm2 viewer(*this);
  if (ShowPictureViewer) {
    ShowPictureViewer(viewer);
  } else {
    viewer.ShowModal();
  }
}

void TForm1::SelectSmallImage() {
  if (!PicturePageServed()) return;
  CursorOff();
  if (!PictureSeries) return;
  FocusZone = 3;
  PictureFramed = true;
  DrawBorder(Image1.BoundsRect(), kFrameWhite);
}

}  // namespace zarvo
