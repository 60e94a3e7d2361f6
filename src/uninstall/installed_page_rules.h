#pragma once
// The decisions of the Installed page that need no window: which sections of the settings file
// are issues to list, the order of their records, the label of an issue and the CD an entry
// needs to run.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/records.h"

namespace zarvo {

// The Installed page holds at most this many entries; the records after them wait for a later visit.
inline constexpr int32_t kInstalledRoom = 48;

// An issue's section ("CD" + month + two year digits) from 1998 up to this year (currentYear, e.g.
// 2026); never "Main". 1997's and earlier hold records of an older kind; two year digits past this
// year would be a century ago. Sections whose year characters are not digits are left out.
bool IsListedIssueSection(const std::wstring& section, int currentYear);

// One install record: the item's name (its key) and the section that holds it. The two stay
// apart, so an item name holding "," or ";" reaches the page intact.
struct RecordRef {
  std::wstring name;
  std::wstring section;
};

// Keys of a section that are install records: those not ending in "_".
bool IsRecordKey(const std::wstring& key);

// Alphabetical by name, then by section, ignoring case as the user's locale compares; equal
// records all stay.
void SortRecords(std::vector<RecordRef>& records);

// The issue identifier of a section: characters 3 to 6 ("CD0198" -> "0198").
std::wstring IssueIdOf(const std::wstring& section);

// "Zarvo 01-98" for identifier "0198"; for an identifier whose month is not 1 to 12, the label
// the settings file keeps for that special issue (storedLabel, possibly empty).
std::wstring IssueLabel(const std::wstring& id, const std::wstring& storedLabel);

// What field 4 of a record (its CD value) adds: the disc suffix of the label ("-2" or empty) and
// whether the entry may run with the CD in the drive (cdId, discNumber).
struct CdBinding {
  std::wstring suffix;
  bool canRun = true;
};
CdBinding CdBindingOf(const std::wstring& cdField, const std::wstring& id, const std::wstring& cdId,
                      uint8_t discNumber);

// The item's program in its folder, arguments cut away: InstalledDir + "\" + the program part of
// GameName (before any ":", then three characters after the last "." when it has a blank).
std::wstring ProgramFileOf(const CatalogueItem& item);

}  // namespace zarvo
