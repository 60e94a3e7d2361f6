// The destination dialog: layout, keys and handlers.
#include "install/dir.h"

#include <array>

#include "install/path_creation.h"
#include "platform/files.h"
#include "platform/text_case.h"

namespace zarvo {
namespace {

constexpr int kClientWidth = 323;
constexpr int kClientHeight = 199;
constexpr int kOffsetLeft = 158;
constexpr int kOffsetTop = 129;
constexpr UINT kSelfConfirmDelay = 100;

const ui::Font kDialogFont{L"Arial", 11, ui::Regular, RGB(0, 0, 0), EASTEUROPE_CHARSET};

std::wstring DriveRoot(wchar_t letter) { return {letter, L':', L'\\'}; }

}  // namespace

TForm3::TForm3(TForm1& main, Prompts& prompts) : ui::Form(main.App()), Main(main), Ask(prompts) { CreateLayout(); }

void TForm3::CreateLayout() {
  GiveDialogFrame();
  Image1.SetBounds(0, 0, kClientWidth, kClientHeight);
  Image1.SetStretch(true);
  EditDir1.SetBounds(26, 24, 175, 22);
  EditDir1.SetText(L"C:\\");
  DirectoryListBox1.SetBounds(24, 56, 177, 97);
  DriveComboBox1.Place(24, 160, 177, 20, 160);
  OKButton.SetBounds(226, 32, 75, 25);
  OKButton.SetCaption(L"&OK");
  OKButton.SetDefault(true);
  CancelButton.SetBounds(226, 64, 75, 25);
  CancelButton.SetCaption(L"&Cancel");
  // TabOrder also serves as the list of controls to set up: one missing there would get neither
  // this font nor the dialog keys of WireKeys.
  for (ui::NativeControl* control : TabOrder()) {
    ui::SetControlFont(*control, kDialogFont);
  }
  Timer1.SetInterval(kSelfConfirmDelay);
  Timer1.SetEnabled(false);

  DirectoryListBox1.OnChange = [this] { DirectoryListBox1Change(); };
  DriveComboBox1.OnChange = [this] { DriveComboBox1Change(); };
  OKButton.OnClick = [this] { OKButtonClick(); };
  CancelButton.OnClick = [this] { CancelButtonClick(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnClose = [this] { FormClose(); };
  // As in the system's dialogs, the keyboard goes back to the control that had it (at first the
  // edit box) whenever the dialog is active again.
  OnMessage = [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
      const HWND focused = GetFocus();
      // Only a control inside this dialog is remembered; with no focus, or focus elsewhere, the
      // earlier one stays.
      if (focused != nullptr && IsChild(Handle(), focused)) FocusReturn = focused;
    } else if (message == WM_SETFOCUS) {
      ::SetFocus(FocusReturn != nullptr && IsWindow(FocusReturn) ? FocusReturn : EditDir1.Handle());
      return true;
    }
    return false;
  };
  WireKeys();
}

// A dialog's frame and title bar around the fixed client area.
void TForm3::GiveDialogFrame() {
  const DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const DWORD exStyle = WS_EX_DLGMODALFRAME;
  SetWindowLongW(Handle(), GWL_STYLE, static_cast<LONG>(style));
  SetWindowLongW(Handle(), GWL_EXSTYLE, static_cast<LONG>(exStyle));
  // The adjusted rectangle starts at negative coordinates, since the frame lies outside the client
  // area; the outer size is therefore right minus left and bottom minus top. SWP_FRAMECHANGED
  // below makes Windows apply the new styles.
  RECT frame = WindowRect(RECT{0, 0, kClientWidth, kClientHeight});
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The dialog keys of the system's own dialogs: Tab and Shift+Tab move between the controls,
// Enter confirms (or presses the focused Cancel), Esc cancels.
void TForm3::WireKeys() {
  for (ui::NativeControl* control : TabOrder()) {
    control->OnKeyDown = [this, control](WORD& key, ui::ShiftState shift) {
      if (key == VK_TAB) {
        key = 0;
        TabFrom(*control, (shift & ui::Shift) != 0);
      } else if (key == VK_ESCAPE) {
        key = 0;
        CancelButtonClick();
      } else if (key == VK_RETURN) {
        key = 0;
        if (control == &CancelButton) {
          CancelButtonClick();
        } else if (OKButton.Enabled()) {
          OKButtonClick();
        }
      }
    };
  }
}

std::array<ui::NativeControl*, 5> TForm3::TabOrder() {
  return {&EditDir1, &DirectoryListBox1, &DriveComboBox1, &OKButton, &CancelButton};
}

void TForm3::TabFrom(const ui::NativeControl& control, bool backwards) {
  const auto order = TabOrder();
  size_t at = 0;
  while (at < order.size() && order[at] != &control) ++at;
  // Disabled or hidden controls are skipped, and the last step comes back to the starting control.
  // From the edit box (0), Shift+Tab gives (0 + 5 - 1) % 5 = 4, Cancel; with the directory list
  // locked, Tab passes 1 and lands on 2, the drive box.
  for (size_t step = 1; step <= order.size(); ++step) {
    const size_t next = backwards ? (at + order.size() - step) % order.size() : (at + step) % order.size();
    if (order[next]->Enabled() && order[next]->Visible()) {
      order[next]->SetFocus();
      return;
    }
  }
}

// Each language has its own block of a hundred texts: language 2 and text 15 load string 215.
std::wstring TForm3::Text(int n) const { return Main.LoadString(Language * 100 + n); }

void TForm3::FormCreate() {
  PlaceOver(Main, kOffsetLeft, kOffsetTop);
  Image1.Assign(Main.BackgroundImage);
  Language = static_cast<uint8_t>(Main.DisplayLanguage);
  const CatalogueItem* item = Main.SelectedCatalogueItem();
  FolderName = zarvo::DefaultFolderName(Main.CurrentPage, item);
  if (const int caption = DestinationCaptionText(Main.CurrentPage)) SetCaption(Text(caption));

  DriveComboBox1.SetDrive(L'C');
  DirectoryListBox1.SetDirectory(L"c:\\");

  // This comes after the drive and directory are set, so the edit text written below replaces any
  // proposal their change handlers made.
  Prescribed = FindPrescribedFolder(Main.CurrentPage, item);
  if (Prescribed) {
    FolderName = Prescribed->name;
    EditDir1.SetReadOnly(true);
    DirectoryListBox1.SetEnabled(false);
    // For "?:\GAMES" the name is "GAMES", the proposal "C:\GAMES", and only the drive stays
    // selectable.
    DriveComboBox1.SetEnabled(Prescribed->driveChoice);
    EditDir1.SetText(L"C:\\" + FolderName);
  } else {
    ResetProposal();
  }
}

void TForm3::FormActivate() { Timer1.SetEnabled(true); }

void TForm3::FormClose() { Timer1.SetEnabled(false); }

// Stopped before confirming, because the question keeps the dialog waiting and further ticks could
// ask it again. Without a prescribed folder the tick has no other effect.
void TForm3::Timer1Timer() {
  Timer1.SetEnabled(false);
  if (Prescribed) OKButtonClick();
}

// Rebuilds the text from the directory list and FolderName, so anything typed in the edit box is
// lost. With "GAME", "C:\" gives "C:\GAME" and "D:\OLD" gives "D:\OLD\GAME".
void TForm3::ResetProposal() { EditDir1.SetText(JoinProposal(DirectoryListBox1.Directory(), FolderName)); }

void TForm3::DirectoryListBox1Change() { ResetProposal(); }

void TForm3::DriveComboBox1Change() {
  // Read before the switch, since this is the drive to go back to when the new one cannot be
  // opened; both controls are then set to it and OK keeps its state.
  const wchar_t remembered = DirectoryListBox1.Drive();
  if (!DirectoryListBox1.SetDirectory(DriveRoot(DriveComboBox1.Drive()))) {
    Ask.Error(L"Drive not ready!");
    DirectoryListBox1.SetDirectory(DriveRoot(remembered));
    DriveComboBox1.SetDrive(remembered);
    return;
  }
  // A CD cannot take the unpacked files, so OK is off while the list shows one.
  OKButton.SetEnabled(GetDriveTypeW(DriveRoot(DirectoryListBox1.Drive()).c_str()) != DRIVE_CDROM);
}

void TForm3::OKButtonClick() {
  const int question = DestinationQuestionText(Main.CurrentPage);
  const std::wstring text = EditDir1.Text();
  // The question shows the path in capitals, but the folder is made from the text as typed. A No
  // leaves the dialog open with a fresh proposal.
  if (question == 0 || !Ask.Confirm(Main.LoadSpecial(Language * 100 + question, UpperCaseText(text)))) {
    ResetProposal();
    return;
  }
  // "C:\" becomes "C:" here, and the test below appends the backslash again, so an existing root
  // is accepted without trying to create it.
  const std::wstring folder = ConfirmedFolder(text);
  // "C:" is the drive's current folder to the system; its root is what the user chose.
  if (!IsDirectory(folder + L"\\") && !CreatePathStepByStep(folder)) {
    Ask.Error(Text(15));
    ResetProposal();
    return;
  }
  // Set only once the folder exists, and without a final backslash: InstallProc adds its own
  // before the setup program's name.
  Main.DestinationDir = folder;
  SetModalResult(IDOK);
}

void TForm3::CancelButtonClick() {
  // An empty DestinationDir is how the install methods learn that the user cancelled.
  Main.DestinationDir.clear();
  Close();
}

}  // namespace zarvo
