// The settings box opened from the main window, and at the first start to ask for the language.
#include "app/unit4.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

// The box switches the display through the main window.
class MainWindowDisplay final : public DisplayModeSwitch {
 public:
  explicit MainWindowDisplay(TForm1& main) : main_(main) {}
  void SetFullScreen() override { main_.SetFullScreen(); }
  void RestoreScreen() override { main_.RestoreScreen(); }

 private:
  TForm1& main_;
};

}  // namespace

// The credits show no settings label.
void TForm1::SetupLabelClick() {
  if (CurrentPage != kCreditsPage) SetSetupPage();
}

void TForm1::SetSetupPage() {
  if (LongTextMode) MainButtonClick(1);
  MainWindowDisplay display(*this);
  TForm4 box(*this, display);
  CursorOff();
  PrepareSettingsBox(box);
  if (LanguageQuestion) {
    BlankWindowBehindQuestion();
  } else {
    SetupLabel.Show();
  }
  const bool changed = ShowSettingsBox(box);
  if (changed || LanguageQuestion) {
    SettingsFile->WriteInteger(L"Main", L"Language3", DisplayLanguage);
    ChangeLanguage();
    PageSelect();
    MainButtonClick(1);
  }
}

// Only the language can be chosen at the first start: nothing of the menu shows behind the box.
void TForm1::BlankWindowBehindQuestion() {
  ClearList();
  for (int k = 1; k <= 9; ++k) MainLabel[k].SetCaption(L"");
  JezdecPicture.Hide();
  UpdatesVersionLabel.Hide();
  HideLabels();
  FillList();
  InvalidateLine();
}

}  // namespace zarvo
