// Every crafted archive through TRAR::ExtractFiles under Wine: the errors reported, the result,
// and what exists afterwards inside and outside the target folder.
#include <vector>

#include "trar_fixture.h"

namespace zarvo::testing {
namespace {

struct CorpusCase {
  const char* name;  // the corpus file without "_4.rar" / "_5.rar"
  std::vector<int> errors;
  std::vector<const wchar_t*> present;  // below the target, "=" text when it matters
  std::vector<const wchar_t*> absent;   // below the scratch folder (the target is "T\")
};

const CorpusCase kCases[] = {
    {"plain", {}, {L"A.TXT=first file\r\n", L"SUB\\B.BIN", L"C.TXT", L"EMPTY.DAT="}, {}},
    {"traversal",
     {16, 16, 16},
     {L"ok.txt=kept"},
     {L"up_slash.txt", L"up_backslash.txt", L"up_deep.txt", L"T\\up_deep.txt"}},
    {"absolute", {16, 16, 16, 16, 16, 16}, {L"ok.txt=kept"}, {L"T\\abs_slash.txt", L"T\\drive.txt", L"T\\unc.txt"}},
    {"devices", {16, 16, 16, 16}, {L"ok.txt=kept"}, {L"T\\dots.txt", L"dots.txt"}},
    {"links", {16, 16}, {L"ok.txt=kept"}, {L"T\\LINK", L"T\\HARD", L"outside.txt"}},
    // A damaged entry is reported and removed; the walk goes on with the next one.
    {"damaged_stored", {12}, {L"A.TXT", L"C.TXT"}, {L"T\\SUB\\B.BIN"}},
    {"encrypted", {22}, {L"A.TXT"}, {L"T\\SECRET.TXT", L"T\\C.TXT"}},
    {"volume", {15}, {}, {L"T\\A.TXT"}},
    {"cut_at_0", {18}, {}, {L"T\\A.TXT"}},
    {"cut_at_1", {18}, {L"A.TXT"}, {L"T\\SUB\\B.BIN"}},
    {"cut_at_3", {18}, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
    {"cut_in_header", {18}, {L"A.TXT"}, {L"T\\SUB\\B.BIN"}},
    // The entry cut short is not left looking complete, and nothing behind it is reached.
    {"cut_in_data", {18}, {L"A.TXT"}, {L"T\\SUB\\B.BIN", L"T\\C.TXT"}},
    {"large", {}, {L"BIG.BIN", L"AFTER.TXT=after the big one"}, {}},
    {"large_damaged", {12}, {L"AFTER.TXT"}, {L"T\\BIG.BIN", L"T\\BIG.BIN.unpacking"}},
    {"large_cut", {18}, {}, {L"T\\BIG.BIN", L"T\\AFTER.TXT"}},
    {"sfx_1", {}, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
    {"sfx_70001", {}, {L"A.TXT", L"SUB\\B.BIN", L"C.TXT"}, {}},
};

void PrintTo(const CorpusCase& c, std::ostream* out) { *out << c.name; }

class CorpusTest : public TrarTest, public ::testing::WithParamInterface<std::tuple<CorpusCase, int>> {};

TEST_P(CorpusTest, ExtractGivesItsErrorsAndFiles) {
  const auto& [c, version] = GetParam();
  Use("crafted/" + std::string(c.name) + "_" + std::to_string(version) + ".rar");
  const bool result = rar.ExtractFiles();
  EXPECT_EQ(errors, c.errors);
  EXPECT_EQ(result, c.errors.empty());
  EXPECT_EQ(rar.WalkError != 0, c.errors.size() == 1 && c.errors[0] != 12 && c.errors[0] != 16);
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

INSTANTIATE_TEST_SUITE_P(Archives, CorpusTest, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(4, 5)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zarvo::testing
