/*
 * Checks which folders are refused as a whole. The function gets the text as given, the resolved
 * forms of the same folder and the guarded list, and one bad form is enough to refuse.
 */
#include "uninstall/tree_guards.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

using Forms = std::vector<std::wstring>;

// A folder is refused when it equals a guarded one or holds one, but not when it lies below one.
// Names compare as whole parts: DOC is not a parent of DOCUMENTS. With no forms known the answer
// is refusal, so a failed lookup never permits a folder.
TEST(IsRefusedFolder, DrivesAndGuardedFoldersInAnyForm) {
  const Forms guarded = {L"C:\\PROGRAM FILES", L"C:\\WINDOWS", L"C:\\USERS\\ANNA\\DOCUMENTS"};
  const struct {
    const char* label;
    const wchar_t* given;
    Forms forms;
    bool refused;
  } cases[] = {
      {"ItemFolder", L"C:\\GAMES\\RALLY\\", {L"C:\\GAMES\\RALLY"}, false},
      {"ShortGivenText", L"C:\\", {L"C:\\"}, true},
      {"RelativeShortText", L"ABC", {L"C:\\WORK\\ABC"}, true},
      {"DriveWrittenLong", L"C:\\\\\\", {L"C:\\"}, true},
      {"ShareRoot", L"\\\\server\\share\\", {L"\\\\SERVER\\SHARE"}, true},
      {"GuardedAsNamed", L"C:\\WINDOWS\\..\\WINDOWS\\", {L"C:\\WINDOWS"}, true},
      {"GuardedWhereItLies", L"C:\\LINKS\\WIN\\", {L"C:\\LINKS\\WIN", L"C:\\WINDOWS"}, true},
      {"LinkToDrive", L"C:\\LINKS\\ALL\\", {L"C:\\LINKS\\ALL", L"Z:\\"}, true},
      {"BelowGuarded", L"C:\\WINDOWS\\TEMP\\", {L"C:\\WINDOWS\\TEMP"}, false},
      {"HoldsGuarded", L"C:\\USERS\\", {L"C:\\USERS"}, true},
      {"HoldsGuardedWhereItLies", L"C:\\LINKS\\ANNA\\", {L"C:\\LINKS\\ANNA", L"C:\\USERS\\ANNA"}, true},
      {"NameBeginsLikeGuarded", L"C:\\USERS\\ANNA\\DOC\\", {L"C:\\USERS\\ANNA\\DOC"}, false},
      {"SiblingOfGuarded", L"C:\\USERS\\ANNA\\GAMES\\", {L"C:\\USERS\\ANNA\\GAMES"}, false},
      {"UnknownForms", L"C:\\GAMES\\", {}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRefusedFolder(c.given, c.forms, guarded), c.refused) << c.label;
}

}  // namespace
}  // namespace zarvo
