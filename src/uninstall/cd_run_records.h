#pragma once
// Which install records are of items that run from the CD. Such an item records the folder of its
// test file (the Windows folder, a system or user folder), which it never installed: uninstalling
// it runs its command list and never offers that folder for deletion.
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// fields: the record's Name + "_" value split at its commas. catalogueType: the install type of
// the item of that name in the catalogue of the CD in the drive, when the record is of that issue
// and the catalogue has it. An item run from the CD writes its CD number always and no uninstall
// key; other items write the number only from 10 on. A number from 10 on with no uninstall key
// fits both: the catalogue decides, and without it the record counts as one of an item run from
// the CD, as deleting a folder on a guess could take the reader's own files.
bool IsCdRunRecord(const std::vector<std::wstring>& fields, std::optional<int> catalogueType);

}  // namespace zarvo
