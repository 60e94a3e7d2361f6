// What every detail filler shares: the detail colour, the other-disc notice, the release date,
// the flag marks and the action buttons of an installable item.
#include "platform/language_texts.h"
#include "browser/colours.h"
#include "browser/list_rules.h"
#include "catalogue/issue_titles.h"
#include "core/release_dates.h"
#include "browser/zarvo_f.h"

namespace zarvo {


// The colour of the item's list row serves as the record of its availability. With ListTop 10,
// item 12 is row 3, and white there means available. A single-disc issue, or an item scrolled out
// of the list, answers true before any label is read, which also keeps the index within 1 to
// kListRows.
bool TForm1::SelectedAvailable() const {
  const int row = SelectedItem - ListTop + 1;
  if (DiscCount == 1 || row < 1 || row > kListRows) return true;
  return DemosLabel[row].Font().Color == kWhite;
}

// Row counts from 1. Row 0, a row past the list and a single-disc issue leave the panel's colours
// as they are.
void TForm1::ChangeColor(uint8_t row) {
  if (row == 0 || row > kListRows || DiscCount == 1) return;
  const bool available = DemosLabel[row].Font().Color == kWhite;
  for (ui::Label* label : {&DemoNameLabel, &FirmLabel, &DateLabel, &DateLabel2, &RunButton, &ReadmeButton,
                           &InstallButton, &UnButton, &LabelCZ, &LabelNet, &Label3D, &UpdatesVersionLabel,
                           &TextLabel})
    label->SetFontColor(available ? kWhite : kGrey);
  // The notice that the item is on the other disc stays readable.
  if (available) TechLabel.SetFontColor(kWhite);
}

// Text 64 is fetched both in language 0 and in the display language, and WhatCdCaption decides
// from the disc numbers. If it returns nothing, TechLabel keeps its caption.
void TForm1::WhatCD(int32_t disc) {
  const std::wstring english = LoadLanguageText(GetModuleHandleW(nullptr), 0, 64);
  if (const auto caption = WhatCdCaption(DisplayLanguage, DiscNumber, disc, english, LanguageText(64)))
    TechLabel.SetCaption(*caption);
}

// The result is for the caller to place; the second caption goes straight to DateLabel2, which
// stays unchanged when the date has none.
std::wstring TForm1::CreateDate(const std::wstring& code) {
  ReleaseDate date = MakeReleaseDate(code, DisplayLanguage);
  if (date.Caption) DateLabel2.SetCaption(*date.Caption);
  return date.Text;
}

void TForm1::ShowDetailFlags(const FlagMarks& marks, bool demoHints) {
  // The accelerator marks take the colour of the rest of the panel.
  const COLORREF detailColour = DemoNameLabel.Font().Color;
  switch (marks.accelerator) {
    case AcceleratorMark::Voodoo:
    case AcceleratorMark::Direct3D: {
      const bool voodoo = marks.accelerator == AcceleratorMark::Voodoo;
      Label3D.SetCaption(voodoo ? L"3Dfx" : L"Direct3D");
      if (demoHints) Label3D.SetHint(LanguageText(voodoo ? 57 : 58));
      Label3D.SetFontColor(detailColour);
      Label3D.Show();
      break;
    }
    case AcceleratorMark::Unplayable:
      Label3D.SetCaption(LanguageText(90));
      // White rather than detailColour, so this mark stays bright on a greyed panel.
      Label3D.SetFontColor(kWhite);
      Label3D.SetHint(L"");
      Label3D.Show();
      break;
    case AcceleratorMark::DosOnly:
      Label3D.SetCaption(L"Pouze DOS");
      Label3D.SetFontColor(kYellow);
      Label3D.SetHint(
          L"Toto demo pod Windows 95 nefunguje nebo dokonce ani nejde nainstalovat. Musíte ho spustit v MS-DOS "
          L"modu nebo nabootovat do minulé verze DOSu.");
      Label3D.Show();
      break;
    case AcceleratorMark::None:
      Label3D.Hide();
      break;
  }
  if (marks.czech) {
    if (DisplayLanguage == 0) LabelCZ.SetCaption(L"Czech");
    if (DisplayLanguage == 1) LabelCZ.SetCaption(L"Česky");
    LabelCZ.Show();
  } else {
    LabelCZ.Hide();
  }
  LabelNet.SetCaption(L"Netplay");
  LabelNet.SetVisible(marks.network);
}

// One button serves two purposes: it installs an item not yet installed, and afterwards opens its
// setup if SetupName is given. The item's state must be current on entry, which is why SetDemos
// calls CheckDemo first when the program has disappeared.
void TForm1::ShowInstallActions(const CatalogueItem& item) {
  if (item.NotInstalled) {
    InstallButton.SetCaption(LanguageText(42));
    InstallButton.Show();
  } else {
    InstallButton.SetCaption(LanguageText(43));
    InstallButton.SetVisible(!item.SetupName.empty());
  }
  RunButton.SetVisible(item.CanRun);
  UnButton.SetVisible(item.CanUninstall);
}

}  // namespace zarvo
