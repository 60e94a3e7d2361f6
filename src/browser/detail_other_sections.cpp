// Detail fillers of the sections that only offer an installer and a readme, or a picture:
// shareware, drivers, updates, trailers, hot shots and desktop themes.
#include "browser/detail_rules.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::SetShare() {
  SetInit();
  const CatalogueItem& item = Entry(ShareTable, SelectedItem);
  if (SelectedAvailable()) {
    TechLabel.SetCaption(L"");
  } else {
    WhatCD(1);
  }
  InstallButton.SetVisible(!item.InstallName.empty());
  if (auto text = DescriptionFor(DisplayLanguage, {item.Describe0, item.DescribeLocal, item.Describe4}))
    TextLabel.SetCaption(*text);
  ReadmeButton.SetVisible(!item.ReadmeName.empty());
  SetFinit();
}

void TForm1::SetDrivers() {
  SetInit();
  const CatalogueItem& item = Entry(DriverTable, SelectedItem);
  UpdatesVersionLabel.SetCaption(item.TechInfo);
  InstallButton.SetVisible(!item.InstallName.empty());
  if (auto text = DescriptionFor(DisplayLanguage, {item.Describe0, item.DescribeLocal, item.Describe4}))
    TextLabel.SetCaption(*text);
  ReadmeButton.SetVisible(!item.ReadmeName.empty());
  SetFinit();
}

void TForm1::SetUpdates() {
  SetInit();
  const UpdateItem& update = Entry(UpdateTable, SelectedItem);
  if (SelectedAvailable()) {
    TechLabel.SetCaption(L"");
  } else {
    WhatCD(1);
  }
  ReadmeButton.SetVisible(!update.ReadmeName.empty());
  InstallButton.SetVisible(!update.FileName.empty());
  UpdatesVersionLabel.SetCaption(update.Name + L" " + update.VersionText);
  SetFinit();
}

void TForm1::SetFilms() {
  SetInit();
  const MovieItem& movie = Entry(MovieTable, SelectedItem);
  const std::wstring noSlovak;
  if (auto text = DescriptionFor(DisplayLanguage, {movie.Describe0, movie.DescribeLocal, noSlovak},
                                 DescriptionRule::Trailers))
    TextLabel.SetCaption(*text);
  FirmLabel.SetCaption(movie.Firm);
  // The Trailers page pages and views its series like the Hot shots page, so each movie starts
  // at its first picture and says whether it has a series.
  PictureIndex = 1;
  PictureSeries = LoadSmallPicture(movie.Picture);
  RunButton.Show();
  TechLabel.SetCaption(movie.Firm);
  SetFinit();
}

void TForm1::SetShots() {
  SetInit();
  const ShotItem& shot = Entry(ShotTable, SelectedItem);
  FirmLabel.SetCaption(shot.Firm);
  DemoNameLabel.SetCaption(shot.FullName.empty() ? shot.Name : shot.FullName);
  DateLabel.SetCaption(CreateDate(shot.Date));
  if (auto text = DescriptionFor(DisplayLanguage, {shot.Describe0, shot.DescribeLocal, shot.Describe4}))
    TextLabel.SetCaption(*text);
  PictureIndex = 1;
  PictureSeries = LoadSmallPicture(shot.Picture);
  SetFinit();
}

void TForm1::SetThemes() {
  SetInit();
  const ThemeItem& theme = Entry(ThemeTable, SelectedItem);
  if (SelectedAvailable()) {
    TechLabel.SetCaption(L"");
  } else {
    WhatCD(1);
  }
  if (SelectedItem == 1) {
    // The first entry stands for the desktop-themes program itself.
    InstallButton.Hide();
    RunButton.Show();
    Image1.Hide();
    UpdatesVersionLabel.Show();
  } else {
    InstallButton.Show();
    RunButton.Hide();
    UpdatesVersionLabel.Hide();
    LoadSmallPicture(theme.Picture);
    Image1.Show();
  }
  if (auto text = DescriptionFor(DisplayLanguage, {theme.Describe0, theme.DescribeLocal, theme.Describe4}))
    TextLabel.SetCaption(*text);
  ReadmeButton.SetVisible(!theme.ReadmeName.empty());
  SetFinit();
}

}  // namespace zarvo
