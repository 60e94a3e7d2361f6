// The three ways the menu starts something: a program it waits for, a program it leaves running,
// and a document the shell opens. Each gives the screen back first.
#include "browser/zarvo_f.h"
#include "core/command_line.h"
#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/process.h"

namespace zarvo {
namespace {

// The program of a command line, in its own folder to work in.
StartedProcess Start(const CommandParts& parts, int show, Follow follow) {
  const std::wstring folder = FolderPart(parts.program);
  return StartProgram(parts, folder.empty() ? L"C:\\" : folder, show, follow);
}

HCURSOR Hourglass() { return LoadCursorW(nullptr, IDC_WAIT); }

}  // namespace

bool TForm1::WaitExec(const std::wstring& command, int show) {
  if (command.empty()) return false;
  MinimalizeScreen();
  App().SetCursor(Hourglass());
  const CommandParts parts = SplitCommand(command, FileExists);
  const StartedProcess process = Start(parts, show, Follow::WithChildren);
  // Where a setup program's own work runs: beside it, on the CD, in the temporary and the Windows
  // folder. What it leaves running elsewhere as it ends is the game it installed.
  if (process.Started())
    process.WaitWithMessages({FolderPart(parts.program), CdDrive.empty() ? L"" : CdDrive + L"\\", TempDir, WindowsDir});
  App().SetCursor(nullptr);
  return process.Started();
}

bool TForm1::NormalExec(const std::wstring& command, int show) {
  if (command.empty()) return false;
  MinimalizeScreen();
  const bool started = Start(SplitCommand(command, FileExists), show, Follow::ProgramOnly).Started();
  if (UpperCase(command).find(L".HTM") != std::wstring::npos) ShellExec(command, show);
  return started;
}

bool TForm1::ShellExec(const std::wstring& document, int show) {
  MinimalizeScreen();
  const DocumentParts parts = SplitDocumentPath(document);
  if (UpperCase(document).find(L".PDF") != std::wstring::npos && !ClassesKeyExists(L"\\.pdf"))
    WaitExec(CdDrive + L"\\Shareware\\Acrobat Reader\\ar40eng.exe", SW_SHOWNORMAL);
  return ShellVerb(Handle(), L"OPEN", parts.file, parts.parameters, L"", show);
}

}  // namespace zarvo
