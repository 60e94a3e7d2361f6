// The Installed page: everything the menus of all issues installed, as far as the settings file
// records it and the program is still on disk.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "install/install_traces.h"
#include "platform/files.h"
#include "uninstall/installed_page_rules.h"

namespace zarvo {
namespace {

// Install types that choose the uninstall method: an uninstaller to run, or the folder to delete.
constexpr int32_t kRunsUninstaller = 4, kDeletesFolder = 2;

// The first issue's records came without an uninstall command; its installers' own entries
// in the registry hold it.
const wchar_t kFirstIssueId[] = L"0198";

std::vector<RecordRef> RecordsOfAllIssues(const IniFile& settings) {
  std::vector<RecordRef> records;
  for (const std::wstring& section : settings.ReadSections()) {
    if (!IsListedIssueSection(section)) continue;
    for (const std::wstring& key : settings.ReadSectionKeys(section))
      if (IsRecordKey(key)) records.push_back({key, section});
  }
  SortRecords(records);
  return records;
}

}  // namespace

bool TForm1::FillInstalledEntry(CatalogueItem& entry, const std::wstring& name, const std::wstring& section) {
  const IniFile& settings = *SettingsFile;
  const std::wstring id = IssueIdOf(section);
  entry = CatalogueItem{};
  entry.CanRun = true;
  entry.Name = name;
  entry.InstalledDir = settings.ReadString(L"CD" + id, name, L"");
  entry.TechInfo = IssueLabel(id, settings.ReadString(L"Main", id, L""));
  const std::vector<std::wstring> fields = SplitList(settings.ReadString(section, name + L"_", L""));
  if (fields.empty()) return false;
  const auto field = [&fields](size_t n) { return n <= fields.size() ? fields[n - 1] : std::wstring(); };
  entry.GameName = field(1);
  entry.Uninstall = field(3);
  if (fields.size() > 3) {
    const CdBinding binding = CdBindingOf(field(4), id, CdId, DiscNumber);
    entry.TechInfo += binding.suffix;
    entry.CanRun = binding.canRun;
  }
  entry.UnInstallName = settings.ReadString(section, name + L"__", L"");
  entry.RegUninstall = field(2);
  if (id == kFirstIssueId && entry.UnInstallName.empty())
    entry.UnInstallName = RegistryUninstallCommand(entry.RegUninstall);
  entry.InstallType = entry.UnInstallName.empty() ? kDeletesFolder : kRunsUninstaller;
  if (entry.InstalledDir.empty() || !FileExists(ProgramFileOf(entry))) {
    // The program has gone: so has the record.
    for (const wchar_t* suffix : {L"", L"_", L"__"}) settings.DeleteKey(section, name + suffix);
    return false;
  }
  entry.CanUninstall = true;
  entry.NotInstalled = false;
  return true;
}

void TForm1::SetInstalledPage() {
  SetStart();
  CurrentPage = kInstalledPage;
  HideLabels();
  TextLabel.SetCaption(L"");
  FillList();
  FocusZone = 1;
  Image1.Hide();

  const std::vector<RecordRef> records = RecordsOfAllIssues(*SettingsFile);
  for (int32_t n = 1; n <= InstalledCount; ++n) Entry(InstalledItems, n).Name.clear();
  int32_t fill = 1;
  const size_t examined = std::min(records.size(), static_cast<size_t>(kInstalledRoom));
  for (size_t n = 0; n < examined; ++n)
    if (FillInstalledEntry(Entry(InstalledItems, fill), records[n].name, records[n].section)) ++fill;
  Entry(InstalledItems, fill) = CatalogueItem{};
  InstalledCount = fill - 1;

  UpdatesVersionLabel.Show();
  if (InstalledCount == 0) {
    ClearList();
    SetListOff();
    UpdatesVersionLabel.SetFontColor(kWhite);
    UpdatesVersionLabel.SetCaption(ReplaceFirstPercentOne(LanguageText(33), Edition == 2 ? L"2-98" : L"1-98"));
    JezdecPicture.Hide();
    InvalidateLine();
    return;
  }
  JezdecPicture.Show();
  SetInstalled();
  CursorOff();
  ShowListBorder(1);
  InvalidateLine();
}

void TForm1::SetInstalled() {
  SetInit();
  FillList();
  const CatalogueItem& entry = Entry(InstalledItems, SelectedItem);
  UpdatesVersionLabel.SetCaption(entry.TechInfo);
  TextLabel.SetCaption(L"");
  RunButton.SetVisible(entry.CanRun);
  TechLabel.SetCaption(entry.CanRun ? L"" : LanguageText(39));
  UnButton.SetVisible(entry.CanUninstall);
  SetFinit();
}

}  // namespace zarvo
