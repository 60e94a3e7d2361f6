/*
 * Decides what a command means from its leading letters and turns the remainder into a full path
 * or registry key. ParseUninstallCommand picks a parser by the first letter; the letters are
 * matched in upper case only. A default-constructed result means Ignored, while a path that cannot
 * be resolved inside its folder, or a protected key, becomes Refused, so the caller gets a path or
 * key only with an action that may use it.
 */
#include "uninstall/uninstall_commands_rules.h"

#include <cwctype>
#include <optional>

#include "core/contained_path.h"
#include "core/text_helpers.h"

namespace zarvo {
namespace {

// Value and file names after a bar are cut to what the old registry fields held.
constexpr size_t kBarNameLimit = 30;

UninstallCommand Refused() { return {CommandAction::Refused}; }

// Every optional path passes through here or an equal test, so a failed resolution cannot end up
// as an action with an empty path.
UninstallCommand PathAction(CommandAction action, const std::optional<std::wstring>& path) {
  if (!path) return Refused();
  return {action, *path};
}

bool IsDrivePath(const std::wstring& path) { return path.size() >= 2 && iswalpha(path[0]) && path[1] == L':'; }

// "E:\GAMES\X.CFG" as written, resolved within its drive; nothing for any other shape.
std::optional<std::wstring> OnDrive(const std::wstring& path) {
  if (!IsDrivePath(path)) return std::nullopt;
  // The example splits into the root "E:\" and the remainder "\GAMES\X.CFG".
  return ResolveInside(path.substr(0, 2) + L"\\", path.substr(2));
}

// Only the letter, without its colon, as callers append text that still starts with one. An
// install folder without a drive letter gives an empty string.
std::wstring DriveOf(const std::wstring& installDir) { return IsDrivePath(installDir) ? installDir.substr(0, 1) : L""; }

UninstallCommand ParseDelete(const std::wstring& c, const CommandFolders& f) {
  const std::wstring& dir = f.installDir;
  if (c.rfind(L"D?:", 0) == 0) {
    if (dir.empty()) return {};
    const std::wstring drive = DriveOf(dir);
    if (drive.empty()) return Refused();
    // With the item in "E:\ZARVO", "D?:\GAMES\SAVE" keeps ":\GAMES\SAVE" and becomes
    // "E:\GAMES\SAVE".
    return PathAction(CommandAction::AskDeleteTree, OnDrive(drive + c.substr(2)));
  }
  if (c.rfind(L"DC:", 0) == 0) return PathAction(CommandAction::AskDeleteTree, OnDrive(c.substr(1)));
  // An exact match, so that the longer "DEF" form still reaches its own test below.
  if (c == L"DE") return dir.empty() ? UninstallCommand{} : UninstallCommand{CommandAction::DeleteEmptyBranch, dir};
  if (c.rfind(L"DEF", 0) == 0)
    return PathAction(CommandAction::DeleteEmptyBranch, ResolveInside(f.programFilesDir, c.substr(3)));
  if (c.rfind(L"DG", 0) == 0) {
    if (dir.empty()) return {};
    // A bare "DG" means the whole install folder; anything after it names something inside that
    // folder.
    if (c.size() == 2) return {CommandAction::AskDeleteTree, dir};
    return PathAction(CommandAction::AskDeleteTree, ResolveInside(dir, c.substr(2), true));
  }
  return {};
}

UninstallCommand ParseFile(const std::wstring& c, const CommandFolders& f) {
  if (c.size() < 3) return {};
  const std::wstring rest = c.substr(2);
  const auto inFolder = [&rest](const std::wstring& folder) {
    UninstallCommand command = PathAction(CommandAction::DeleteFile, ResolveInside(folder, rest));
    // Set only on success, so a refused command carries no folder.
    if (command.action == CommandAction::DeleteFile) command.branchTop = folder;
    return command;
  };
  // Must come before the switch, whose default would take "?" for a drive letter and refuse the
  // command.
  if (c.rfind(L"F?:", 0) == 0) {
    if (f.installDir.empty()) return {};
    const std::wstring drive = DriveOf(f.installDir);
    if (drive.empty()) return Refused();
    return PathAction(CommandAction::DeleteFile, OnDrive(drive + c.substr(2)));
  }
  // Folder letters win over drive letters: "FD:\X" is read as a Desktop file, not as one on drive
  // D.
  switch (c[1]) {
    case L'D': return inFolder(f.desktopFolder);
    case L'G':
      // The item's own folder may go with its last file.
      if (f.installDir.empty()) return {};
      return PathAction(CommandAction::DeleteFile, ResolveInside(f.installDir, rest));
    case L'P': return inFolder(f.programsFolder);
    case L'S': return inFolder(f.systemDir);
    case L'W': return inFolder(f.windowsDir);
    default: return PathAction(CommandAction::DeleteFile, OnDrive(c.substr(1)));  // FC: and other drives
  }
}

UninstallCommand ParseRegistry(const std::wstring& c) {
  if (c.size() < 3) return {};
  std::wstring key = c.substr(3);
  // A bare "RMD" becomes the key "\", which has no parts and is refused below as a root.
  if (key.empty() || key[0] != L'\\') key.insert(0, L"\\");
  // "M" selects the machine root; any other second letter means the current user.
  UninstallCommand command{CommandAction::Ignored, L"", c[1] == L'M'};
  switch (c[2]) {
    case L'D': command.action = CommandAction::DeleteRegistryKey; break;
    case L'E': command.action = CommandAction::DeleteEmptyRegistryKey; break;
    case L'F': {
      const size_t bar = key.find(L'|');
      if (bar == std::wstring::npos) return {};
      command.action = CommandAction::DeleteRegistryValue;
      // "RUF\Software\Zarvo|Path" gives the key "\Software\Zarvo" and the value "Path". The name
      // is read before the erase, which drops it from the key.
      command.value = key.substr(bar + 1, kBarNameLimit);
      key.erase(bar);
      break;
    }
    default: return {};
  }
  // Removing a single value leaves its key in place, so the protection applies only to the two
  // forms that delete keys.
  if (command.action != CommandAction::DeleteRegistryValue && IsProtectedRegistryKey(key)) return Refused();
  command.key = key;
  return command;
}

UninstallCommand ParseShell(const std::wstring& c, const CommandFolders& f) {
  if (c.size() < 2) return {};
  const std::wstring rest = c.substr(2);
  switch (c[1]) {
    case L'D': return PathAction(CommandAction::DeleteShortcut, ResolveInside(f.desktopFolder, rest));
    case L'F': {
      const size_t bar = rest.find(L'|');
      if (bar == std::wstring::npos) return {};
      const auto file = ResolveInside(f.windowsDir, rest.substr(bar + 1, kBarNameLimit));
      if (!file) return Refused();
      UninstallCommand command{CommandAction::RemoveGroup, *file};
      // "SFGames|GAMES.GRP" yields the group name "Games" and the file GAMES.GRP in the Windows
      // folder.
      command.value = rest.substr(0, bar);
      return command;
    }
    case L'N': {
      const auto folder = ResolveInside(f.programsFolder, rest);
      if (!folder) return Refused();
      // Resolving first proves the folder lies below Programs; the prefix is then cut off again,
      // as the action takes a relative name.
      return {CommandAction::RemoveStartFolder, folder->substr(AddBackslash(f.programsFolder).size())};
    }
    default: return {};
  }
}

std::vector<std::wstring> KeyParts(const std::wstring& key) {
  std::vector<std::wstring> parts;
  std::wstring part;
  // The added backslash flushes the last part. Empty parts are dropped, so "\Software\\Zarvo\" and
  // "SOFTWARE\ZARVO" compare equal.
  for (wchar_t ch : key + L"\\") {
    if (ch != L'\\') {
      part += static_cast<wchar_t>(towupper(ch));
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  return parts;
}

// parts names key itself or a key above it.
bool IsAtOrAbove(const std::vector<std::wstring>& parts, const std::vector<std::wstring>& key) {
  if (parts.size() > key.size()) return false;
  for (size_t n = 0; n < parts.size(); ++n)
    if (parts[n] != key[n]) return false;
  return true;
}

}  // namespace

std::vector<std::wstring> SplitCommands(const std::wstring& list) {
  std::vector<std::wstring> commands;
  if (list.empty()) return commands;
  std::wstring command;
  for (wchar_t c : list) {
    if (c == L',' || c == L';') {
      commands.push_back(command);
      command.clear();
    } else {
      command += c;
    }
  }
  // The last command has no separator after it. "DE,;DG" gives "DE", an empty command and "DG".
  commands.push_back(command);
  return commands;
}

UninstallCommand ParseUninstallCommand(const std::wstring& command, const CommandFolders& folders) {
  if (command.empty()) return {};
  switch (command[0]) {
    case L'D': return ParseDelete(command, folders);
    case L'F': return ParseFile(command, folders);
    case L'R': return ParseRegistry(command);
    case L'S': return ParseShell(command, folders);
    case L'U':
      // "UUGame" names the entry "Game"; without a name there is nothing to look up.
      if (command.rfind(L"UU", 0) != 0 || command.size() == 2) return {};
      return {CommandAction::RunUninstallEntry, L"", true, command.substr(2)};
    default: return {};
  }
}

bool IsProtectedRegistryKey(const std::wstring& key) {
  const std::vector<std::wstring> parts = KeyParts(key);
  if (parts.empty() || (parts.size() == 1 && parts[0] == L"SOFTWARE")) return true;
  for (const wchar_t* list : {L"SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL",
                              L"SOFTWARE\\WOW6432NODE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL"})
    if (IsAtOrAbove(parts, KeyParts(list))) return true;
  return false;
}

}  // namespace zarvo
