#include "install/install_record.h"

#include "catalogue/records.h"
#include "core/text_helpers.h"

namespace zarvo {
namespace {

// Reading a value, the profile functions take away the quotes at both of its ends: an uninstall
// command such as "C:\GAME\UNINST.EXE" -f"C:\GAME\UNINST.LOG" keeps its own under one more pair.
std::wstring KeptWhole(const std::wstring& value) {
  const bool quotedAtBothEnds = value.size() >= 2 && value.front() == L'"' && value.back() == L'"';
  return quotedAtBothEnds ? L"\"" + value + L"\"" : value;
}

}  // namespace

InstallRecords::InstallRecords(const IniFile& settings, const std::wstring& cdId, std::wstring oldRootPath,
                               std::wstring oldWindowsPath, std::function<bool(const std::wstring&)> fileExists)
    : settings_(settings),
      section_(L"CD" + cdId),
      oldRootPath_(std::move(oldRootPath)),
      oldWindowsPath_(std::move(oldWindowsPath)),
      fileExists_(std::move(fileExists)) {}

std::wstring InstallRecords::RecordedDir(const std::wstring& name) const {
  std::wstring dir = settings_.ReadString(section_, name, L"");
  if (!dir.empty() || !fileExists_(oldRootPath_)) return dir;
  dir = IniFile(oldRootPath_).ReadString(section_, name, L"");
  // When the Windows folder is C:\WINDOWS, the older file there is the current one, read above.
  const bool olderIsCurrent = UpperCase(oldWindowsPath_) == UpperCase(settings_.Path());
  if (dir.empty() && !olderIsCurrent && fileExists_(oldWindowsPath_))
    dir = IniFile(oldWindowsPath_).ReadString(section_, name, L"");
  return dir;
}

void InstallRecords::WriteDir(const std::wstring& name, const std::wstring& dir) const {
  settings_.WriteString(section_, name, dir);
}

void InstallRecords::Write(const std::wstring& name, const std::wstring& dir, const std::wstring& details,
                           const std::wstring& uninstallCommand) const {
  settings_.WriteString(section_, name, dir);
  settings_.WriteString(section_, name + L"_", details);
  if (!uninstallCommand.empty()) settings_.WriteString(section_, name + L"__", KeptWhole(uninstallCommand));
}

void InstallRecords::Delete(const std::wstring& name) const {
  for (const wchar_t* suffix : {L"", L"_", L"__"}) settings_.DeleteKey(section_, name + suffix);
}

std::wstring RecordDetails(const CatalogueItem& item, const std::wstring& program, const std::wstring& regUninstall,
                           bool alwaysWriteCd) {
  const std::wstring cd = alwaysWriteCd || item.CD > 9 ? std::to_wstring(item.CD) : std::wstring();
  return program + L"," + regUninstall + L"," + item.Uninstall + L"," + cd;
}

}  // namespace zarvo
