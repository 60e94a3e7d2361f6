/*
 * Works out what the Installed page lists and shows from plain text and numbers, without touching
 * the settings file. Sections are filtered by their year digits, records sorted by name and
 * section, and the identifier cut from a section then feeds the label and the CD check.
 */
#include "uninstall/installed_page_rules.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "core/number_text.h"
#include "core/text_helpers.h"

namespace zarvo {
namespace {

bool TwoDigits(const std::wstring& text, size_t at) {
  return text.size() >= at + 2 && iswdigit(text[at]) && iswdigit(text[at + 1]);
}

int TwoDigitNumber(const std::wstring& text, size_t at) { return (text[at] - L'0') * 10 + (text[at + 1] - L'0'); }

int CompareIgnoringCase(const std::wstring& a, const std::wstring& b) {
  // CompareStringW answers 1, 2 or 3, so taking away CSTR_EQUAL (2) leaves the negative, zero or
  // positive result that the sort tests.
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                        static_cast<int>(b.size())) -
         CSTR_EQUAL;
}

}  // namespace

bool IsListedIssueSection(const std::wstring& section, int currentYear) {
  if (UpperCase(section) == L"MAIN" || !TwoDigits(section, 4)) return false;
  const int year = TwoDigitNumber(section, 4);
  // With currentYear 2026, "98", "99" and "00" to "26" pass, while "27" to "97" do not.
  return year >= 98 || (currentYear >= 2000 && year <= currentYear - 2000);
}

bool IsRecordKey(const std::wstring& key) { return !key.empty() && key.back() != L'_'; }

void SortRecords(std::vector<RecordRef>& records) {
  std::stable_sort(records.begin(), records.end(), [](const RecordRef& a, const RecordRef& b) {
    const int byName = CompareIgnoringCase(a.name, b.name);
    return byName != 0 ? byName < 0 : CompareIgnoringCase(a.section, b.section) < 0;
  });
}

std::wstring IssueIdOf(const std::wstring& section) { return section.size() > 2 ? section.substr(2, 4) : L""; }

std::wstring IssueLabel(const std::wstring& id, const std::wstring& storedLabel) {
  if (TwoDigits(id, 0)) {
    const int month = TwoDigitNumber(id, 0);
    if (month >= 1 && month <= 12) return L"Zarvo " + id.substr(0, 2) + L"-" + id.substr(2, 2);
  }
  return storedLabel;
}

CdBinding CdBindingOf(const std::wstring& cdField, const std::wstring& id, const std::wstring& cdId,
                      uint8_t discNumber) {
  // A CD field that is no number counts as 0 and so gives no suffix and an entry free to run.
  const int cd = ParseIntegerText(cdField).value_or(0);
  if (cd >= 1 && cd <= 9) return {L"-" + std::to_wstring(cd), true};
  if (cd < 10) return {};
  // 12 means disc 2: suffix "-2", runnable only with that disc of the same issue in the drive. 10
  // gives disc 0 and no suffix.
  const int disc = cd - 10;
  return {disc != 0 ? L"-" + std::to_wstring(disc) : L"", id == cdId && discNumber == disc};
}

std::wstring ProgramFileOf(const CatalogueItem& item) {
  return item.InstalledDir + L"\\" + CutAfterExtension(BeforeColon(item.GameName));
}

}  // namespace zarvo
