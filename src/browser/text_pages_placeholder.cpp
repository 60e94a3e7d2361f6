// Placeholder: the text pages (Cheats, Cheat list, Dorvik, Extra, Credits, Cheats program), the long
// text and the Readme label arrive with the text-pages work, which replaces these definitions.
// Until then each such page opens empty: it only becomes the current page and empties the detail
// panel and the list.
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

void OpenEmptyPage(TForm1& form, uint8_t page) {
  form.SetStart();
  form.CurrentPage = page;
  form.HideLabels();
  // What the section pages put in the picture's place and the description go too.
  form.Image1.Hide();
  form.UpdatesVersionLabel.Hide();
  form.TextLabel.SetCaption(L"");
  form.ClearList();
}

}  // namespace

void TForm1::SetCheaterPage() { OpenEmptyPage(*this, kCheatsPage); }
void TForm1::SetCheater2Page() { OpenEmptyPage(*this, kCheatListPage); }
void TForm1::SetDorvikPage() { OpenEmptyPage(*this, kDorvikPage); }
void TForm1::SetCreditsPage() { OpenEmptyPage(*this, kCreditsPage); }
void TForm1::SetCustom2Page() { OpenEmptyPage(*this, kCheatsProgramPage); }
void TForm1::SetExtraPage() { OpenEmptyPage(*this, kExtraPage); }

void TForm1::SetCheater() {}
void TForm1::SetCheater2() {}
void TForm1::SetExtra() {}
void TForm1::WriteLongText() {}
void TForm1::ReadmeButtonClick() {}

std::vector<std::wstring> TForm1::OtherPageEntries(uint8_t) const { return {}; }

}  // namespace zarvo
