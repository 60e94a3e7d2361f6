/*
 * Lists the batch file's commands in the order they must run.
 */
#include "install_batch.h"

namespace zarvo {

std::vector<std::wstring> InstallBatchLines(const BatchInstall& install) {
  // The drive comes before CD, which does not switch drives; CALL lets control return from an
  // installer that is itself a batch file.
  std::vector<std::wstring> lines{
      L"@ECHO OFF",
      L"REM Created by ZARVO CD Menu",
      install.cdDrive,
      L"CD \"" + install.installDir + L"\"",
      L"CALL \"" + install.installName + L"\"",
      install.cdDrive + L"\\ZARVO\\WRITEINI.EXE \"" + install.name + L"\"",
  };
  if (!install.afterInstall.empty()) lines.push_back(install.afterInstall);
  return lines;
}

}  // namespace zarvo
