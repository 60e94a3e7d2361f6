// The small picture of the selected item as the user reaches it: through menu clicks, arrow
// clicks, the list keys and the pointer over the picture, with the pictures in the CD's menu folder.
#include <memory>

#include "browser/unit2.h"
#include "browser_fixture.h"
#include "core/picture_names.h"
#include "test_bitmap.h"
#include "test_jpeg.h"

namespace zarvo::testing {
namespace {

constexpr std::uint32_t kSingleColour = 0x20C040;

std::uint32_t SeriesColour(int k) { return static_cast<std::uint32_t>((k * 40) << 16 | (255 - k * 40) << 8 | 0x80); }

class ItemPictureTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    form.CdMenuDir = cd.Path() + L"ZARVO\\";
    form.ColorBits = 32;
    form.ShowPictureViewer = [this](TForm2& viewer) { viewed.push_back(viewer.PictureName); };
  }

  void WriteSeries(const std::wstring& name, int count) {
    for (int k = 1; k <= count; ++k) {
      const auto data = EncodeTestJpeg(64, 48, [k](int, int) { return SeriesColour(k); });
      cd.WriteFile(L"ZARVO\\" + SeriesPictureName(name, k) + L".JPG", std::string(data.begin(), data.end()));
    }
  }
  void WriteSingle(const std::wstring& name) {
    cd.WriteFile(L"ZARVO\\RGB\\" + name + L".BMP", BitmapFile(40, 30, kSingleColour));
  }
  void AddMovie(int n, const std::wstring& picture) {
    MovieItem& movie = Entry(form.MovieTable, n);
    movie.Name = Numbered(L"Movie", n);
    movie.Firm = L"Studio";
    movie.Picture = picture;
    form.MovieCount = static_cast<uint8_t>(std::max<int>(form.MovieCount, n));
  }

  std::uint32_t PictureColour() const {
    const COLORREF c = form.Pixel(355, 162);
    return static_cast<std::uint32_t>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
  }
  void HoverPicture() { Move(form.Image1.Left() + 100, form.Image1.Top() + 75); }
  void Key(WPARAM key) { SendMessageW(form.Handle(), WM_KEYDOWN, key, 0); }
  // The pointer lights the picture's right arrow, whose lit version takes the click.
  void NextPictureArrow() {
    const int x = form.RightSpot.Left() + form.RightSpot.Width() / 2;
    const int y = form.RightSpot.Top() + form.RightSpot.Height() / 2;
    Move(x, y);
    Click(x, y);
  }

  ScratchFolder cd;
  std::vector<std::wstring> viewed;
};

// Regression: the Trailers page kept the series state and the picture number of the page before.
TEST_F(ItemPictureTest, SingleTrailerPictureAfterADemoSeriesHasNoFrameAndNoViewer) {
  WriteSeries(L"RALLY", 3);
  WriteSingle(L"MVRALLY");
  AddDemos(1);
  form.DemoTable[0].Picture = L"RALLY";
  AddMovie(1, L"MVRALLY");
  Start();
  NextPictureArrow();
  ASSERT_EQ(form.PictureIndex, 2) << "the demo's series paged on";

  ClickMenu(kTrailersPage);
  EXPECT_EQ(PictureColour(), kSingleColour);
  HoverPicture();
  EXPECT_FALSE(form.PictureFramed);
  EXPECT_NE(form.FocusZone, 3);
  ClickControl(form.Image1);
  EXPECT_TRUE(viewed.empty());
  EXPECT_TRUE(prompts.shown.empty()) << prompts.shown[0].text;
}

TEST_F(ItemPictureTest, NextTrailerStartsAtItsFirstPicture) {
  WriteSeries(L"MVSER", 2);
  WriteSeries(L"MVONE", 1);  // a series of one picture: there is no MVONE02
  AddDemos(1);
  form.DemoTable[0].Picture = L"NUL";
  AddMovie(1, L"MVSER");
  AddMovie(2, L"MVONE");
  Start();
  ClickMenu(kTrailersPage);
  NextPictureArrow();
  ASSERT_EQ(form.PictureIndex, 2);
  ASSERT_TRUE(NearColour(PictureColour(), SeriesColour(2)));

  Key(VK_DOWN);
  EXPECT_EQ(form.SelectedItem, 2);
  EXPECT_TRUE(prompts.shown.empty()) << prompts.shown[0].text;
  EXPECT_EQ(form.PictureIndex, 1);
  EXPECT_TRUE(NearColour(PictureColour(), SeriesColour(1)));
}

TEST_F(ItemPictureTest, TrailerSeriesReachedFromASinglePictureIsFramedAndViewed) {
  WriteSingle(L"SOLO");
  WriteSeries(L"MVSER", 2);
  AddDemos(1);
  form.DemoTable[0].Picture = L"SOLO";
  AddMovie(1, L"MVSER");
  Start();
  ASSERT_FALSE(form.PictureSeries);

  ClickMenu(kTrailersPage);
  HoverPicture();
  EXPECT_TRUE(form.PictureFramed);
  EXPECT_EQ(form.FocusZone, 3);
  ClickControl(form.Image1);
  EXPECT_EQ(viewed, std::vector<std::wstring>{L"MVSER"});
}

}  // namespace
}  // namespace zarvo::testing
