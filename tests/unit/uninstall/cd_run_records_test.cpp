// Telling the records of items run from the CD from those of items installed into a folder.
#include "uninstall/cd_run_records.h"

#include <gtest/gtest.h>

#include "catalogue/records.h"

namespace zarvo {
namespace {

// A fourth field of "0" or "1" gives true even without a catalogue type. The rows with "11" give
// true for kRunsFromCd and false for kUnpackToChosenDir; with no type known, the HRAD.INI record
// still counts as run from the CD. A missing, empty or non-numeric field gives false.
TEST(CdRunRecords, TheCdNumberAndTheCatalogueTellThem) {
  const struct {
    std::vector<std::wstring> fields;
    std::optional<int> catalogueType;
    bool runsFromCd;
  } cases[] = {
      {{L"HRAD.INI", L"", L"FWHRAD.INI", L"1"}, std::nullopt, true},
      {{L"HRAD.INI", L"", L"", L"0"}, std::nullopt, true},
      {{L"HRAD.INI", L"", L"FWHRAD.INI", L"11"}, kRunsFromCd, true},
      {{L"HRAD.INI", L"", L"FWHRAD.INI", L"11"}, std::nullopt, true},
      {{L"GAME.EXE", L"", L"DG", L"11"}, kUnpackToChosenDir, false},
      {{L"GAME.EXE", L"", L"DG", L""}, std::nullopt, false},
      {{L"GAME.EXE", L"", L"DG"}, std::nullopt, false},
      {{L"GAME.EXE", L"RallyDemo", L"", L"12"}, std::nullopt, false},
      {{L"GAME.EXE", L"", L"", L"x"}, std::nullopt, false},
  };
  // Some records have only three fields, so the message prints a dash instead of reading past the
  // end.
  for (const auto& c : cases)
    EXPECT_EQ(IsCdRunRecord(c.fields, c.catalogueType), c.runsFromCd)
        << c.fields[0] << "," << c.fields[1] << "," << (c.fields.size() > 3 ? c.fields[3] : L"-");
}

}  // namespace
}  // namespace zarvo
