// Carrying out an item's uninstall command list: files, folders, registry keys, Start-menu
// entries and the uninstallers of the Windows uninstall list.
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "install/install_traces.h"
#include "platform/entry_place.h"
#include "platform/registry.h"
#include "uninstall/registry_cleanup.h"
#include "uninstall/tree_deletion.h"
#include "uninstall/uninstall_commands_rules.h"

namespace zarvo {
namespace {

// Turns each entry of a command list into one deletion or one uninstaller run.
// RunUninstallCommands splits the list, has ParseUninstallCommand resolve each text against the
// known folders, and acts on the result before reading the next, so later commands see the disk
// and registry as earlier ones left them. Ignored and refused commands pass silently, and a failed
// deletion does not stop the rest.
const wchar_t kGroupMapKey[] = L"\\Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";
const wchar_t kGroupsKey[] = L"\\Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\Groups";

// The empty folders from dir up to, but not including, top; dir lies below top.
void DeleteEmptyFoldersBelow(const std::wstring& top, std::wstring dir) {
  // The closing backslash makes the prefix test respect folder names: "C:\WINDOWS2\" does not
  // begin with "C:\WINDOWS\". Upper case on both sides makes it blind to letter case.
  const std::wstring stop = UpperCase(AddBackslash(top));
  for (;;) {
    const std::wstring folder = UpperCase(AddBackslash(dir));
    // With top "C:\WINDOWS\", a start at "C:\WINDOWS\GAMES\X" tries X, then GAMES, and ends at
    // "C:\WINDOWS\" because the lengths are then equal.
    if (folder.size() <= stop.size() || folder.rfind(stop, 0) != 0) return;
    RemoveEmptyFolder(dir);
    dir = ParentDir(dir);
  }
}

// A plain deletion, attributes as they are; a link that leads elsewhere stays, as deleting it
// would delete what it points to.
void DeleteFileNotThroughLink(const std::wstring& path) {
  if (PlaceOfPath(path) != EntryPlace::Elsewhere) DeleteFileW(path.c_str());
}

}  // namespace

void TForm1::RunUninstallCommands(const std::wstring& list, const std::wstring& installDir) {
  const CommandFolders folders{installDir, DesktopFolder, ProgramsFolder, SystemDir, WindowsDir, ProgramFilesDir};
  // The deletion is an argument, so it runs whatever DebugMode says; only the message depends on
  // it.
  const auto debugNote = [this](bool done, const wchar_t* failure) {
    if (!done && DebugMode) Ask.Plain(failure);
  };
  for (const std::wstring& text : SplitCommands(list)) {
    const UninstallCommand command = ParseUninstallCommand(text, folders);
    const HKEY root = command.machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    switch (command.action) {
      case CommandAction::Ignored:
      case CommandAction::Refused: break;
      case CommandAction::AskDeleteTree: DeleteQuestion(command.path); break;
      case CommandAction::DeleteEmptyBranch: DeleteEmptyBranch(command.path); break;
      case CommandAction::DeleteFile:
        if (!RemoveFile(command.path)) Ask.Plain(L"Can't delete " + command.path);
        if (command.branchTop.empty()) {
          DeleteEmptyBranch(ParentDir(command.path));
        } else {
          DeleteEmptyFoldersBelow(command.branchTop, ParentDir(command.path));
        }
        break;
      case CommandAction::DeleteShortcut: DeleteFileNotThroughLink(command.path); break;
      case CommandAction::DeleteRegistryKey:
        debugNote(DeleteKeyTree(root, command.key), L"Reg Key not deleted...");
        break;
      case CommandAction::DeleteEmptyRegistryKey:
        debugNote(DeleteKeyWithoutSubkeys(root, command.key), L"Reg Key not deleted...");
        break;
      case CommandAction::DeleteRegistryValue:
        debugNote(DeleteKeyValue(root, command.key, command.value), L"Reg Entry not deleted...");
        break;
      case CommandAction::RemoveGroup:
        // The group is recorded twice under different names: the map's value is named by the
        // group, the other by the path of its file. Results are ignored, so a missing record does
        // not keep the file from being deleted.
        DeleteKeyValue(HKEY_CURRENT_USER, kGroupMapKey, command.value);
        DeleteKeyValue(HKEY_CURRENT_USER, kGroupsKey, command.path);
        DeleteFileNotThroughLink(command.path);
        break;
      case CommandAction::RemoveStartFolder: RemoveStartFolder(command.path); break;
      case CommandAction::RunUninstallEntry:
        // An empty command line starts nothing.
        if (const std::wstring line = RegistryUninstallCommand(command.key); !line.empty())
          WaitExec(line, SW_SHOWNORMAL);
        break;
    }
  }
}

}  // namespace zarvo
