#pragma once
// Whether and where a catalogue item is installed, worked out from the traces its installer
// leaves, and the install record brought up to date. No widget is involved: the main window's
// CheckDemo passes its folders and settings file in.
#include <functional>
#include <string>

#include "catalogue/records.h"
#include "install/install_record.h"

namespace zarvo {

struct DetectionContext {
  std::wstring WindowsDir;      // each folder ends with a backslash
  std::wstring ProgramsFolder;  // the Start menu's Programs folder
  std::wstring DesktopFolder;
  std::wstring CdDrive;         // "E:"
  const InstallRecords& Records;
  std::function<bool(const std::wstring&)> FileExists;
  std::function<bool(const std::wstring&)> DirExists;
};

// Expands a leading "?I" (the item's folder on the CD) or "?W" (the Windows folder) of
// UnInstallName into an absolute path, in the item itself.
void ExpandUninstallName(CatalogueItem& item, const std::wstring& windowsDir);

// Whether the item's program lies in InstalledDir. GameName is one program (arguments allowed) or,
// when it has a colon, a list of "file:label" alternatives tried from the last; found receives
// the whole entry that matched.
bool IsGameInstalled(const CatalogueItem& item, std::wstring& found,
                     const std::function<bool(const std::wstring&)>& fileExists);

// Sets InstalledDir, NotInstalled, CanRun, CanUninstall and UnInstallName, and writes or deletes
// the item's install record.
void DetectInstalledState(CatalogueItem& item, const DetectionContext& context);

}  // namespace zarvo
