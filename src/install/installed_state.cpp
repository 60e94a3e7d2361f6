/*
 * Works out where an item is installed and whether its program is there, then brings the item's
 * flags and install record into line. The CatalogueItem carries the state between steps:
 * DetectInstalledState expands the uninstall command, lets the install type fill in folder and
 * command, lets a DirDetect method replace the folder for some types, and finally looks for the
 * program in it. Later steps read what earlier ones wrote, so their order matters.
 */
#include "install/installed_state.h"

#include <windows.h>

#include <cwctype>
#include <optional>

#include "core/text_helpers.h"
#include "install/install_traces.h"
#include "install/uninstall_dir.h"

namespace zarvo {
namespace {

std::wstring AbsolutePath(const std::wstring& path) {
  // The first call returns the length needed including the terminating null, the second the length
  // without it, so the resize drops the null. When the first call fails, the path comes back
  // unchanged.
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring absolute(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, absolute.data(), nullptr);
  absolute.resize(length);
  return absolute;
}

bool StartsWithStar(const std::wstring& text) { return !text.empty() && text[0] == L'*'; }

std::wstring WithoutTrailingBackslash(std::wstring dir) {
  if (!dir.empty() && dir.back() == L'\\') dir.pop_back();
  return dir;
}

std::wstring FileNamePart(const std::wstring& path) { return path.substr(FolderPart(path).size()); }

// A test file's folder without its backslash; a drive root keeps its own ("C:\").
std::wstring TestFileDir(const std::wstring& testFile) {
  const std::wstring folder = FolderPart(testFile);
  return folder.size() == 3 && folder[1] == L':' ? folder : WithoutTrailingBackslash(folder);
}

// Items that run from the CD: the record exists while the test file (often a configuration file
// the program leaves in the Windows folder) exists, so the uninstall flow can remove it.
void DetectRunFromCd(CatalogueItem& item, const DetectionContext& context) {
  item.CanRun = !item.GameName.empty();
  item.NotInstalled = false;
  item.InstalledDir = item.InstallDir;
  if (!context.FileExists(item.TypeParam)) return;
  context.Records.Write(item.Name, TestFileDir(item.TypeParam),
                        RecordDetails(item, FileNamePart(item.TypeParam), L"", true), L"");
  item.CanUninstall = true;
}

void DetectSierra(CatalogueItem& item, const DetectionContext& context) {
  const std::wstring sierraIni = context.WindowsDir + L"sierra.ini";
  if (!context.FileExists(sierraIni)) return;
  item.InstalledDir = AddBackslash(IniFile(sierraIni).ReadString(L"Sierra", L"SierraDir", L""));
  // A folder on the CD is where the game was started from, not where it was installed.
  const bool onCd = !item.InstalledDir.empty() && !context.CdDrive.empty() &&
                    towupper(item.InstalledDir[0]) == towupper(context.CdDrive[0]);
  // An empty folder makes IsGameInstalled fail later, which marks the item as not installed and
  // deletes its record.
  if (!context.DirExists(item.InstalledDir) || onCd) item.InstalledDir.clear();
}

void ReadUninstallCommandWhenEmpty(CatalogueItem& item) {
  if (item.UnInstallName.empty()) item.UnInstallName = RegistryUninstallCommand(item.RegUninstall);
}

void ApplyInstallType(CatalogueItem& item, const DetectionContext& context) {
  switch (item.InstallType) {
    case kRunsFromCd:
      DetectRunFromCd(item, context);
      break;
    case kBatchInstall:
    case kUnpackToChosenDir:
    case kUnpackToFixedDir:
      // The folder comes from the record alone, and UpdateRecordByProgram deletes that record once
      // the program is gone from the folder.
      item.InstalledDir = context.Records.RecordedDir(item.Name);
      break;
    case kUninstallEntry:
      item.UnInstallName = RegistryUninstallCommand(item.RegUninstall);
      if (item.DirDetect == 0) item.InstalledDir = GetUninstallDir(item.UnInstallName);
      // The star drops the command only after the line above has had the chance to take the folder
      // from it.
      if (StartsWithStar(item.Uninstall)) item.UnInstallName.clear();
      // The folder part of a command keeps its backslash, so the test file is simply appended.
      if (!item.TypeParam.empty() && !context.FileExists(item.InstalledDir + item.TypeParam))
        item.InstalledDir.clear();
      break;
    case kSetupProgram:
      ReadUninstallCommandWhenEmpty(item);
      if (StartsWithStar(item.Uninstall)) item.UnInstallName.clear();
      break;
    case kSierra:
      DetectSierra(item, context);
      break;
    case kUninstallProgramDir:
      ReadUninstallCommandWhenEmpty(item);
      item.InstalledDir = GetCommandDir(item.UnInstallName, context.FileExists);
      if (StartsWithStar(item.Uninstall)) item.UnInstallName.clear();
      break;
    case kAlwaysOnCd:
      item.CanRun = true;
      item.InstalledDir = item.InstallDir;
      item.NotInstalled = false;
      item.CanUninstall = false;
      break;
    default:
      break;
  }
}

// A shortcut's target folder is recorded at once; without a shortcut the record is the answer.
std::wstring ShortcutDir(const CatalogueItem& item, const std::wstring& folder, bool parentForBattlezone,
                         const DetectionContext& context) {
  std::wstring dir = ShortcutTargetDir(folder + item.TypeParam);
  // This game's shortcut points into a subfolder of its installation.
  if (parentForBattlezone && !dir.empty() && UpperCase(item.Name) == L"BATTLEZONE") dir = ParentDir(dir);
  if (dir.empty()) return context.Records.RecordedDir(item.Name);
  context.Records.WriteDir(item.Name, dir);
  return dir;
}

// The folder that the item's DirDetect method finds; nothing for the methods that find none.
std::optional<std::wstring> DirByMethod(const CatalogueItem& item, const DetectionContext& context) {
  // An empty string and no value differ for the caller: an empty string replaces InstalledDir,
  // while nullopt leaves the folder as ApplyInstallType left it.
  switch (item.DirDetect) {
    case 1: return GetUninstallDir(item.UnInstallName);
    case 2: return VendorRegistryDir(HKEY_LOCAL_MACHINE, item.RegKey, item.RegName);
    case 3: return ShortcutDir(item, context.ProgramsFolder, true, context);
    case 4: return VendorRegistryDir(HKEY_CURRENT_USER, item.RegKey, item.RegName);
    case 5:
    case 8: return context.Records.RecordedDir(item.Name);
    case 6: return IniFileDir(item.TypeParam, context.WindowsDir);
    case 7: return ShortcutDir(item, context.DesktopFolder, false, context);
    case 9: return GetCommandDir(item.UnInstallName, context.FileExists);
    default: return std::nullopt;
  }
}

void UpdateRecordByProgram(CatalogueItem& item, const DetectionContext& context) {
  std::wstring found;
  if (IsGameInstalled(item, found, context.FileExists)) {
    item.CanRun = true;
    item.CanUninstall = true;
    item.NotInstalled = false;
    // found is filled in only for a GameName with a colon, so a plain name is recorded from
    // GameName itself. A list such as a.exe:One;b.exe:Two is recorded whole as well, because of
    // its semicolon, and keeps its alternatives.
    const bool wholeList = item.GameName.find(L':') == std::wstring::npos ||
                           item.GameName.find(L';') != std::wstring::npos;
    const std::wstring program = wholeList ? item.GameName : found;
    context.Records.Write(item.Name, item.InstalledDir, RecordDetails(item, program, item.RegUninstall, false),
                          item.UnInstallName);
  } else {
    item.NotInstalled = true;
    item.CanRun = false;
    item.CanUninstall = false;
    context.Records.Delete(item.Name);
  }
}

}  // namespace

void ExpandUninstallName(CatalogueItem& item, const std::wstring& windowsDir) {
  const std::wstring& command = item.UnInstallName;
  if (command.size() < 2 || command[0] != L'?') return;
  const std::wstring rest = command.substr(2);
  if (command[1] == L'I') {
    item.UnInstallName = AbsolutePath(item.InstallDir + L"\\" + rest);
  } else if (command[1] == L'W') {
    item.UnInstallName = AbsolutePath(windowsDir + rest);
  }
}

bool IsGameInstalled(const CatalogueItem& item, std::wstring& found,
                     const std::function<bool(const std::wstring&)>& fileExists) {
  // Without this test the folder would be a lone backslash, and the program would be looked for in
  // the root of the current drive.
  if (item.InstalledDir.empty()) return false;
  const std::wstring folder = item.InstalledDir + L"\\";
  if (item.GameName.find(L':') == std::wstring::npos)
    return fileExists(folder + CutAfterExtension(item.GameName));
  const auto entries = SplitList(item.GameName);
  // The last entry whose file exists wins: with both files of a two-entry list present, found gets
  // the second entry, label included.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (fileExists(folder + CutAfterExtension(BeforeColon(*entry)))) {
      found = *entry;
      return true;
    }
  }
  return false;
}

void DetectInstalledState(CatalogueItem& item, const DetectionContext& context) {
  ExpandUninstallName(item, context.WindowsDir);
  ApplyInstallType(item, context);
  // A kUninstallEntry item with DirDetect 0 already got its folder from the uninstall command in
  // ApplyInstallType, so no method runs for it.
  const bool byDirMethod =
      item.InstallType == kSetupProgram || (item.InstallType == kUninstallEntry && item.DirDetect != 0);
  if (byDirMethod) {
    if (auto dir = DirByMethod(item, context)) item.InstalledDir = std::move(*dir);
  }
  // One backslash goes because IsGameInstalled adds its own. It cannot go earlier: the test in
  // ApplyInstallType appends TypeParam straight to the folder.
  item.InstalledDir = WithoutTrailingBackslash(item.InstalledDir);
  // The two CD types have set their flags already; the program check would overwrite them and
  // could delete the record that DetectRunFromCd has just written.
  if (item.InstallType != kRunsFromCd && item.InstallType != kAlwaysOnCd) UpdateRecordByProgram(item, context);
}

}  // namespace zarvo
