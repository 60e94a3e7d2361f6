/*
 * Checks the folder list in two halves: DirectoryLines, which builds the indented lines from a
 * path and its subfolder names as plain data, and the DirectoryListBox widget on a real scratch
 * folder. In the widget, SetDirectory or a double click opens a folder and OnChange tells of it;
 * the fixture records what it hears, so a test can compare the whole sequence of changes.
 */
#include "ui/directory_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "scratch.h"
#include "ui/application.h"
#include "ui/form.h"

namespace zarvo::ui {
namespace {

using Lines = std::vector<std::pair<std::wstring, std::wstring>>;

// Reduces each line to its text and folder, so that whole lists compare as pairs.
Lines Flatten(const std::vector<DirectoryLine>& lines) {
  Lines flat;
  for (const auto& line : lines) flat.emplace_back(line.text, line.folder);
  return flat;
}

TEST(DirectoryLines, AncestorsThenSortedSubfoldersOneLevelDeeper) {
  // Sorting ignores letter case; by character code GAMES would come before b. Each level indents
  // by two spaces.
  EXPECT_EQ(
      Flatten(DirectoryLines(L"C:\\", {L"windows", L"GAMES", L"b"})),
      (Lines{{L"c:\\", L"C:\\"}, {L"  b", L"C:\\b"}, {L"  GAMES", L"C:\\GAMES"}, {L"  windows", L"C:\\windows"}}));
  EXPECT_EQ(Flatten(DirectoryLines(L"C:\\GAMES\\RALLY", {L"DATA"})),
            (Lines{{L"c:\\", L"C:\\"},
                   {L"  GAMES", L"C:\\GAMES"},
                   {L"    RALLY", L"C:\\GAMES\\RALLY"},
                   {L"      DATA", L"C:\\GAMES\\RALLY\\DATA"}}));
}

class DirectoryListTest : public ::testing::Test {
 protected:
  DirectoryListTest() {
    // Reads the folder back from inside the callback, so the list must have switched before it
    // calls OnChange.
    list.OnChange = [this] { changes.push_back(list.Directory()); };
    list.SetBounds(0, 0, 200, 100);
  }

  // The list's line whose text ends with name, or -1.
  int LineOf(const std::wstring& name) const {
    for (int i = 0; i < list.Count(); ++i) {
      const std::wstring text = list.Item(i);
      if (text.size() >= name.size() && text.substr(text.size() - name.size()) == name) return i;
    }
    return -1;
  }

  // Members are built in this order and destroyed in reverse: the form needs the application, and
  // the list needs the form.
  Application app;
  Form form{app};
  DirectoryListBox list{form};
  zarvo::testing::ScratchFolder tree;
  std::vector<std::wstring> changes;
};

TEST_F(DirectoryListTest, OpensFoldersByDoubleClickAndTellsEachChange) {
  CreateDirectoryW((tree.Path() + L"Games").c_str(), nullptr);
  CreateDirectoryW((tree.Path() + L"Games\\Rally").c_str(), nullptr);
  CreateDirectoryW((tree.Path() + L"Hidden").c_str(), nullptr);
  SetFileAttributesW((tree.Path() + L"Hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
  tree.WriteFile(L"NOTES.TXT");
  // The scratch path ends with a backslash, which Directory() leaves off for anything but a root.
  const std::wstring top = tree.Path().substr(0, tree.Path().size() - 1);

  ASSERT_TRUE(list.SetDirectory(tree.Path()));
  EXPECT_EQ(list.Directory(), top);
  // The test relies on the scratch folder being on drive C:, here and for the root opened below.
  EXPECT_EQ(list.Drive(), L'C');
  EXPECT_NE(LineOf(L"Games"), -1);
  EXPECT_EQ(LineOf(L"Hidden"), -1);
  EXPECT_EQ(LineOf(L"NOTES.TXT"), -1);

  // Selecting a line opens nothing and reports nothing; the double click does both, which is why
  // changes ends with three entries.
  list.SetItemIndex(LineOf(L"Games"));
  list.OnDoubleClick();
  EXPECT_EQ(list.Directory(), top + L"\\Games");
  EXPECT_EQ(list.Item(list.ItemIndex()).find(L"Games") != std::wstring::npos, true);

  list.SetItemIndex(0);
  list.OnDoubleClick();
  EXPECT_EQ(list.Directory(), L"C:\\");
  EXPECT_EQ(changes, (std::vector<std::wstring>{top, top + L"\\Games", L"C:\\"}));
}

TEST_F(DirectoryListTest, WhatCannotBeOpenedChangesNothing) {
  ASSERT_TRUE(list.SetDirectory(L"c:\\"));
  EXPECT_EQ(list.Directory(), L"C:\\");
  const std::wstring file = tree.WriteFile(L"FILE.TXT");
  // A missing folder, a file and a drive; the last relies on the machine having no Q: drive.
  for (const std::wstring& path : {tree.Path() + L"Missing", file, std::wstring(L"Q:\\")})
    EXPECT_FALSE(list.SetDirectory(path)) << path;
  // Opening the folder that is already open succeeds but is no change, so the record below still
  // has its single entry.
  EXPECT_TRUE(list.SetDirectory(L"C:\\"));
  EXPECT_EQ(list.Directory(), L"C:\\");
  EXPECT_EQ(changes, std::vector<std::wstring>{L"C:\\"});
}

}  // namespace
}  // namespace zarvo::ui
