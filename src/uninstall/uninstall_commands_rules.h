#pragma once
// An item's uninstall command list read into actions, without touching anything: what each
// command would delete or run, and which commands are refused because they would reach beyond
// what they name.
#include <string>
#include <vector>

namespace zarvo {

// The commands of a list: split at "," and ";" only, so that one command holding a drive colon
// ("DC:\GAMES\SAVE") stays whole. Empty commands are kept (they do nothing).
std::vector<std::wstring> SplitCommands(const std::wstring& list);

// The folders the commands are relative to. installDir has no trailing backslash and may be
// empty; the others end with one.
struct CommandFolders {
  std::wstring installDir;
  std::wstring desktopFolder;
  std::wstring programsFolder;
  std::wstring systemDir;
  std::wstring windowsDir;
  std::wstring programFilesDir;
};

enum class CommandAction {
  Ignored,            // unknown, empty, too short, or an install-folder form without the folder
  Refused,            // would climb out of its folder, or would delete a registry root or list
  AskDeleteTree,      // path: ask, then delete the tree
  DeleteEmptyBranch,  // path: remove the empty folders from here upwards
  DeleteFile,         // path: delete, report a failure, then clean up the branch
  DeleteShortcut,     // path: delete quietly
  DeleteRegistryKey,  // machine, key: the key with everything below it
  DeleteEmptyRegistryKey,
  DeleteRegistryValue,  // machine, key, value
  RemoveGroup,          // value (group name), path (the group file in the Windows folder)
  RemoveStartFolder,    // path: the folder's name below the Programs folder
  RunUninstallEntry,    // key: below the uninstall list
};

struct UninstallCommand {
  CommandAction action = CommandAction::Ignored;
  std::wstring path;
  bool machine = false;  // HKEY_LOCAL_MACHINE, else HKEY_CURRENT_USER
  std::wstring key;      // registry key path from the root, with a leading backslash
  std::wstring value;
  // DeleteFile: the program's own folder that the branch clean-up stops below (the Desktop,
  // Programs, system or Windows folder), so emptying it never removes it; empty: up to the drive.
  std::wstring branchTop;
};

UninstallCommand ParseUninstallCommand(const std::wstring& command, const CommandFolders& folders);

// Registry keys that no uninstall command may delete: a root, a whole "Software" key, the
// uninstall list or any key above it.
bool IsProtectedRegistryKey(const std::wstring& key);

}  // namespace zarvo
