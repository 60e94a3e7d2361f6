#include "install/uninstall_dir.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

struct Case {
  const wchar_t* command;
  const wchar_t* dir;
};

TEST(GetUninstallDir, FolderOfTheLogOrProgram) {
  const Case cases[] = {
      {L"", L""},
      // The log after " -f", the cache after " -c": the log's folder.
      {LR"(C:\WINDOWS\UNINST.EXE -f"C:\Games\Bolt\DeIsL1.isu" -c"C:\Games\Bolt\_ISRES.DLL")", LR"(C:\Games\Bolt\)"},
      {LR"(C:\WINDOWS\UNINST.EXE -fC:\Games\Bolt\DeIsL1.isu -cC:\X\_ISRES.DLL)", LR"(C:\Games\Bolt\)"},
      {LR"(C:\WINDOWS\UNINST.EXE -f"C:\Games\Tanks\DeIsL1.isu")", LR"(C:\Games\Tanks\)"},
      // The file that follows the uninstaller's own data file.
      {LR"("C:\WINDOWS\UNINST0.000" "C:\Games\Chef\uninst.log")", LR"(C:\Games\Chef\)"},
      // A quoted program, alone or with arguments: its own folder.
      {LR"("C:\Program Files\Puck\unins000.exe")", LR"(C:\Program Files\Puck\)"},
      {LR"("C:\Program Files\Puck\unins000.exe" /SILENT)", LR"(C:\Program Files\Puck\)"},
      {LR"("C:\Games\Had\UNINST.EXE")", LR"(C:\Games\Had\)"},
      // ... unless it names its log with " -f".
      {LR"("C:\Program Files\U\UNINST.EXE" -f"C:\Games\Bolt\DeIsL1.isu")", LR"(C:\Games\Bolt\)"},
      {LR"(C:\WINDOWS\UNWISE.EXE "C:\Games\Puck\INSTALL.LOG")", LR"(C:\Games\Puck\)"},
      {LR"(C:\Games\Had\UNINST.EXE)", LR"(C:\Games\Had\)"},
      // A log name shorter than the three characters cut from it leaves a shorter folder.
      {LR"(U.EXE -f"C:\A\B\x" -c"y")", LR"(C:\A\)"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetUninstallDir(c.command), c.dir) << c.command;
}

}  // namespace
}  // namespace zarvo
