// The display language applied to the main window: texts, character sets, slogan, menu.
#include <algorithm>

#include "platform/language_texts.h"
#include "browser/zarvo_f.h"
#include "ui/picture.h"

namespace zarvo {

std::wstring TForm1::LoadString(int id) const {
  return LoadLanguageText(GetModuleHandleW(nullptr), DisplayLanguage, id);
}

// Each language has its own block of a hundred ids: text 53 in language 4 is string 453.
std::wstring TForm1::LanguageText(int n) const { return LoadString(DisplayLanguage * 100 + n); }

std::wstring TForm1::LoadSpecial(int id, const std::wstring& p) const {
  return ReplaceFirstPercentOne(LoadString(id), p);
}

// DisplayLanguage must be set before the call, because the character set, the captions and the
// slogan are all chosen from it.
void TForm1::ChangeLanguage() {
  switch (DisplayLanguage) {
    case 0: case 5: TextCharset = DEFAULT_CHARSET; break;
    case 2: TextCharset = TURKISH_CHARSET; break;
    case 6: TextCharset = GB2312_CHARSET; break;
    case 1: case 3: case 4: TextCharset = EASTEUROPE_CHARSET; break;
    // A value not listed above leaves TextCharset as it was.
    default: break;
  }
  for (ui::Label* label : {&RunButton, &ReadmeButton, &InstallButton, &UnButton, &ExitLabel, &TextLabel,
                           &DateLabel, &DateLabel2, &UpdatesVersionLabel}) {
    ui::Font font = label->Font();
    font.Charset = TextCharset;
    label->SetFont(font);
  }
  for (int k = 1; k <= 8; ++k) {
    ui::Font font = MainLabel[k].Font();
    font.Charset = TextCharset;
    MainLabel[k].SetFont(font);
  }
  SetupLabel.SetCaption(LanguageText(7));
  FirmLabel.SetHint(LanguageText(53));
  LabelNet.SetHint(LanguageText(55));
  LabelCZ.SetHint(LanguageText(56));
  ChangeButtonsTexts();
  Invalidate(RECT{500, 80, 640, 329});
  // Taken before RebuildMenu, which may change MenuCount; the repaint below must cover the longer
  // of the two menus.
  const int previousCount = MenuCount;
  RebuildMenu();
  // The separators of entries past the buttons lie below the menu's area: what the previous menu
  // drew there goes with a repaint too.
  const int lowest = 80 + 21 * std::max(previousCount, static_cast<int>(MenuCount)) + 1;
  // With 12 entries lowest is 80 + 252 + 1 = 333, so rows 329 to 332 are repainted as well; with
  // 11 it is 312 and the first rectangle was enough.
  if (lowest > 329) Invalidate(RECT{500, 329, 640, lowest});
}

void TForm1::ChangeButtonsTexts() {
  RunButton.SetCaption(LanguageText(46));
  UnButton.SetCaption(LanguageText(44));
  ReadmeButton.SetCaption(LanguageText(45));
  // Values outside 0 to 5, such as 6, get the three button captions above but keep the exit
  // caption and slogan already shown.
  if (DisplayLanguage < 0 || DisplayLanguage > 5) return;
  const LanguageFacts* facts = FindLanguageFacts(DisplayLanguage);
  ExitLabel.SetCaption(facts->exitCaption);
  LoadWmfResource(facts->sloganResource, SloganImage);
}

void TForm1::LoadWmfResource(const std::wstring& name, ui::Image& picture) {
  ui::Picture metafile = ui::Picture::FromMetafileResource(GetModuleHandleW(nullptr), name.c_str(), L"WMF");
  // When no metafile could be loaded, the picture already in place stays.
  if (metafile.Empty()) return;
  picture.SetPicture(std::move(metafile));
}

}  // namespace zarvo
