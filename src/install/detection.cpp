// Installed-state detection of the main window's items.
#include <memory>

#include "browser/zarvo_f.h"
#include "install/installed_state.h"
#include "platform/files.h"

namespace zarvo {

InstallRecords TForm1::Records() const {
  // The result is built on SettingsFile itself, kept by reference, so SettingsFile must be set
  // before this call and outlive the records.
  return InstallRecords(*SettingsFile, CdId, Env.OldRootSettingsPath, Env.OldWindowsSettingsPath, FileExists);
}

void TForm1::CheckDemo(CatalogueItem& item) { CheckDemo(item, Records()); }

InstallRecords TForm1::RecordsReadAhead() const {
  InstallRecords records = Records();
  records.ReadSectionAhead();
  return records;
}

std::function<void(CatalogueItem&)> TForm1::DetectionRun() {
  // Copies of the returned function share one section snapshot through the pointer instead of each
  // copying it. Writes made through another InstallRecords or directly to SettingsFile do not
  // reach this snapshot, so take a new run after them.
  return [this, records = std::make_shared<const InstallRecords>(RecordsReadAhead())](CatalogueItem& item) {
    CheckDemo(item, *records);
  };
}

void TForm1::CheckDemo(CatalogueItem& item, const InstallRecords& records) {
  const DetectionContext context{WindowsDir, ProgramsFolder, DesktopFolder, CdDrive, records, FileExists,
                                 [this](const std::wstring& path) { return DirExists(path); }};
  DetectInstalledState(item, context);
}

std::wstring TForm1::GetRecordedDir(const std::wstring& name) const { return Records().RecordedDir(name); }

}  // namespace zarvo
