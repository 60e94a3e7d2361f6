// Detail fillers of the sections whose items install and run: demos, full versions and readers'
// works.
#include "browser/detail_rules.h"
#include "browser/zarvo_f.h"
#include "platform/files.h"

namespace zarvo {
namespace {

const std::wstring& Heading(const CatalogueItem& item) {
  return item.FullName.empty() ? item.ShortName : item.FullName;
}

Descriptions DescriptionsOf(const CatalogueItem& item) {
  return {item.Describe0, item.DescribeLocal, item.Describe4};
}

}  // namespace

void TForm1::SetDemos() {
  SetInit();
  CatalogueItem& item = Entry(DemoTable, SelectedItem);
  if (item.CanUninstall && !FileExists(item.InstalledDir + L"\\" + item.GameName)) {
    // Its program has gone since detection: look again, and let the row lose its bold style.
    CheckDemo(item);
    CursorOff();
    App().ProcessMessages();
    FillList();
  }
  DemoNameLabel.SetCaption(Heading(item));
  if (SelectedAvailable()) {
    TechLabel.SetCaption(TechNoteWithCard(item.TechInfo, DisplayLanguage));
    TechLabel.SetHint(LanguageText(54));
    TechLabel.SetShowHint(true);
  } else {
    TechLabel.SetHint(L"");
    WhatCD(item.CD);
  }
  FirmLabel.SetCaption(item.Firm);
  DateLabel.SetCaption(CreateDate(item.Date));
  if (auto text = DescriptionFor(DisplayLanguage, DescriptionsOf(item))) TextLabel.SetCaption(*text);
  ReadmeButton.SetVisible(!item.ReadmeName.empty() && !item.NotInstalled);
  ShowDetailFlags(DemoFlagMarks(item.Flags), true);
  ShowInstallActions(item);
  PictureIndex = 1;
  PictureSeries = LoadSmallPicture(item.Picture);
  SetFinit();
}

void TForm1::SetFulls() {
  SetInit();
  const CatalogueItem& item = Entry(FullTable, SelectedItem);
  DemoNameLabel.SetCaption(Heading(item));
  if (SelectedAvailable()) {
    TechLabel.SetCaption(item.TechInfo);
  } else {
    WhatCD(item.CD);
  }
  FirmLabel.SetCaption(item.Firm);
  DateLabel.SetCaption(L"");
  if (auto text = DescriptionFor(DisplayLanguage, DescriptionsOf(item))) TextLabel.SetCaption(*text);
  ReadmeButton.SetVisible(!item.ReadmeName.empty() && !item.NotInstalled);
  ShowDetailFlags(FullFlagMarks(item.Flags), false);
  ShowInstallActions(item);
  PictureIndex = 1;
  PictureSeries = LoadSmallPicture(item.Picture);
  SetFinit();
}

void TForm1::SetReaders() {
  SetInit();
  CatalogueItem& item = Entry(ReaderTable, SelectedItem);
  if (SelectedAvailable()) {
    TechLabel.SetCaption(item.Firm.empty() ? L"" : L"Autor: " + item.Firm);
  } else {
    WhatCD(1);
  }
  if (auto text = DescriptionFor(DisplayLanguage, DescriptionsOf(item), DescriptionRule::Readers))
    TextLabel.SetCaption(*text);
  ReadmeButton.SetVisible(!item.ReadmeName.empty() && !item.NotInstalled);
  // The readers' works keep their Czech captions in every language.
  if (!item.NotInstalled) {
    InstallButton.SetCaption(L"Nastav");
    InstallButton.SetVisible(!item.SetupName.empty());
  } else {
    InstallButton.SetCaption(L"Instaluj");
    InstallButton.Show();
  }
  if (item.InstallType == 0 && item.GameName.empty() && !item.ReadmeName.empty()) {
    // A work only to be read: its readme opens from its folder on the CD.
    item.InstalledDir = item.InstallDir;
    ReadmeButton.Show();
    InstallButton.Hide();
    UnButton.Hide();
    RunButton.Hide();
  } else {
    RunButton.SetVisible(item.CanRun);
    UnButton.SetVisible(item.CanUninstall);
  }
  SetFinit();
  InvalidateLine();
}

}  // namespace zarvo
