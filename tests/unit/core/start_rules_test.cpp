/*
 * Checks two decisions taken from the program's own path: whether it may start, and which drive
 * holds the CD. File lookups go through a callback, so a set of path strings stands in for the
 * disk.
 */
#include "core/start_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvo {
namespace {

TEST(MayStart, ArgumentAOrDriveC) {
  // Both comparisons are exact: a lower-case "a" or "c:" does not count, and neither does "AB".
  const struct {
    std::vector<std::wstring> args;
    const wchar_t* path;
    bool starts;
  } cases[] = {
      {{L"A"}, L"F:\\ZARVO.EXE", true},
      {{L"a"}, L"D:\\ZARVO.EXE", false},
      {{}, L"D:\\ZARVO.EXE", false},
      {{}, L"C:\\ZARVO\\ZARVO.EXE", true},
      {{L"T"}, L"C:\\ZARVO.EXE", true},
      {{}, L"c:\\ZARVO.EXE", false},
      {{L"AB"}, L"E:\\ZARVO.EXE", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MayStart(c.args, c.path), c.starts) << c.path;
}

// The set compares letter for letter, so test paths must be spelled just as LocateCdDrive builds
// them.
std::optional<std::wstring> Locate(const wchar_t* program, std::set<std::wstring> files) {
  return LocateCdDrive(program, [&](const std::wstring& f) { return files.count(f) > 0; });
}

TEST(LocateCdDrive, OtherDriveThanCIsTakenUntested) {
  EXPECT_EQ(Locate(L"F:\\ZARVO.EXE", {}), L"F:");
}

TEST(LocateCdDrive, FromDriveCSearchesDToZForBothFiles) {
  const std::set<std::wstring> cdInEAndG = {
      L"D:\\ZARVO.EXE",  // a data CD without the catalogue
      L"E:\\ZARVO.EXE", L"E:\\Zarvo\\ZARVO95.ini", L"G:\\ZARVO.EXE", L"G:\\Zarvo\\ZARVO95.ini"};
  // D: has one of the two files and is passed over; E: and G: both qualify, and the earlier letter
  // wins.
  EXPECT_EQ(Locate(L"C:\\MENU\\ZARVO.EXE", cdInEAndG), L"E:");
  EXPECT_EQ(Locate(L"C:\\ZARVO.EXE", {L"Z:\\ZARVO.EXE", L"Z:\\Zarvo\\ZARVO95.ini"}), L"Z:");
  EXPECT_EQ(Locate(L"C:\\ZARVO.EXE", {L"D:\\Zarvo\\ZARVO95.ini"}), std::nullopt);
}

TEST(LocateCdDrive, NeverTriesAToC) {
  std::set<std::wstring> asked;
  LocateCdDrive(L"C:\\ZARVO.EXE", [&](const std::wstring& f) {
    asked.insert(f.substr(0, 2));
    return false;
  });
  // Every lookup fails, so the search runs to its end: 26 letters less A, B and C.
  EXPECT_EQ(asked.size(), 23u);
  for (const wchar_t* drive : {L"A:", L"B:", L"C:"}) EXPECT_EQ(asked.count(drive), 0u);
}

}  // namespace
}  // namespace zarvo
