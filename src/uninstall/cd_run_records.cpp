/*
 * Judges a record by its empty uninstall key and CD number: "3" settles it at once, "12" only
 * fails when the catalogue names another type.
 */
#include "uninstall/cd_run_records.h"

#include "catalogue/records.h"
#include "core/number_text.h"

namespace zarvo {

bool IsCdRunRecord(const std::vector<std::wstring>& fields, std::optional<int> catalogueType) {
  if (fields.size() < 4 || fields[3].empty() || !fields[1].empty()) return false;
  const std::optional<int> cd = ParseIntegerText(fields[3]);
  if (!cd || *cd < 0) return false;
  if (*cd <= 9) return true;
  return !catalogueType || *catalogueType == kRunsFromCd;
}

}  // namespace zarvo
