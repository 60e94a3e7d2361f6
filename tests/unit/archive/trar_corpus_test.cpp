// Every crafted archive through TRAR::ExtractFiles under Wine: the errors reported, the result,
// and what exists afterwards inside and outside the target folder.
#include <vector>

#include "trar_fixture.h"

namespace zarvo::testing {
namespace {

struct CorpusCase {
  const char* name;  // the corpus file without "_4.rar" / "_5.rar"
  int version;       // 4 or 5, or 0 for both
  std::vector<int> errors;
  bool incomplete;                      // the walk ended before the archive's end
  std::vector<const wchar_t*> present;  // below the target, "=" text when it matters
  std::vector<const wchar_t*> absent;   // below the scratch folder (the target is "T\")
};

// On Windows the library itself turns ":" in names into "_": drive and stream prefixes arrive as
// harmless names inside the target. What can still leave it is refused.
const CorpusCase kCases[] = {
    {"plain", 0, {}, false, {L"A.TXT=first file\r\n", L"SUB\\B.BIN", L"C.TXT", L"EMPTY.DAT="}, {}},
    {"traversal",
     0,
     {16, 16, 16},
     false,
     {L"ok.txt=kept"},
     {L"up_slash.txt", L"up_backslash.txt", L"up_deep.txt", L"T\\up_deep.txt"}},
    {"absolute",
     0,
     {16, 16, 16, 16},
     false,
     {L"ok.txt=kept", L"C_\\drive.txt", L"C_drive_relative.txt"},
     {L"T\\abs_slash.txt", L"T\\unc.txt", L"T\\server"}},
    // Device names ("NUL", "con.txt") name the device in any folder: there is nothing to look for.
    {"devices", 0, {16, 16, 16}, false, {L"ok.txt=kept", L"ok.txt_stream"}, {L"T\\dots.txt", L"dots.txt"}},
    {"links", 0, {16, 16}, false, {L"ok.txt=kept"}, {L"T\\LINK", L"T\\HARD", L"outside.txt"}},
    // A damaged entry is reported and removed; the walk goes on with the next one.
    {"damaged_stored", 0, {12}, false, {L"A.TXT", L"C.TXT"}, {L"T\\SUB\\B.BIN"}},
    {"wrong_size", 0, {12}, false, {L"C.TXT"}, {L"T\\SHORT.TXT"}},
    // No password: the walk ends there.
    {"encrypted", 0, {22}, true, {L"A.TXT"}, {L"T\\SECRET.TXT", L"T\\C.TXT"}},
    {"volume", 0, {}, false, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
    {"cut_at_0", 0, {18}, true, {}, {L"T\\A.TXT"}},
    // RAR 1.5 and 2.x wrote no end block: a RAR 4 archive that ends behind a whole entry is
    // complete. A RAR 5 one without its end block was cut short.
    {"cut_at_1", 4, {}, false, {L"A.TXT"}, {L"T\\SUB\\B.BIN"}},
    {"cut_at_1", 5, {18}, true, {L"A.TXT"}, {L"T\\SUB\\B.BIN"}},
    {"cut_at_3", 5, {18}, true, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
    {"cut_in_header", 0, {18}, true, {L"A.TXT"}, {L"T\\SUB\\B.BIN"}},
    // The entry cut short is reported damaged and removed, and the archive as cut short.
    {"cut_in_data", 0, {12, 18}, true, {L"A.TXT"}, {L"T\\SUB\\B.BIN", L"T\\C.TXT"}},
    {"large", 0, {}, false, {L"BIG.BIN", L"AFTER.TXT=after the big one"}, {}},
    {"large_damaged", 0, {12}, false, {L"AFTER.TXT"}, {L"T\\BIG.BIN", L"T\\BIG.BIN.unpacking"}},
    {"large_cut", 0, {12, 18}, true, {}, {L"T\\BIG.BIN", L"T\\BIG.BIN.unpacking", L"T\\AFTER.TXT"}},
    {"sfx_4097", 0, {}, false, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
    {"sfx_70001", 0, {}, false, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
    {"sfx_false_signature", 0, {12}, true, {}, {L"T\\A.TXT"}},
};

void PrintTo(const CorpusCase& c, std::ostream* out) { *out << c.name; }

class CorpusTest : public TrarTest, public ::testing::WithParamInterface<std::tuple<CorpusCase, int>> {};

TEST_P(CorpusTest, ExtractGivesItsErrorsAndFiles) {
  const auto& [c, version] = GetParam();
  Use("crafted/" + std::string(c.name) + "_" + std::to_string(version) + ".rar");
  const bool result = rar.ExtractFiles();
  EXPECT_EQ(errors, c.errors);
  EXPECT_EQ(result, c.errors.empty());
  EXPECT_EQ(rar.WalkError != 0, c.incomplete);
  for (const std::wstring expected : c.present) {
    const size_t equals = expected.find(L'=');
    const std::wstring name = expected.substr(0, equals);
    const std::string text = Unpacked(name);
    EXPECT_NE(text, "(none)") << std::string(name.begin(), name.end());
    if (equals != std::wstring::npos) {
      EXPECT_EQ(Widen(text), expected.substr(equals + 1));
    }
  }
  for (const std::wstring name : c.absent)
    EXPECT_EQ(GetFileAttributesW((scratch.Path() + name).c_str()), INVALID_FILE_ATTRIBUTES)
        << std::string(name.begin(), name.end());
}

// Each case in the forms it holds for.
std::vector<std::tuple<CorpusCase, int>> Forms() {
  std::vector<std::tuple<CorpusCase, int>> forms;
  for (const CorpusCase& c : kCases)
    for (const int version : {4, 5})
      if (c.version == 0 || c.version == version) forms.emplace_back(c, version);
  return forms;
}

INSTANTIATE_TEST_SUITE_P(Archives, CorpusTest, ::testing::ValuesIn(Forms()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
});

}  // namespace
}  // namespace zarvo::testing
