/*
 * Checks three ways of reading settings files: IniFile, AnsiIniFile with a chosen code page, and
 * whole sections read at once. Reads of a single key serve as the reference, so the tests of whole
 * sections compare the two on the same file instead of restating the rules for quotes, spaces and
 * repeated keys. The files are written byte by byte through the scratch folder where the exact
 * text matters, and through WriteString elsewhere. The last test changes a file in several ways
 * between reads to show that no stale section is given.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "scratch.h"

namespace zarvo {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  // Must stay declared before ini, whose initializer asks it for the path; members are initialized
  // in order of declaration.
  testing::ScratchFolder dir;
  IniFile ini{dir.Path() + L"zarvo.ini"};
};

TEST_F(IniFileTest, NamesIgnoreCaseAndMissingKeysGiveDefaults) {
  ini.WriteString(L"Main", L"Language3", L"4");
  EXPECT_EQ(ini.ReadInteger(L"MAIN", L"language3", 10), 4);
  EXPECT_EQ(ini.ReadInteger(L"Main", L"Missing", 10), 10);
  EXPECT_EQ(ini.ReadString(L"Other", L"Language3", L"x"), L"x");
  EXPECT_TRUE(ini.ValueExists(L"main", L"LANGUAGE3"));
  EXPECT_FALSE(ini.ValueExists(L"Main", L"Missing"));
}

TEST_F(IniFileTest, IntegersReadDecimalAndHexAndFallBackOnText) {
  // A is hexadecimal, 0x1F = 31. C is text and D is empty, so both give the fallback of 5.
  dir.WriteFile(L"zarvo.ini", "[Main]\r\nA=0x1F\r\nB=-7\r\nC=seven\r\nD=\r\n");
  EXPECT_EQ(ini.ReadInteger(L"Main", L"A", 0), 31);
  EXPECT_EQ(ini.ReadInteger(L"Main", L"B", 0), -7);
  EXPECT_EQ(ini.ReadInteger(L"Main", L"C", 5), 5);
  EXPECT_EQ(ini.ReadInteger(L"Main", L"D", 5), 5);
}

TEST_F(IniFileTest, BooleansAreWrittenAsZeroAndOne) {
  ini.WriteBool(L"Main", L"FullScreen", true);
  EXPECT_EQ(ini.ReadString(L"Main", L"FullScreen", L""), L"1");
  ini.WriteBool(L"Main", L"FullScreen", false);
  EXPECT_EQ(ini.ReadString(L"Main", L"FullScreen", L""), L"0");
  EXPECT_FALSE(ini.ReadBool(L"Main", L"FullScreen", true));
  // This key was never written, so the default comes back.
  EXPECT_TRUE(ini.ReadBool(L"Main", L"Draggable", true));
}

TEST_F(IniFileTest, LongValuesAreCutAt1023Characters) {
  ini.WriteString(L"Main", L"Long", std::wstring(1500, L'a'));
  // Of 1500 characters 1023 come back, which with a terminator makes 1024.
  EXPECT_EQ(ini.ReadString(L"Main", L"Long", L"").size(), 1023u);
}

TEST_F(IniFileTest, DeletedKeysReadAsMissing) {
  ini.WriteString(L"CD0700", L"QUAKE", L"C:\\QUAKE");
  // The key is deleted under another case than it was written in.
  ini.DeleteKey(L"CD0700", L"quake");
  EXPECT_FALSE(ini.ValueExists(L"CD0700", L"QUAKE"));
}

}  // namespace
}  // namespace zarvo

#include "platform/ansi_ini_file.h"

namespace zarvo {
namespace {

TEST(AnsiIniFile, DecodesTheEditionsCodePageWhateverTheSystemUses) {
  testing::ScratchFolder dir;
  // "Žluťoučký kůň" in code page 1250 and "Çıkış" in code page 1254.
  dir.WriteFile(L"cat.ini",
                "[Demo1]\r\nName=\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n[Demo2]\r\nName=\xC7\xFDk\xFD\xFE\r\n"
                "Empty=\r\nQuoted=\"  a b  \"\r\nCount=0x1E\r\n");
  // The same byte reads differently by code page: 0xFD is "ý" in 1250 and "ı" in 1254, so a read
  // through the wrong page would show.
  AnsiIniFile czech(dir.Path() + L"cat.ini", 1250);
  EXPECT_EQ(czech.ReadString(L"demo1", L"NAME", L""), L"Žluťoučký kůň");
  AnsiIniFile turkish(dir.Path() + L"cat.ini", CodePageForCharset(TURKISH_CHARSET));
  EXPECT_EQ(turkish.ReadString(L"Demo2", L"Name", L""), L"Çıkış");
  // A key that is there with no value gives the empty string; only a missing key gives the
  // default.
  EXPECT_EQ(turkish.ReadString(L"Demo2", L"Empty", L"x"), L"");
  EXPECT_EQ(turkish.ReadString(L"Demo2", L"Missing", L"x"), L"x");
  // The outer quotes go, and the spaces they enclose stay.
  EXPECT_EQ(turkish.ReadString(L"Demo2", L"Quoted", L""), L"  a b  ");
  EXPECT_EQ(turkish.ReadInteger(L"Demo2", L"Count", 0), 30);
  // The system's page must differ from both pages used above, or the test could pass by decoding
  // with the system's own.
  EXPECT_EQ(GetACP(), 1252u) << "the harness runs Wine with the Western code page";
}

// A section read whole answers every key as a read of that key alone does, also where a naive
// parse of its lines would not.
TEST(AnsiIniFile, SectionReadWholeAnswersAsSingleReads) {
  testing::ScratchFolder dir;
  const std::string longValue(1500, 'x');
  std::string many;
  // 400 lines of 21 to 25 bytes, 9780 bytes in all, so that the section is far longer than a few
  // short lines.
  for (int n = 0; n < 400; ++n) many += "Key" + std::to_string(n) + "=value number " + std::to_string(n) + "\r\n";
  // Each odd line is a case where splitting at the first "=" could go wrong: a repeated key,
  // spaces around the sign, paired and unpaired quotes, no sign at all, a value over the length
  // limit, and a second section of the same name at the end.
  dir.WriteFile(L"cat.ini", "[Demo1]\r\nName=\x8Elu\x9Dou\xE8k\xFD\r\nname=second of a repeated key\r\n"
                            "  Spaced  =  around the sign  \r\nQuoted=\"  a b  \"\r\nSingle='x'\r\nHalf=\"x\r\n"
                            "Empty=\r\n;Comment=not a key\r\nNoSign\r\nLong=" + longValue + "\r\n"
                            "[Demo2]\r\n" + many + "[demo1]\r\nName=a later section of the same name\r\n");
  const AnsiIniFile file(dir.Path() + L"cat.ini", 1250);
  const AnsiIniSection demo1 = file.ReadSection(L"DEMO1");
  for (const std::wstring key : {L"Name", L"NAME", L"Spaced", L"Quoted", L"Single", L"Half", L"Empty", L"Long",
                                 L"Missing", L"NoSign"}) {
    // The section is searched by bytes, so the key is encoded first and the value found is decoded
    // with the file's code page.
    const auto value = demo1.Find(EncodeCodePage(key, CP_ACP));
    // The marker keeps a missing key apart from an empty value, which a default of "" would not.
    EXPECT_EQ(value ? file.Decode(*value) : L"<missing>", file.ReadString(L"Demo1", key, L"<missing>"))
        << ::testing::PrintToString(key);
  }
  // A line that starts with ";" is a comment to the section read, though a read of that exact
  // key finds it; no catalogue key starts so.
  EXPECT_FALSE(demo1.Find(";Comment").has_value());
  const AnsiIniSection demo2 = file.ReadSection(L"Demo2");
  // The first and the last key show that the long section was read to its end; the last is also
  // asked for in another case.
  for (const std::wstring key : {L"Key0", L"key399"}) {
    const auto value = demo2.Find(EncodeCodePage(key, CP_ACP));
    ASSERT_TRUE(value.has_value()) << ::testing::PrintToString(key);
    EXPECT_EQ(file.Decode(*value), file.ReadString(L"Demo2", key, L""));
  }
  // A missing section gives an object without keys, not an error.
  EXPECT_FALSE(file.ReadSection(L"Missing").Find("Name").has_value());
}

TEST(CodePageForCharset, EditionCharsets) {
  EXPECT_EQ(CodePageForCharset(238), 1250u);
  EXPECT_EQ(CodePageForCharset(162), 1254u);
  EXPECT_EQ(CodePageForCharset(134), 936u);
  // 1 and 0 both give the Western page.
  EXPECT_EQ(CodePageForCharset(1), 1252u);
  EXPECT_EQ(CodePageForCharset(0), 1252u);
}

TEST_F(IniFileTest, SectionsAndKeysInFileOrder) {
  dir.WriteFile(L"zarvo.ini", "[Main]\r\nA=1\r\n[CD0198]\r\nRally=C:\\RALLY\r\nRally_=R.EXE,,,\r\n[cd0598]\r\n");
  // Section names come back as the file spells them, although the lookups below ignore case.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::wstring>{L"Main", L"CD0198", L"cd0598"}));
  EXPECT_EQ(ini.ReadSectionKeys(L"cd0198"), (std::vector<std::wstring>{L"Rally", L"Rally_"}));
  // An empty section and a missing one look the same here: no keys.
  EXPECT_TRUE(ini.ReadSectionKeys(L"cd0598").empty());
  EXPECT_TRUE(ini.ReadSectionKeys(L"Missing").empty());
}

TEST_F(IniFileTest, LongListsOfNamesAreReadWhole) {
  // The names alone come to 8290 characters, so a list read through a small fixed buffer would
  // lose its end.
  for (int n = 0; n < 600; ++n) ini.WriteString(L"Many", L"Key number " + std::to_wstring(n), L"v");
  const std::vector<std::wstring> keys = ini.ReadSectionKeys(L"Many");
  ASSERT_EQ(keys.size(), 600u);
  // New keys are added after the earlier ones, so the last one written must come last.
  EXPECT_EQ(keys.back(), L"Key number 599");
  EXPECT_EQ(ini.ReadSectionValues(L"Many").size(), 600u);
}

TEST_F(IniFileTest, SectionValuesReadAsReadStringReadsThem) {
  const std::string longValue(1500, 'x');
  // The two command lines hold several quotes each, so a rule that strips too many or too few
  // shows up in the comparison.
  dir.WriteFile(L"zarvo.ini", "[CD0198]\r\nPlain=C:\\RALLY\r\nQuoted=\"C:\\R\\U.EXE\" -f\"C:\\R\\U.LOG\"\r\n"
                              "Twice=\"\"C:\\R\\U.EXE\" -f\"C:\\R\\U.LOG\"\"\r\nSingle='x'\r\nHalf=\"x\r\nEmpty=\r\n"
                              "Long=" + longValue + "\r\n");
  const auto values = ini.ReadSectionValues(L"CD0198");
  // Without this check an empty list would pass, since the loop below would compare nothing.
  ASSERT_EQ(values.size(), 7u);
  for (const auto& [key, value] : values)
    EXPECT_EQ(value, ini.ReadString(L"CD0198", key, L"")) << ::testing::PrintToString(key);
}

TEST_F(IniFileTest, SectionValuesAnswerPlainKeysAsSingleReads) {
  // The key Missing exists only in [Other], so finding it through main would mean reading past the
  // section's end. Twice is repeated in another case, where both readers must pick the same line.
  dir.WriteFile(L"zarvo.ini",
                "[Main]\r\nLanguage3=4\r\nfullscreen=1\r\nScale=0x2\r\nDraggable=no\r\n"
                "Quoted=\"7\"\r\nEmpty=\r\nTwice=1\r\nTWICE=2\r\n[Other]\r\nMissing=3\r\n");
  const IniSectionValues main(ini.ReadSectionValues(L"main"));
  for (const std::wstring key :
       {L"Language3", L"LANGUAGE3", L"FullScreen", L"Scale", L"Draggable", L"Quoted", L"Empty", L"Twice", L"Missing"}) {
    EXPECT_EQ(main.Find(key).value_or(L"<missing>"), ini.ReadString(L"Main", key, L"<missing>"))
        << ::testing::PrintToString(key);
    // Two fallbacks tell a value that was read from a fallback that happens to equal it.
    for (const int fallback : {0, 9})
      EXPECT_EQ(main.ReadInteger(key, fallback), ini.ReadInteger(L"Main", key, fallback));
    for (const bool fallback : {false, true})
      EXPECT_EQ(main.ReadBool(key, fallback), ini.ReadBool(L"Main", key, fallback));
  }
}

// A change that leaves the file's last-write time as it was, as a write soon after the one before
// does where the clock is coarse (two seconds on FAT).
std::function<void()> KeepingTime(const std::wstring& path, std::function<void()> change) {
  // Path and change are captured by value because the returned function runs after this call has
  // ended. ASSERT works inside it because it returns nothing; if the first one fails, the change
  // is not made.
  return [path, change] {
    WIN32_FILE_ATTRIBUTE_DATA before;
    ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &before));
    change();
    // Opened after the change, because the write would otherwise set a new time over the restored
    // one. The right to write attributes is enough for SetFileTime.
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The null arguments leave the creation and access times alone.
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &before.ftLastWriteTime));
    CloseHandle(file);
  };
}

// A section read again gives what the file holds now, whoever changed it and however little.
TEST_F(IniFileTest, SectionValuesFollowEveryChangeOfTheFile) {
  using Values = std::vector<std::pair<std::wstring, std::wstring>>;
  const std::wstring& path = ini.Path();
  dir.WriteFile(L"zarvo.ini", "[Main]\r\nA=1\r\nB=2\r\n");
  // This first read gives the reader a chance to remember the section, so that a remembered copy
  // would show in the cases below.
  ASSERT_EQ(ini.ReadSectionValues(L"Main"), (Values{{L"A", L"1"}, {L"B", L"2"}}));
  // The cases run in order on one file, each from what the one before left: A=3 from the first is
  // still expected in the second and third. They cannot be reordered on their own.
  const struct {
    const char* change;
    std::function<void()> make;
    Values now;
  } cases[] = {
      // The first two leave time and size as they were: only the writer can tell.
      {"a value written",
       KeepingTime(path, [&] { ini.WriteString(L"main", L"A", L"3"); }),
       {{L"A", L"3"}, {L"B", L"2"}}},
      {"a catalogue value written",
       KeepingTime(path, [&] { AnsiIniFile(path, 1252).WriteString(L"Main", L"B", L"4"); }),
       {{L"A", L"3"}, {L"B", L"4"}}},
      {"a key deleted", KeepingTime(path, [&] { ini.DeleteKey(L"Main", L"b"); }), {{L"A", L"3"}}},
      {"rewritten by another program",
       [&] { dir.WriteFile(L"zarvo.ini", "[Main]\r\nA=5\r\nC=6\r\n"); },
       {{L"A", L"5"}, {L"C", L"6"}}},
      {"deleted", [&] { ASSERT_TRUE(DeleteFileW(path.c_str())); }, {}},
      {"created again", [&] { dir.WriteFile(L"zarvo.ini", "[Main]\r\nD=7\r\n"); }, {{L"D", L"7"}}},
  };
  for (const auto& c : cases) {
    c.make();
    // The whole section is compared, so a key left over from an earlier state fails too.
    EXPECT_EQ(ini.ReadSectionValues(L"MAIN"), c.now) << c.change;
  }
}

}  // namespace
}  // namespace zarvo
