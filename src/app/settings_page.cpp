// The settings box opened from the main window, and at the first start to ask for the language.
#include "app/unit4.h"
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

void TForm1::SetSetupPage() {
  if (LongTextMode) SelectFirstMenuEntry();
  MainWindowDisplay display(*this);
  TForm4 box(*this, display);
  RemoveCursorFrame();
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
    ShowSelectionAgain();
    SelectFirstMenuEntry();
  }
}

// Only the language can be chosen at the first start: nothing of the menu shows behind the box.
void TForm1::BlankWindowBehindQuestion() {
  for (int row = 1; row <= 15; ++row) DemosLabel[row].SetCaption(L"");
  for (int k = 1; k <= 9; ++k) MainLabel[k].SetCaption(L"");
  JezdecPicture.Hide();
  UpdatesVersionLabel.Hide();
}

// Placeholders: the list frames, the detail panel and the menu selection arrive with the
// browser pages.
void TForm1::RemoveCursorFrame() {}
void TForm1::ShowSelectionAgain() {}
void TForm1::SelectFirstMenuEntry() {}

}  // namespace zarvo
