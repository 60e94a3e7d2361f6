/*
 * Runs one unpacking inside a modal window and settles what becomes of the result. The first
 * activation sets the archive and target and starts a timer; its tick runs the extraction on the
 * window's own thread, so the reader's callbacks both update Tally and let waiting messages run.
 * Demos are measured in bytes, other pages in entries counted by a listing pass. A close wanted
 * during the extraction is only noted and carried out after it returns; FormClose then judges
 * Tally, which must be complete by then, and keeps the files or offers to delete them.
 */
#include "install/unpack.h"

#include <algorithm>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_loading.h"
#include "core/text_helpers.h"
#include "platform/text_case.h"
#include "ui/application.h"

namespace zarvo {
namespace {

constexpr int kOffsetLeft = 124;
constexpr int kOffsetTop = 153;
constexpr UINT kStartDelay = 300;
constexpr int kAnimationLastFrame = 34;
// Often enough for Esc to be answered at once, rarely enough to cost the unpacking nothing.
constexpr ULONGLONG kMessageInterval = 30;

constexpr int kInstallingText = 40;
constexpr int kInText = 41;
constexpr int kQuitQuestionText = 50;
constexpr int kCannotDeleteText = 27;
constexpr int kDeleteUnpackedText = 48;
constexpr int kFileCreateError = 16;

constexpr COLORREF kWhite = RGB(255, 255, 255);

void PlaceLine(ui::Label& label, int left, int top, int fontHeight, BYTE charset) {
  label.SetBounds(left, top, 409, 13);
  label.SetAutoSize(false);
  label.SetAlignment(ui::Alignment::Center);
  label.SetTransparent(true);
  label.SetFont(ui::Font{L"Zarvo CD Medium", fontHeight, ui::Bold, kWhite, charset});
}

// Only paths with a drive letter are looked at: "D:\Data\x" is asked about as "D:\", while a
// network path counts as not on a CD.
bool OnCdRom(const std::wstring& path) {
  if (path.size() < 2 || path[1] != L':') return false;
  return GetDriveTypeW((path.substr(0, 2) + L"\\").c_str()) == DRIVE_CDROM;
}

// The catalogue lies on the CD, which cannot take the measured size; a copy on a hard disk can.
// Either way nothing is said: the size is only a help for the next unpacking.
bool CatalogueWritable(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  return !OnCdRom(path);
}

// True at the first name other than "." and "..", which Windows lists in a folder too. A missing
// or unreadable folder counts as empty.
bool HoldsAnything(const std::wstring& dir) {
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW((AddBackslash(dir) + L"*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  do {
    const std::wstring name = entry.cFileName;
    found = name != L"." && name != L"..";
  } while (!found && FindNextFileW(search, &entry));
  FindClose(search);
  return found;
}

std::wstring EntryName(const RARHeaderData& header) {
  const wchar_t* begin = header.FileName;
  return std::wstring(begin, std::find(begin, begin + std::size(header.FileName), L'\0'));
}

}  // namespace

TUnpackForm::TUnpackForm(TForm1& main, Prompts& ask) : ui::Form(main.App()), Main(main), Ask(ask) {
  SetCaption(L"Zarvo CD");
  SetColor(RGB(192, 192, 192));
  SetClientSize(426, 166);
  Image1.SetBounds(0, 0, 426, 166);
  const BYTE charset = Main.TextCharset;
  PlaceLine(PackLabel1, 8, 5, 13, charset);
  PlaceLine(PackLabel2, 9, 20, 12, charset);
  PlaceLine(PackLabel3, 9, 35, 13, charset);
  Label1.SetBounds(197, 142, 35, 14);
  Label1.SetAutoSize(false);
  Label1.SetAlignment(ui::Alignment::Center);
  Label1.SetTransparent(true);
  Label1.SetFont(ui::Font{L"Zarvo CD Medium", 12, ui::Bold, kWhite, charset});
  Label1.SetCaption(L"0%");
  Animate1.SetBounds(78, 65, 272, 60);
  Animate1.SetColor(RGB(0, 0, 0));
  Animate1.StopFrame = kAnimationLastFrame;
  Animate1.Open(GetModuleHandleW(nullptr), L"FILECOPY");
  Timer1.SetInterval(kStartDelay);
  Timer1.SetEnabled(false);

  RAR.OnProcessData = [this](const uint8_t*, uint32_t blockSize, int64_t) { return RARProcessData(blockSize); };
  RAR.OnError = [this](int code) { RARError(code); };
  RAR.OnListFile = [this](const RARHeaderData&) { RARListFile(); };
  RAR.OnExtracting = [this](const RARHeaderData& file) { RARExtracting(file); };
  RAR.OnExtract = [this](const RARHeaderData& file, bool) { RARExtract(file); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnKeyDown = [this](WORD& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [this] { RequestClose(); };
  OnMessage = [this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) FormActivate();
    return false;
  };
  // Last, because it lets messages run and fills controls that must be set up with their handlers
  // by then.
  FormCreate();
}

void TUnpackForm::FormCreate() {
  PlaceOver(Main, kOffsetLeft, kOffsetTop);
  Main.App().ProcessMessages();
  Tally = {};
  if (const CatalogueItem* item = UnpackedItem()) {
    Title = item->Name;
  } else if (Main.CurrentPage == kUpdatesPage) {
    Title = Entry(Main.UpdateTable, Main.SelectedItem).Name;
  } else {
    Title.clear();
  }
  const UnpackLines lines = UnpackLinesFor(Main.DisplayLanguage == 2, Title, Main.DestinationDir,
                                           Main.LanguageText(kInstallingText), Main.LanguageText(kInText));
  PackLabel1.SetCaption(lines.first);
  // The window has no title bar; its caption names the install in the task list.
  SetCaption(lines.first);
  PackLabel2.SetCaption(lines.second);
  PackLabel3.SetCaption(lines.third);
  Main.App().ProcessMessages();
  // Displays of 256 colours or fewer get their own bitmap.
  const wchar_t* background = Main.ColorBits <= 8 ? L"COPY256" : L"COPY";
  Image1.SetPicture(ui::Picture::FromBitmapResource(GetModuleHandleW(nullptr), background));
}

void TUnpackForm::FormActivate() {
  // A message box that closed activates the window again; that starts nothing.
  if (activated_) return;
  activated_ = true;
  if (const CatalogueItem* item = UnpackedItem()) {
    RAR.ArchiveName = item->InstallDir + L"\\" + item->InstallName;
  } else if (Main.CurrentPage == kUpdatesPage) {
    RAR.ArchiveName = Main.CdDrive + L"\\Updates\\" + Entry(Main.UpdateTable, Main.SelectedItem).FileName;
  } else {
    RAR.ArchiveName.clear();
  }
  RAR.TargetDir = Main.DestinationDir;
  Main.RemoveReadOnly(Main.DestinationDir);
  // Looked at before anything is unpacked. created_ stays unset for an empty folder, whose whole
  // content may later be offered for deletion; otherwise it records what is new, so that older
  // files are left alone.
  created_.reset();
  if (HoldsAnything(Main.DestinationDir)) created_.emplace(Main.DestinationDir);
  Animate1.Play();
  Timer1.SetEnabled(true);
}

const CatalogueItem* TUnpackForm::UnpackedItem() const {
  switch (Main.CurrentPage) {
    case kDemosPage:
    case kReadersPage:
    case kFullsPage:
    case kExtraPage: return Main.SelectedCatalogueItem();
    default: return nullptr;
  }
}

std::wstring TUnpackForm::DemoSection() const {
  if (!Main.CatalogueFile) return L"";
  const int32_t section = DemoSectionOfEntry(*Main.CatalogueFile, Main.DemoCount, Main.DiscNumber, Main.SelectedItem);
  return L"Demo" + std::to_wstring(section);
}

// Runs once: the timer is switched off before the work, whose message handling could otherwise
// fire it again. unpacking_ makes RequestClose wait, since closing from a callback would end the
// window under the running extraction.
void TUnpackForm::Timer1Timer() {
  Timer1.SetEnabled(false);
  if (closeRequested_) return;
  unpacking_ = true;
  if (Main.CurrentPage == kDemosPage) {
    UnpackDemo();
  } else {
    UnpackByEntries();
  }
  unpacking_ = false;
  Close();
}

void TUnpackForm::UnpackDemo() {
  const CatalogueItem& item = Entry(Main.DemoTable, Main.SelectedItem);
  const std::wstring section = DemoSection();
  // Type 3 takes its expected size from the catalogue's UnpackedSize, the key a measured size is
  // written to below; other types carry it in TypeParam. With an expected size of 0 no percentage
  // is shown while unpacking.
  if (item.InstallType == 3) {
    Tally.expected =
        section.empty() ? 0 : ExpectedSizeOf(Main.CatalogueFile->ReadString(section, L"UnpackedSize", L"0"));
  } else {
    Tally.expected = ExpectedSizeOf(item.TypeParam);
  }
  RAR.ExtractFiles();
  // Set before Tally is judged, here and again in FormClose.
  Tally.walkBroken = RAR.WalkError != 0;
  if (MeasuredSizeWorthRecording(Tally) && !section.empty() && CatalogueWritable(Main.CatalogueFile->Path()))
    Main.CatalogueFile->WriteString(section, L"UnpackedSize", std::to_wstring(Tally.unpacked));
}

void TUnpackForm::UnpackByEntries() {
  // The listing pass only counts: RARListFile raises Tally.entries, and a non-zero count switches
  // the callbacks from bytes to entries.
  RAR.ListFiles();
  Tally.entriesLeft = Tally.entries;
  RAR.ExtractFiles();
  Tally.walkBroken = RAR.WalkError != 0;
}

int TUnpackForm::RARProcessData(uint32_t blockSize) {
  if (Tally.entries == 0) Tally.unpacked += blockSize;
  if (Tally.expected > 0 && !Tally.cancelled) ShowPercent(BytePercentText(Tally.unpacked, Tally.expected));
  LetMessagesRun();
  return 1;
}

void TUnpackForm::RARListFile() {
  ++Tally.entries;
  LetMessagesRun();
}

void TUnpackForm::RARExtracting(const RARHeaderData& file) {
  currentEntry_ = EntryName(file);
  // Announced before the entry is written; RARExtract reports it done.
  if (created_) created_->Expecting(currentEntry_);
}

void TUnpackForm::RARExtract(const RARHeaderData& file) {
  currentEntry_ = EntryName(file);
  if (created_) created_->Done();
  if (Tally.entries == 0) return;
  // The entry just finished still counts as left here: with 4 entries the text is worked out from
  // 4 of 4 first and from 1 of 4 last.
  ShowPercent(EntryPercentText(Tally.entriesLeft, Tally.entries));
  --Tally.entriesLeft;
}

void TUnpackForm::RARError(int code) {
  // The walk goes on past an entry that cannot be written; the window names the first one when
  // it closes, and the unpacking is incomplete.
  if (code == kFileCreateError) {
    if (!Tally.entryNotWritten) notWritten_ = currentEntry_;
    Tally.entryNotWritten = true;
    return;
  }
  // Any other code is shown at once and leads to closing: during the extraction RequestClose only
  // notes the wish, and Timer1Timer closes once the call is back.
  Ask.Error(RAR.ErrorMessage(code));
  RequestClose();
}

// asking_ keeps a second Esc from opening a second question, as Confirm runs a message loop. While
// extracting, this handler is reached from inside a reader callback, so the extraction stands
// still until the answer; on a no, Stop is cleared before it goes on.
void TUnpackForm::FormKeyDown(WORD& key, ui::ShiftState) {
  if (key != VK_ESCAPE || Main.CurrentPage != kDemosPage || asking_ || Tally.cancelled || closed_) return;
  asking_ = true;
  Animate1.Stop();
  RAR.Stop = true;
  // Before the start, the question's own message loop would run the start timer and the
  // unpacking would begin already stopped: the start waits for the answer.
  const bool startPending = Timer1.Enabled();
  Timer1.SetEnabled(false);
  const bool quit = Ask.Confirm(Main.LanguageText(kQuitQuestionText));
  asking_ = false;
  if (!quit) {
    RAR.Stop = false;
    Animate1.Play();
    Timer1.SetEnabled(startPending);
    return;
  }
  // Before RequestClose, which may run FormClose at once and judge Tally there.
  Tally.cancelled = true;
  RequestClose();
}

void TUnpackForm::RequestClose() {
  closeRequested_ = true;
  if (!unpacking_) Close();
}

void TUnpackForm::Close() {
  if (closed_) return;
  // Set first: message boxes in FormClose run message loops, and a further close request must find
  // the window already closed.
  closed_ = true;
  Timer1.SetEnabled(false);
  Animate1.Stop();
  FormClose();
  SetModalResult(IDCANCEL);
}

void TUnpackForm::FormClose() {
  ShowPercent(L"100%");
  if (Tally.entryNotWritten) {
    const std::wstring error = TRAR::ErrorText(kFileCreateError);
    Ask.Error(notWritten_.empty() ? error : error + L": " + notWritten_);
  }
  if (!UnpackIncomplete(Tally)) {
    // Kept for the uninstall only beside the reader's own files: an update's new files belong to
    // the game, and an install over an earlier one of the same item owns the whole folder.
    if (created_ && !created_->Empty() && !created_->WroteOver() && Main.CurrentPage != kUpdatesPage)
      created_->Keep();
    return;
  }
  OfferDeletion();
  // Only after OfferDeletion, which still needs the path. It is emptied even when the user chooses
  // to keep the files.
  Main.DestinationDir.clear();
}

void TUnpackForm::OfferDeletion() {
  if (!created_) {
    Main.DeleteQuestion(Main.DestinationDir);
    return;
  }
  if (created_->Empty()) return;
  // Text numbers are offset by a hundred per language: for DisplayLanguage 2 the deletion question
  // is 200 + 48 = 248.
  const int texts = Main.DisplayLanguage * 100;
  if (!Ask.Confirm(Main.LoadSpecial(texts + kDeleteUnpackedText, UpperCaseText(Main.DestinationDir)))) return;
  created_->Remove(
      [this](const std::wstring& file) { return Main.RemoveFile(file); },
      [this, texts](const std::wstring& file) { Ask.Error(Main.LoadSpecial(texts + kCannotDeleteText, file)); });
}

void TUnpackForm::LetMessagesRun() {
  const ULONGLONG now = GetTickCount64();
  // With lastMessages_ at 1000, a block at 1020 returns here and one at 1030 lets messages run.
  // The count starts at 0, so the first call gets through.
  if (now - lastMessages_ < kMessageInterval) return;
  lastMessages_ = now;
  Main.App().ProcessMessages();
}

void TUnpackForm::ShowPercent(const std::wstring& text) {
  // Unchanged text costs no repaint.
  if (Label1.Caption() != text) Label1.SetCaption(text);
}

}  // namespace zarvo
