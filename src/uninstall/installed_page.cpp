// The Installed page: everything the menus of all issues installed, as far as the settings file
// records it and the program is still on disk.
#include <map>
#include <optional>

#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "install/install_traces.h"
#include "platform/files.h"
#include "platform/text_case.h"
#include "uninstall/cd_run_records.h"
#include "uninstall/installed_page_rules.h"

namespace zarvo {
namespace {

// The first issue's records came without an uninstall command; its installers' own entries
// in the registry hold it.
const wchar_t kFirstIssueId[] = L"0198";

// One section of the settings file, read at once: a profile call costs as much as the rest of an
// entry. Keys ignore case, as the profile functions compare them; the first of equal keys counts.
class SectionValues {
 public:
  SectionValues() = default;
  SectionValues(const IniFile& settings, const std::wstring& section) {
    for (auto& [key, value] : settings.ReadSectionValues(section)) {
      if (values_.emplace(UpperCaseText(key), value).second) keys_.push_back(key);
    }
  }
  std::wstring Value(const std::wstring& key) const {
    const auto found = values_.find(UpperCaseText(key));
    return found == values_.end() ? L"" : found->second;
  }
  const std::vector<std::wstring>& Keys() const { return keys_; }

 private:
  std::map<std::wstring, std::wstring> values_;
  std::vector<std::wstring> keys_;
};

struct IssueRecords {
  std::map<std::wstring, SectionValues> sections;  // by section name as the file spells it
  std::vector<RecordRef> records;                  // sorted
};

// The install type that the catalogue of the CD in the drive gives the item of a record of its own
// issue, when it lists that item.
std::optional<int> CatalogueType(const TForm1& form, const std::wstring& name, const std::wstring& id) {
  if (UpperCaseText(id) != UpperCaseText(form.CdId)) return std::nullopt;
  const auto find = [&name](const auto& table, int32_t count) -> std::optional<int> {
    for (int32_t n = 1; n <= count; ++n)
      if (UpperCaseText(Entry(table, n).Name) == UpperCaseText(name)) return Entry(table, n).InstallType;
    return std::nullopt;
  };
  if (auto type = find(form.DemoTable, form.DemoCount)) return type;
  if (auto type = find(form.ReaderTable, form.ReaderCount)) return type;
  if (auto type = find(form.FullTable, form.FullCount)) return type;
  return find(form.ExtraTable, form.ExtraCount);
}

int CurrentYear() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now.wYear;
}

IssueRecords RecordsOfAllIssues(const IniFile& settings) {
  IssueRecords all;
  const int year = CurrentYear();
  for (const std::wstring& section : settings.ReadSections()) {
    if (!IsListedIssueSection(section, year)) continue;
    const SectionValues& values = all.sections[section] = SectionValues(settings, section);
    for (const std::wstring& key : values.Keys())
      if (IsRecordKey(key)) all.records.push_back({key, section});
  }
  SortRecords(all.records);
  return all;
}

// Fills entry from one install record; false when the record gives no entry. A record whose
// program has gone is deleted.
bool FillEntry(CatalogueItem& entry, const TForm1& form, const RecordRef& record, const SectionValues& values,
               const SectionValues& main) {
  const IniFile& settings = *form.SettingsFile;
  const std::wstring& name = record.name;
  const std::wstring id = IssueIdOf(record.section);
  const std::wstring dirSection = L"CD" + id;
  entry = CatalogueItem{};
  entry.CanRun = true;
  entry.Name = name;
  entry.InstalledDir = UpperCaseText(dirSection) == UpperCaseText(record.section)
                           ? values.Value(name)
                           : settings.ReadString(dirSection, name, L"");
  entry.TechInfo = IssueLabel(id, main.Value(id));
  const std::vector<std::wstring> fields = SplitList(values.Value(name + L"_"));
  if (fields.empty()) return false;
  const auto field = [&fields](size_t n) { return n <= fields.size() ? fields[n - 1] : std::wstring(); };
  entry.GameName = field(1);
  entry.Uninstall = field(3);
  if (fields.size() > 3) {
    const CdBinding binding = CdBindingOf(field(4), id, form.CdId, form.DiscNumber);
    entry.TechInfo += binding.suffix;
    entry.CanRun = binding.canRun;
  }
  entry.UnInstallName = values.Value(name + L"__");
  entry.RegUninstall = field(2);
  if (id == kFirstIssueId && entry.UnInstallName.empty())
    entry.UnInstallName = RegistryUninstallCommand(entry.RegUninstall);
  // The install type chooses the uninstall method: the command list alone, the uninstaller, or
  // the folder deleted.
  if (IsCdRunRecord(fields, CatalogueType(form, name, id))) {
    entry.InstallType = kRunsFromCd;
    entry.TypeParam = ProgramFileOf(entry);
  } else {
    entry.InstallType = entry.UnInstallName.empty() ? kUnpackToChosenDir : kUninstallEntry;
  }
  if (entry.InstalledDir.empty() || !FileExists(ProgramFileOf(entry))) {
    // The program has gone: so has the record.
    for (const wchar_t* suffix : {L"", L"_", L"__"}) settings.DeleteKey(record.section, name + suffix);
    return false;
  }
  entry.CanUninstall = true;
  entry.NotInstalled = false;
  return true;
}

}  // namespace

void TForm1::SetInstalledPage() {
  SetStart();
  CurrentPage = kInstalledPage;
  HideLabels();
  TextLabel.SetCaption(L"");
  FillList();
  FocusZone = 1;
  Image1.Hide();

  const IssueRecords all = RecordsOfAllIssues(*SettingsFile);
  const SectionValues main(*SettingsFile, L"Main");
  for (int32_t n = 1; n <= InstalledCount; ++n) Entry(InstalledItems, n).Name.clear();
  int32_t fill = 1;
  const size_t examined = std::min(all.records.size(), static_cast<size_t>(kInstalledRoom));
  for (size_t n = 0; n < examined; ++n) {
    const RecordRef& record = all.records[n];
    if (FillEntry(Entry(InstalledItems, fill), *this, record, all.sections.at(record.section), main)) ++fill;
  }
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
