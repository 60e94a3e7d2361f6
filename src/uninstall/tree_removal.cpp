// The main window's file-tree operations: what the uninstall flow and a broken-off unpacking
// delete, with the window's folders as the guards and its texts for the messages.
#include <algorithm>

#include "browser/zarvo_f.h"
#include "core/contained_path.h"
#include "core/text_helpers.h"
#include "install/unpacked_files.h"
#include "platform/files.h"
#include "platform/folder_forms.h"
#include "platform/text_case.h"
#include "uninstall/tree_deletion.h"
#include "uninstall/tree_guards.h"

namespace zarvo {
namespace {

constexpr int kDeleteAllText = 11;
constexpr int kCannotDeleteFileText = 27;
constexpr int kDeleteUnpackedText = 48;

// The hourglass over the program's windows while a tree is deleted, the default cursor again
// afterwards, also after an exception.
class Hourglass {
 public:
  explicit Hourglass(ui::Application& application) : application_(application) {
    application_.SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  }
  ~Hourglass() { application_.SetCursor(nullptr); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  ui::Application& application_;
};

}  // namespace

std::vector<std::wstring> TForm1::GuardedFolders() const {
  // The literal name too: a 64-bit Windows gives a 32-bit program the "(x86)" folder.
  std::vector<std::wstring> guarded{L"C:\\PROGRAM FILES", ProgramFilesDir, WindowsDir};
  guarded.insert(guarded.end(), Env.KeptFolders.begin(), Env.KeptFolders.end());
  if (!CdDrive.empty()) guarded.push_back(CdDrive + L"\\");
  // "C:" alone would name the current folder of drive C:.
  if (const std::wstring menuFolder = ParentDir(Env.ProgramPath); !menuFolder.empty())
    guarded.push_back(AddBackslash(menuFolder));
  return guarded;
}

bool TForm1::RemoveFile(const std::wstring& path) { return DeleteFileForcibly(path); }

void TForm1::RemoveTree(const std::wstring& dir) {
  const Hourglass hourglass(App());
  const std::wstring folder = AddBackslash(dir);
  const TreeDeletion deletion(
      GuardedFolders(), [this](const std::wstring& file) { Ask.Error(LoadSpecial(DisplayLanguage * 100 + kCannotDeleteFileText, file)); });
  deletion.DeleteContent(folder);
  DeleteEmptyBranch(folder);
}

bool TForm1::IsRefusedTree(const std::wstring& dir, bool told) {
  if (!TreeDeletion(GuardedFolders(), [](const std::wstring&) {}).Refuses(AddBackslash(dir))) return false;
  if (told) Ask.Inform(ReplaceFirstPercentOne(LanguageText(91), UpperCaseText(dir)));
  return true;
}

void TForm1::DeleteEmptyBranch(const std::wstring& dir) {
  // An empty Windows or Program Files folder is still no folder to delete.
  const TreeDeletion guards(GuardedFolders(), [](const std::wstring&) {});
  std::wstring path = dir;
  while (path.size() > 3) {
    path = AddBackslash(path);
    if (!guards.Refuses(path)) RemoveEmptyFolder(path);
    path = GetParentDir(path);
  }
}

void TForm1::RemoveStartFolder(const std::wstring& name) {
  if (name.empty() || name == L" " || !StaysInsideFolder(name)) return;
  RemoveTree(ProgramsFolder + name);
}

bool TForm1::KeptForTheReader(const std::wstring& dir) const {
  return std::ranges::find(ReaderFoldersKept, AddBackslash(UpperCaseText(dir))) != ReaderFoldersKept.end();
}

void TForm1::DeleteQuestion(const std::wstring& dir) {
  if (dir.empty() || !DirExists(dir)) return;
  const std::wstring folder = UpperCaseText(dir);
  // A folder that held the reader's files before an unpacking: only what it wrote goes.
  if (const std::optional<UnpackedFiles> unpacked = UnpackedFiles::Kept(dir)) {
    if (!Ask.Confirm(LoadSpecial(DisplayLanguage * 100 + kDeleteUnpackedText, folder))) return;
    unpacked->Remove([this](const std::wstring& file) { return RemoveFile(file); },
                     [this](const std::wstring& file) {
                       Ask.Error(LoadSpecial(DisplayLanguage * 100 + kCannotDeleteFileText, file));
                     });
    RemoveFile(AddBackslash(dir) + UnpackedFiles::kListName);
    ReaderFoldersKept.push_back(AddBackslash(folder));
    return;
  }
  if (KeptForTheReader(dir) || IsRefusedTree(dir, true)) return;
  if (Ask.Confirm(LoadSpecial(DisplayLanguage * 100 + kDeleteAllText, folder))) RemoveTree(folder);
}

}  // namespace zarvo
