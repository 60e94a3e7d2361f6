// The special pages of the section menu: the disk magazine (Dorvik), the cheats program and the
// Extra section's items.
#include "browser/colours.h"
#include "browser/detail_rules.h"
#include "browser/pages.h"
#include "browser/picture_loading.h"
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "core/text_page_rules.h"
#include "platform/files.h"

namespace zarvo {

void TForm1::SetDorvikPage() {
  ResetBigList();
  JezdecPicture.Hide();
  SetListOff();
  CursorOff();
  CurrentPage = kDorvikPage;

  // The magazine's picture; without one the picture shown last stays.
  std::wstring picture = CdMenuDir + L"DORVIK.BMP";
  if (!FileExists(picture) && ColorBits > 7) {
    picture = CdMenuDir + L"RGB\\DORVIK.BMP";
    if (!FileExists(picture)) picture = CdMenuDir + L"256\\DORVIK.BMP";
  }
  if (FileExists(picture)) {
    try {
      PictureBitmap = LoadBitmapPicture(picture);
    } catch (const FileError& error) {
      Ask.Error(error.Message());
    }
  }
  UpdatesVersionLabel.Hide();
  Image1.Show();
  Image1.Repaint();
  PaintBox1.Canvas().StretchDraw(Image1.BoundsRect(), PictureBitmap);

  HideLabels();
  RunButton.Show();
  // The magazine lies on disc 2 of a two-disc issue: on disc 1 its row and detail are grey, and
  // on disc 2 they are white whatever the page before left.
  const bool otherDisc = DiscNumber == 1 && DiscCount > 1;
  DemosLabel[1].SetFontColor(otherDisc ? kGrey : kWhite);
  ChangeColor(1);
  if (otherDisc) ExplorerLabel.Hide();

  DorvikIssue = DorvikIssueFor(CdId, CatalogueFile ? CatalogueFile->ReadInteger(L"Main", L"Dorvik", 0) : 0,
                               DorvikIssue);
  if (DemoNameLabel.Font().Color == kWhite) {
    TechLabel.SetCaption(L"DORVIK " + std::to_wstring(DorvikIssue) + L"!!!");
  } else {
    TechLabel.SetCaption(ReplaceFirstPercentOne(LanguageText(64), DiscNumber == 1 ? L"2" : L"1"));
  }

  InvalidateLine();
  TextLabel.SetCaption(LanguageText(62));
  ClearList();
  DemosLabel[1].SetCaption(L"Dorvik " + std::to_wstring(DorvikIssue));
  DemosLabel[1].SetFontStyle(ui::Regular);
  ShowListBorder(1);
}

void TForm1::SetCustom2Page() {
  SetStart();
  CurrentPage = kCheatsProgramPage;
  Image1.Hide();
  HideLabels();
  InvalidateLine();
  ClearList();
  UpdatesVersionLabel.Show();
  UpdatesVersionLabel.SetCaption(CheatsProgramCaption(DisplayLanguage));
  TextLabel.SetCaption(L"");
  DemosLabel[1].SetCaption(L"Tulok March 2000");
  DemosLabel[1].SetFontStyle(ui::Regular);
  InstallButton.Hide();
  UnButton.Hide();
  RunButton.Show();
  App().ProcessMessages();
  ShowListBorder(1);
}

void TForm1::SetExtraPage() {
  OpenPageHead(kExtraPage, false, true);
  UpdatesVersionLabel.SetCaption(L"");
  TextLabel.SetCaption(L"");
  FirmLabel.Show();
  DemoNameLabel.Show();
  if (DiscNumber == 2) ExplorerLabel.Hide();
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetExtra() {
  SetInit();
  CatalogueItem& item = Entry(ExtraTable, SelectedItem);
  if (auto text = DescriptionFor(DisplayLanguage, {item.Describe0, item.DescribeLocal, item.Describe4}))
    TextLabel.SetCaption(*text);
  FirmLabel.SetCaption(item.Firm);
  UpdatesVersionLabel.SetCaption(item.TechInfo);
  DemoNameLabel.SetCaption(item.FullName);

  RunButton.Hide();
  InstallButton.SetVisible(item.InstallDir.size() > 3);  // more than the CD's root
  if (item.InstallType != 0) {
    RunButton.Hide();
    UnButton.Hide();
  } else {
    // It runs from its folder on the CD.
    item.InstalledDir = item.InstallDir;
    InstallButton.Hide();
    UnButton.Hide();
    RunButton.SetVisible(!item.GameName.empty());
  }
  ReadmeButton.SetVisible(!item.ReadmeName.empty());
  // The one extra that installs like a game and so can be found installed.
  if (item.Name == L"Berušky") {
    CheckDemo(item);
    if (!item.NotInstalled) {
      RunButton.Show();
      UnButton.Show();
      InstallButton.Hide();
    }
  }
  if (!item.Picture.empty()) {
    PictureIndex = 1;
    PictureSeries = LoadSmallPicture(item.Picture);
    UpdatesVersionLabel.Hide();
    Image1.Show();
  } else {
    UpdatesVersionLabel.Show();
    Image1.Hide();
    LeftSpot.Hide();
    RightSpot.Hide();
  }
  SetFinit();
}

}  // namespace zarvo
