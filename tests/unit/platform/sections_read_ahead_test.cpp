#include "platform/sections_read_ahead.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "scratch.h"

namespace zarvo {
namespace {

const char kCatalogue[] =
    "[Main]\r\nDemos=2\r\n[Demo1]\r\nName=Rally\r\nName=second of a repeated key\r\n[Empty]\r\n"
    "[demo1]\r\nName=a later section of the same name\r\n[Demo2]\r\nName=\"Quoted\"\r\n";

// Every section read ahead is what a read of the file gives, and answers one read: the next read
// of it, and every read after a write, go to the file again.
TEST(SectionsReadAhead, EachSectionAnswersItsNextReadAsTheFileWould) {
  testing::ScratchFolder dir;
  const std::wstring path = dir.WriteFile(L"CAT.INI", kCatalogue);
  // Asked for under another spelling, as the menu asks for its catalogue.
  SectionsReadAhead ahead(dir.Path() + L"cat.ini", 10);
  const auto read = ahead.Take();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->spelt, path) << "the name as the folder spells it";
  const AnsiIniSections& sections = read->sections;
  const AnsiIniFile file(path, 1252);
  ASSERT_EQ(sections.size(), 4u) << "the later [demo1] reads as the first one";
  for (const auto& [name, values] : sections) EXPECT_EQ(values, file.ReadSection(DecodeCodePage(name, 1252))) << name;
  const AnsiIniSections first = SectionsReadAhead(path, 2).Take().value().sections;
  ASSERT_EQ(first.size(), 2u) << "no more than asked for";
  EXPECT_EQ(first[1].first, "Demo1");

  // Answering the reads of another file, which says otherwise, shows who answered.
  AnsiIniFile answered(dir.WriteFile(L"OTHER.INI", "[Main]\r\nDemos=5\r\n[Demo1]\r\nName=Other\r\n"
                                                   "[Demo2]\r\nName=Other\r\n"),
                       1252);
  answered.AnswerNextReadsFrom(sections);
  EXPECT_EQ(answered.ReadString(L"Main", L"Demos", L""), L"5") << "a single key is read from the file";
  EXPECT_EQ(answered.ReadSection(L"MAIN").Find("Demos"), "2");
  EXPECT_EQ(answered.ReadSection(L"Main").Find("Demos"), "5");
  EXPECT_EQ(answered.ReadSection(L"Demo1").Find("Name"), "Rally");
  answered.WriteString(L"Elsewhere", L"Size", L"1");
  EXPECT_EQ(answered.ReadSection(L"Demo2").Find("Name"), "Other") << "after a write";
  answered.AnswerNextReadsFrom(sections);
  answered.AnswerNextReadsFrom({});
  EXPECT_EQ(answered.ReadSection(L"Demo1").Find("Name"), "Other") << "after the answers were taken back";
}

// What a reading gives is never older than the file when it is taken.
TEST(SectionsReadAhead, AFileChangedOrGoneSinceTheReadingGivesNothingOlder) {
  const struct {
    const char* change;
    bool gone;
  } cases[] = {{"rewritten", false}, {"deleted", true}};
  for (const auto& c : cases) {
    testing::ScratchFolder dir;
    const std::wstring path = dir.WriteFile(L"CAT.INI", kCatalogue);
    SectionsReadAhead ahead(path, 10);
    // Long enough for the thread to have read the file before it changes.
    Sleep(300);
    if (c.gone) {
      ASSERT_TRUE(DeleteFileW(path.c_str()));
    } else {
      dir.WriteFile(L"CAT.INI", "[Main]\r\nDemos=7\r\n");
    }
    const auto read = ahead.Take();
    const bool old = read && !read->sections.empty() && read->sections.front().second.Find("Demos") == "2";
    EXPECT_FALSE(old) << c.change;
  }
  testing::ScratchFolder dir;
  EXPECT_FALSE(SectionsReadAhead(dir.Path() + L"missing.ini", 10).Take().has_value());
}

}  // namespace
}  // namespace zarvo
