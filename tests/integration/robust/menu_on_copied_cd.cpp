/*
 * Runs the menu's main form against a throwaway copy of the CD and browses it as a user would. The
 * constructor copies the files, writes settings, creates and shows the form, and then installs two
 * process-wide hooks: one closes modal boxes, the other collects handler errors in handlerErrors_.
 * LoadAndBrowse empties the collected lists, runs the show handler and Browse, and returns
 * everything found wrong as text. The destructor takes the hooks out again, so objects of this
 * class should not overlap in time.
 */
#include "menu_on_copied_cd.h"

#include <windows.h>

#include <cstring>
#include <random>

#include "platform/files.h"

namespace zarvo::testing {
namespace {

const wchar_t kSampleCd[] = L"E:\\";
const wchar_t kSampleMenuDir[] = L"E:\\ZARVO\\";

// Both paths must end in a backslash, since names are appended directly. The parent of the target
// must exist, because CreateDirectoryW makes one level only. A source that cannot be searched
// leaves just an empty target folder and no error.
void CopyTree(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((from + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    // Without this the recursion would enter the same folder again and climb to its parent.
    if (name == L"." || name == L"..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CopyTree(from + name + L"\\", to + name + L"\\");
    } else {
      CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE);
      // CopyFileW carries the read-only attribute over, and a read-only copy could be neither
      // overwritten nor deleted by the tests.
      SetFileAttributesW((to + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Characters outside ASCII become question marks, one for each UTF-16 unit.
std::string Narrow(const std::wstring& text) {
  std::string result;
  for (const wchar_t c : text) result += c < 128 ? static_cast<char>(c) : '?';
  return result;
}

}  // namespace

bool Damage(const std::wstring& file) {
  // The seed is the length of the path, so a rerun with a path of the same length writes the same
  // bytes.
  std::mt19937 random(static_cast<uint32_t>(file.size()));
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  std::string bytes(GetFileSize(handle, nullptr), '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  DWORD written = 0;
  // The test for empty comes first because writing zero bytes would succeed and pass for damage.
  const bool damaged = !bytes.empty() &&
                       WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size();
  CloseHandle(handle);
  return damaged;
}

std::string MenuOnCopiedCd::SampleCatalogue() { return ReadWholeFile(std::wstring(kSampleMenuDir) + L"ZARVO95.INI"); }

MenuOnCopiedCd::MenuOnCopiedCd(CdCopy copy) : menuDir_(cd_.Path() + L"ZARVO\\") {
  if (copy == CdCopy::WholeCd) {
    CopyTree(kSampleCd, cd_.Path());
  } else {
    // CopyTree makes the ZARVO folder itself here; in the other branch it arrives as a subfolder
    // of the CD.
    CopyTree(kSampleMenuDir, menuDir_);
  }
  // The start-up questions were answered before; DirectX is present and new.
  const IniFile settings = Settings();
  settings.WriteInteger(L"Main", L"Language3", 1);
  settings.WriteInteger(L"Main", L"FullScreenQuestion", 1);
  settings.WriteInteger(L"Main", L"LowColorWarning", 1);
  windows_.WriteFile(L"DDRAW.DLL");
  windows_.WriteFile(L"DPLAYX.DLL");
  Environment env = ScratchEnvironment(windows_);
  env.SystemDir = windows_.Path();
  env.TempDir = windows_.Path();
  env.ProgramPath = L"E:\\ZARVO.EXE";
  form = std::make_unique<TForm1>(app, env, prompts);
  EXPECT_TRUE(form->FormCreate());
  form->CdMenuDir = menuDir_;
  // The catalogue's folders are joined to the drive, so the copy's folder serves as one.
  if (copy == CdCopy::WholeCd) form->CdDrive = cd_.Path().substr(0, cd_.Path().size() - 1);
  form->SetPosition(0, 0);
  form->Show();
  // The start-up question is answered as it opens.
  ui::Form::ModalHook = [](ui::Form& box) { box.Close(); };
  // The lambda holds this object's address, so it must be replaced before the object is gone.
  // Rethrowing is how the type behind the exception_ptr is reached.
  previousReport_ = ui::SetHandlerErrorReport([this](const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const FileError& e) {
      handlerErrors_.push_back(e.Message());
    } catch (const std::exception& e) {
      handlerErrors_.push_back(std::wstring(e.what(), e.what() + strlen(e.what())));
    } catch (...) {
      handlerErrors_.push_back(L"an error of an unknown kind");
    }
  });
}

// The form goes first, while its handlers' errors are still caught here; then the test's own
// report (which fails the test on any) is back for the tests after this one.
MenuOnCopiedCd::~MenuOnCopiedCd() {
  form.reset();
  ui::Form::ModalHook = nullptr;
  ui::SetHandlerErrorReport(std::move(previousReport_));
  for (const std::wstring& error : handlerErrors_) ADD_FAILURE() << "a handler's error nobody read: " << Narrow(error);
}

void MenuOnCopiedCd::WriteMenuFile(const std::wstring& name, const std::string& bytes) const {
  // CREATE_ALWAYS cuts the old content off, so a shorter text leaves no tail of a longer one.
  const HANDLE file = CreateFileW(MenuFile(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  // The documented flush: the next read takes the file from the disk, whatever its time stamp.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, MenuFile(name).c_str());
}

// SendMessageW returns after the form has handled the message, so a test can check the outcome at
// once. A control at left 100 with width 50 is hit at x = 125.
void MenuOnCopiedCd::Click(const ui::Control& control) const {
  const LPARAM at = MAKELPARAM(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, at);
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, at);
}

void MenuOnCopiedCd::DeleteMenuFile(const std::wstring& name) const { DeleteFileW(MenuFile(name).c_str()); }

// Clearing first also drops what the constructor's own Show reported. An exception ends the
// browsing, but the handler errors and the settings file are still checked. The prompts stay in
// place for the test to read.
std::vector<std::string> MenuOnCopiedCd::LoadAndBrowse() {
  std::vector<std::string> faults;
  handlerErrors_.clear();
  prompts.shown.clear();
  try {
    form->FormShow();
    Browse(faults);
  } catch (const std::exception& e) {
    faults.push_back(std::string("exception: ") + e.what());
  }
  for (const std::wstring& error : TakeHandlerErrors()) faults.push_back("handler error: " + Narrow(error));
  // Whatever the catalogue held, the settings file still reads.
  if (Settings().ReadInteger(L"Main", L"Language", 0) != 1) faults.push_back("settings file lost Language=1");
  return faults;
}

// Faults are added to the list and browsing goes on, so one load can report several.
void MenuOnCopiedCd::Browse(std::vector<std::string>& faults) {
  TForm1& f = *form;
  const struct {
    const char* section;
    int32_t count;
    size_t size;
  } counts[] = {{"demos", f.DemoCount, f.DemoTable.size()},       {"full versions", f.FullCount, f.FullTable.size()},
                {"readers", f.ReaderCount, f.ReaderTable.size()}, {"shareware", f.ShareCount, f.ShareTable.size()},
                {"drivers", f.DriverCount, f.DriverTable.size()}, {"extras", f.ExtraCount, f.ExtraTable.size()},
                {"themes", f.ThemeCount, f.ThemeTable.size()},    {"shots", f.ShotCount, f.ShotTable.size()},
                {"trailers", f.MovieCount, f.MovieTable.size()},  {"updates", f.UpdateCount, f.UpdateTable.size()}};
  for (const auto& c : counts) {
    // A count equal to the table's size passes. Negative counts are caught before the cast makes
    // them huge.
    if (c.count < 0 || static_cast<size_t>(c.count) > c.size)
      faults.push_back(std::string("count of ") + c.section + " " + std::to_string(c.count));
  }
  for (int k = 1; k <= f.MenuCount; ++k) {
    const uint8_t page = f.MenuEntries[k].page;
    f.MainButtonClick(k);
    if (f.CurrentPage != page && !f.LongTextMode) {
      faults.push_back("menu entry " + std::to_string(k) + " left page " + std::to_string(f.CurrentPage));
    }
    // Down through the whole list, as the keyboard user does, until the selection stays; each
    // item's pictures paged through with the arrow while it offers one.
    f.FocusZone = 1;
    // The limits of 40 steps and 12 pictures end the loops even if the selection wraps round or
    // the arrow never disappears. Pictures come before the key press, so the last row gets its
    // turn too: with three rows, the third press changes nothing and ends the loop.
    for (int step = 0; step < 40; ++step) {
      for (int picture = 0; picture < 12 && f.RightSpot.Visible(); ++picture) f.RightSpot2Click();
      const int32_t before = f.SelectedItem;
      SendMessageW(f.Handle(), WM_KEYDOWN, VK_DOWN, 0);
      if (f.SelectedItem == before) break;
    }
    // Checked once for each menu entry, on the row where the stepping ended; 0, meaning no row,
    // counts as a fault.
    if (f.SelectedItem < 1 || f.SelectedItem > 200) {
      faults.push_back("selection " + std::to_string(f.SelectedItem) + " on page " + std::to_string(page) + " (" +
                       Narrow(f.MenuEntries[k].caption) + ")");
    }
  }
}

}  // namespace zarvo::testing
