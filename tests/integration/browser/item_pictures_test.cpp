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

// Distinct up to the twelfth picture.
std::uint32_t SeriesColour(int k) { return static_cast<std::uint32_t>((k * 20) << 16 | (255 - k * 20) << 8 | 0x80); }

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
  // The pointer lights one of the picture's arrows, whose lit version takes the click.
  void ClickArrow(const ui::Image& arrow) {
    const int x = arrow.Left() + arrow.Width() / 2;
    const int y = arrow.Top() + arrow.Height() / 2;
    Move(x, y);
    Click(x, y);
  }
  void NextPictureArrow() { ClickArrow(form.RightSpot); }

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

// Regression: a full version without a picture kept showing the picture of the one before.
TEST_F(ItemPictureTest, FullVersionWithoutPictureShowsNone) {
  WriteSingle(L"SOLO");
  AddDemos(1);
  form.DemoTable[0].Picture = L"NUL";
  AddFulls(2);
  Entry(form.FullTable, 1).Picture = L"SOLO";
  Entry(form.FullTable, 2).Picture = L"NUL";
  Start();
  ClickMenu(kFullsPage);
  form.Update();
  ASSERT_EQ(PictureColour(), kSingleColour);
  Key(VK_DOWN);
  form.Update();
  EXPECT_EQ(form.SelectedItem, 2);
  EXPECT_EQ(form.Pixel(355, 162), kArtBackground);
  form.Repaint();
  EXPECT_EQ(form.Pixel(355, 162), kArtBackground) << "nor after a repaint";
  ClickControl(form.Image1);
  EXPECT_TRUE(viewed.empty());
}

TEST_F(ItemPictureTest, ArrowsPageTheSeriesAcrossNineAndTenAndHideAtItsEnds) {
  WriteSeries(L"LONG", 11);
  AddDemos(1);
  form.DemoTable[0].Picture = L"LONG";
  Start();
  ASSERT_TRUE(form.PictureSeries);
  EXPECT_FALSE(form.LeftSpot.Visible()) << "the first picture";
  for (int k = 2; k <= 11; ++k) {
    NextPictureArrow();
    ASSERT_EQ(form.PictureIndex, k);
    EXPECT_TRUE(NearColour(PictureColour(), SeriesColour(k))) << "picture " << k;
    EXPECT_TRUE(form.LeftSpot.Visible()) << "picture " << k;
    EXPECT_EQ(form.RightSpot.Visible(), k < 11) << "picture " << k;
  }
  EXPECT_FALSE(form.RightSpot2.Visible()) << "the lit arrow went with the arrow";
  for (int k = 10; k >= 1; --k) {
    ClickArrow(form.LeftSpot);
    ASSERT_EQ(form.PictureIndex, k);
    EXPECT_TRUE(NearColour(PictureColour(), SeriesColour(k))) << "picture " << k;
    EXPECT_EQ(form.LeftSpot.Visible(), k > 1) << "picture " << k;
    EXPECT_TRUE(form.RightSpot.Visible()) << "picture " << k;
  }
  EXPECT_FALSE(form.LeftSpot2.Visible());
  EXPECT_TRUE(prompts.shown.empty()) << prompts.shown[0].text;
}

// Each page opened from the menu with its first item's picture: only a series, and only on the
// pages that serve pictures, takes the frame under the pointer and opens the viewer on a click.
TEST_F(ItemPictureTest, OnlyASeriesOnThePicturePagesIsFramedAndViewed) {
  WriteSeries(L"SER", 2);
  WriteSingle(L"SOLO");
  AddDemos(2);
  form.DemoTable[1].Picture = L"SOLO";
  AddFulls(1);
  AddShareware(1);
  AddMovie(1, L"NUL");
  Entry(form.ExtraTable, 1) = Item(L"Extra 01");
  form.ExtraCount = 1;
  Entry(form.ShotTable, 1).Name = L"Shot 01";
  form.ShotCount = 1;
  const struct {
    uint8_t page;
    const wchar_t* picture;
    bool framed;
  } cases[] = {
      {kDemosPage, L"SER", true},  {kHotshotsPage, L"SER", true},   {kFullsPage, L"SER", true},
      {kExtraPage, L"SER", true},  {kTrailersPage, L"SER", true},   {kDemosPage, L"SOLO", false},
      {kDemosPage, L"NUL", false}, {kSharewarePage, L"SER", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "page " << int(c.page) << ", " << c.picture);
    for (std::wstring* picture : {&form.DemoTable[0].Picture, &form.FullTable[0].Picture, &form.ShareTable[0].Picture,
                                  &form.ExtraTable[0].Picture, &form.ShotTable[0].Picture, &form.MovieTable[0].Picture})
      *picture = c.picture;
    form.DemoTable[0].PictureCached = false;
    // From the second demo's single picture, so that nothing of a series is left from before.
    Start();
    Key(VK_DOWN);
    ASSERT_FALSE(form.PictureSeries);
    if (c.page == kDemosPage) ClickMenu(kSharewarePage);
    ClickMenu(c.page);
    ASSERT_EQ(form.CurrentPage, c.page);
    viewed.clear();
    HoverPicture();
    EXPECT_EQ(form.PictureFramed, c.framed);
    EXPECT_EQ(form.FocusZone == 3, c.framed);
    ClickControl(form.Image1);
    EXPECT_EQ(viewed, c.framed ? std::vector<std::wstring>{c.picture} : std::vector<std::wstring>{});
    Move(300, 20);  // on its way to the menu the pointer leaves the picture over the background
    EXPECT_FALSE(form.PictureFramed);
  }
}

}  // namespace
}  // namespace zarvo::testing
