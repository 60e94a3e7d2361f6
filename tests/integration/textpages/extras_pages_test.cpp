// The Dorvik, cheats program and Extra pages: what each shows for the disc in the drive, the
// issue numbers, the picture fallbacks and the Extra items' buttons.
#include "core/text_helpers.h"
#include "picture_fixture.h"
#include "text_pages_fixture.h"

namespace zarvo::testing {
namespace {

// Written as 0xRRGGBB, unlike a COLORREF, which has red in its lowest byte. Each picture folder
// has its own colour, so one pixel tells which file was shown.
constexpr std::uint32_t kMenuFolderBlue = 0x0000FF, kRgbRed = 0xFF0000, kPaletteGreen = 0x00FF00;

class ExtrasPagesTest : public TextPagesTest {
 protected:
  // The base fixture comes first because it prepares the folders, and ZARVO95.INI is written
  // before Start so that the started form can find issue 41 in it.
  void SetUp() override {
    TextPagesTest::SetUp();
    WriteMenuFile(L"ZARVO95.INI", "[Main]\r\nDorvik=41\r\n");
    form.ColorBits = 32;
    AddDemos(3);
    Start();
    prompts.shown.clear();  // the demos' pictures are not on this CD
  }
  // A single point is enough, because the pictures in these tests are of one colour.
  COLORREF PictureCentre() const { return form.Pixel(355, 162); }
  // Gives the form's own table entry, counted from 1, so assigning to it changes what the page
  // shows.
  CatalogueItem& Extra(int n) { return Entry(form.ExtraTable, n); }
};

// The issue is normally the 41 of ZARVO95.INI, but the CDs 1197 and 1297 have the fixed numbers 33
// and 34. The page is grey only on disc 1 of 2; a single disc, numbered 0 of 1, is white.
TEST_F(ExtrasPagesTest, DorvikPageByDiscAndIssue) {
  const struct {
    uint8_t disc, discs;
    const wchar_t* cdId;
    bool grey;
    std::wstring row, tech;
  } cases[] = {
      {0, 1, L"0700", false, L"Dorvik 41", L"DORVIK 41!!!"},
      {0, 1, L"1197", false, L"Dorvik 33", L"DORVIK 33!!!"},
      {0, 1, L"1297", false, L"Dorvik 34", L"DORVIK 34!!!"},
      {1, 2, L"1200", true, L"Dorvik 41", L""},  // the notice: see below
      {2, 2, L"1200", false, L"Dorvik 41", L"DORVIK 41!!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "disc " << int(c.disc) << " of " << int(c.discs) << ", " << c.cdId);
    form.DiscNumber = c.disc;
    form.DiscCount = c.discs;
    form.CdId = c.cdId;
    // Going through the Demos page makes every case a fresh entry to the Dorvik page, so nothing
    // on it is just left from the case before.
    form.SetDemosPage();
    form.SetDorvikPage();
    EXPECT_EQ(form.CurrentPage, kDorvikPage);
    EXPECT_EQ(form.DemosLabel[1].Caption(), c.row);
    EXPECT_EQ(form.DemosLabel[2].Caption(), L"");
    EXPECT_EQ(form.DemosLabel[1].Font().Color, c.grey ? kGrey : kWhite);
    EXPECT_EQ(form.RunButton.Font().Color, c.grey ? kGrey : kWhite) << "Run acts only when white";
    EXPECT_TRUE(form.RunButton.Visible());
    EXPECT_EQ(form.ExplorerLabel.Visible(), !c.grey);
    EXPECT_EQ(form.TextLabel.Caption(), form.LanguageText(62));
    EXPECT_TRUE(form.Image1.Visible());
    EXPECT_FALSE(form.JezdecPicture.Visible());
    EXPECT_EQ(form.MarkedRow, 1);
    if (c.grey) {
      // The notice names disc 2, the one on which the next case shows the page in white.
      EXPECT_EQ(form.TechLabel.Caption(), ReplaceFirstPercentOne(form.LanguageText(64), L"2"));
    } else {
      EXPECT_EQ(form.TechLabel.Caption(), c.tech);
    }
    // "Dorvik " is seven characters long, so the row "Dorvik 41" leaves "41" and the folder is
    // E:\Dorvik41. The command is the same on the grey page, where only its label is hidden.
    EXPECT_EQ(form.ExplorerCommand(), Explorer(L"E:\\Dorvik" + c.row.substr(7)));
  }
}

// The menu folder's own picture wins, then the one in RGB, then the one in 256. At 4 bits neither
// of the last two is taken, although both exist, and the picture already shown stays.
TEST_F(ExtrasPagesTest, DorvikPictureFallsBackByColourDepthAndKeepsTheLastOne) {
  const struct {
    bool menu, rgb, palette;
    uint8_t colorBits;
    std::uint32_t shown;  // 0: the picture shown before stays
  } cases[] = {
      {true, true, true, 32, kMenuFolderBlue}, {false, true, true, 32, kRgbRed},
      {false, false, true, 32, kPaletteGreen}, {false, true, true, 4, 0},
      {false, false, false, 32, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.menu << c.rgb << c.palette << " at " << int(c.colorBits) << " bits");
    // Files of the previous case would otherwise be found first. Removing a file that does not
    // exist is no error.
    for (const wchar_t* file : {L"DORVIK.BMP", L"RGB\\DORVIK.BMP", L"256\\DORVIK.BMP"})
      std::filesystem::remove(form.CdMenuDir + file);
    if (c.menu) WriteMenuFile(L"DORVIK.BMP", BitmapFile(40, 30, kMenuFolderBlue));
    if (c.rgb) WriteMenuFile(L"RGB\\DORVIK.BMP", BitmapFile(40, 30, kRgbRed));
    if (c.palette) WriteMenuFile(L"256\\DORVIK.BMP", BitmapFile(40, 30, kPaletteGreen));
    // A colour that none of the files has, so a picture that was kept can be told from one that
    // was loaded.
    form.PictureBitmap = Solid(40, 30, RGB(1, 2, 3));
    form.ColorBits = c.colorBits;
    form.SetDorvikPage();
    const std::uint32_t shown = c.shown != 0 ? c.shown : 0x010203;
    // Splits 0xRRGGBB into its parts: 0xFF0000 gives RGB(255, 0, 0), and 0x010203 gives the colour
    // of the bitmap set above.
    EXPECT_EQ(PictureCentre(), RGB(shown >> 16 & 0xFF, shown >> 8 & 0xFF, shown & 0xFF));
  }
}

TEST_F(ExtrasPagesTest, CheatsProgramPageSaysWhatItIsInEveryLanguage) {
  // Languages 0, 2 and 3 have texts of their own; 1, 4 and 5 get the text of language 0.
  const struct {
    int32_t language;
    const wchar_t* start;
  } cases[] = {{0, L"Tulok can give"}, {2, L"Pek çok oyun"}, {3, L"Tulok este la ora actuală"},
               {1, L"Tulok can give"}, {4, L"Tulok can give"}, {5, L"Tulok can give"}};
  for (const auto& c : cases) {
    form.DisplayLanguage = c.language;
    form.SetDemosPage();
    form.SetCustom2Page();
    EXPECT_EQ(form.CurrentPage, kCheatsProgramPage);
    EXPECT_TRUE(form.UpdatesVersionLabel.Visible());
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the text.
    EXPECT_EQ(form.UpdatesVersionLabel.Caption().rfind(c.start, 0), 0u) << c.language;
    EXPECT_EQ(form.DemosLabel[1].Caption(), L"Tulok March 2000");
    EXPECT_EQ(form.DemosLabel[2].Caption(), L"");
    EXPECT_TRUE(form.RunButton.Visible());
    EXPECT_FALSE(form.InstallButton.Visible());
    EXPECT_FALSE(form.Image1.Visible());
    EXPECT_EQ(form.ExplorerCommand(), Explorer(L"E:\\Tulok"));
  }
}

TEST_F(ExtrasPagesTest, ExtraItemsShowTheButtonsTheirKeysAllow) {
  const struct {
    const wchar_t* label;
    CatalogueItem item;
    bool run, install, readme;
  } cases[] = {
      {L"runs from the CD", {.GameName = L"MAPEDIT.EXE", .InstallDir = L"E:\\TOOL Box\\MAPEDIT", .ReadmeName = L"M.TXT"},
       true, false, true},
      {L"from the CD without a program", {.InstallDir = L"E:\\TOOL Box\\OBSAH"}, false, false, false},
      {L"an installer", {.InstallDir = L"E:\\TOOL Box\\PATCHE", .InstallName = L"SETUP.EXE", .InstallType = 5},
       false, true, false},
      {L"an installer without a folder", {.InstallDir = L"E:\\", .InstallType = 5}, false, false, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The whole entry is assigned first, because this would overwrite a name set earlier.
    Extra(++n) = c.item;
    Extra(n).Name = c.label;
    Extra(n).FullName = std::wstring(c.label) + L" in full";
    Extra(n).Describe0 = L"About it";
    Extra(n).CD = 1;
  }
  form.ExtraCount = n;
  form.SetExtraPage();
  for (int k = 1; k <= n; ++k) {
    const auto& c = cases[k - 1];
    SCOPED_TRACE(::testing::Message() << c.label);
    // Entering the page selects the first item, so only the later ones need a step down.
    if (k > 1) form.ScrollListDown();
    EXPECT_EQ(form.SelectedItem, k);
    EXPECT_EQ(form.DemoNameLabel.Caption(), std::wstring(c.label) + L" in full");
    EXPECT_EQ(form.TextLabel.Caption(), L"About it");
    EXPECT_EQ(form.RunButton.Visible(), c.run);
    EXPECT_EQ(form.InstallButton.Visible(), c.install);
    EXPECT_EQ(form.ReadmeButton.Visible(), c.readme);
    EXPECT_FALSE(form.UnButton.Visible());
    // An item with install type 0 is used where it lies, so its CD folder becomes its installed
    // folder.
    if (c.item.InstallType == 0) {
      EXPECT_EQ(Extra(k).InstalledDir, c.item.InstallDir);
    }
  }
  EXPECT_EQ(form.ExplorerCommand(), Explorer(L"E:\\TOOL Box"));
  // The section's folder depends on the edition: edition 3 has E:\Extra instead of E:\TOOL Box.
  form.Edition = 3;
  EXPECT_EQ(form.ExplorerCommand(), Explorer(L"E:\\Extra"));
}

TEST_F(ExtrasPagesTest, BeruskyOnceInstalledOffersRunAndUninstall) {
  Extra(1) = {.Name = L"Berušky", .GameName = L"BERUSKY.EXE", .InstallDir = L"E:\\TOOL Box\\BERUSKY",
              .InstallName = L"SETUP.EXE", .InstallType = 2, .NotInstalled = true, .CD = 1};
  form.ExtraCount = 1;
  form.SetExtraPage();
  EXPECT_TRUE(form.InstallButton.Visible());
  EXPECT_FALSE(form.RunButton.Visible());

  const std::wstring folder = windows.WriteFile(L"Games\\BERUSKY\\BERUSKY.EXE", "MZ");
  // The entry's key is the item's name and its value the game's folder, without a closing
  // backslash.
  WritePrivateProfileStringW(L"CD0700", L"Berušky", (windows.Path() + L"Games\\BERUSKY").c_str(),
                             (windows.Path() + L"zarvo.ini").c_str());
  // The installed state is worked out on entering the page, so the page is opened again after the
  // entry is written.
  form.SetExtraPage();
  EXPECT_FALSE(Extra(1).NotInstalled);
  EXPECT_TRUE(form.RunButton.Visible());
  EXPECT_TRUE(form.UnButton.Visible());
  EXPECT_FALSE(form.InstallButton.Visible());
}

TEST_F(ExtrasPagesTest, AnotherExtraStartsAtItsFirstPicture) {
  for (int n = 1; n <= 2; ++n) {
    Extra(n) = {.Name = L"Item " + std::to_wstring(n), .InstallDir = L"E:\\TOOL Box\\X", .CD = 1};
    Extra(n).Picture = n == 1 ? L"FIRST" : L"OTHER";
  }
  form.ExtraCount = 2;
  WriteMenuFile(L"RGB\\FIRST.BMP", BitmapFile(40, 30, kRgbRed));
  WriteMenuFile(L"RGB\\OTHER.BMP", BitmapFile(40, 30, kPaletteGreen));
  form.SetExtraPage();
  EXPECT_EQ(PictureCentre(), RGB(255, 0, 0));
  // Without a reset this index would carry over to the next item, which has to begin at picture 1.
  form.PictureIndex = 3;  // as after the arrows brought the third picture
  form.ScrollListDown();
  EXPECT_EQ(form.PictureIndex, 1);
  EXPECT_EQ(PictureCentre(), RGB(0, 255, 0));
  EXPECT_TRUE(form.Image1.Visible());
  EXPECT_FALSE(form.UpdatesVersionLabel.Visible());
}

}  // namespace
}  // namespace zarvo::testing
