#pragma once
// TRAR under Wine: an archive of the corpus unpacked into a scratch folder, with every event
// written down in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rar_codes.h"
#include "install/rar_arc.h"
#include "platform/files.h"
#include "scratch.h"

namespace zarvo::testing {

inline std::wstring Corpus(const std::wstring& relative) {
  std::wstring path = std::wstring(L"" ZARVO_ARCHIVE_CORPUS L"/") + relative;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

// A symbolic link at link to target (relative to the link's folder). Under Wine, whose
// CreateSymbolicLinkW makes nothing, the host's ln makes it. False when neither made it within
// half a minute.
inline bool MakeLink(const std::wstring& link, const std::wstring& target, bool folder) {
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (unixName != nullptr) {
    const char* path = unixName(link.c_str());
    std::wstring command = L"/bin/ln -s " + target + L" ";
    for (const char* p = path; *p != '\0'; ++p) command += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(L"Z:\\bin\\ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
      WaitForSingleObject(process.hProcess, 10000);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
  } else {
    CreateSymbolicLinkW(link.c_str(), target.c_str(), folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
  }
  // Wine signals a host program's end before it has run: look for the link until it is there. On
  // a loaded machine ln may take seconds to start; half a minute leaves no doubt. Wine marks folder
  // links as reparse points, file links not.
  for (int i = 0; i < 1500; ++i) {
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (!folder || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0))
      return true;
    Sleep(20);
  }
  return false;
}

inline std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class TrarTest : public ::testing::Test {
 protected:
  TrarTest() {
    rar.TargetDir = scratch.Path() + L"T";
    CreateDirectoryW(rar.TargetDir.c_str(), nullptr);
    rar.OnError = [this](int code) {
      errors.push_back(code);
      events.push_back(L"error " + std::to_wstring(code));
    };
    rar.OnListFile = [this](const RARHeaderData& h) { events.push_back(std::wstring(L"list ") + h.FileName); };
    rar.OnExtracting = [this](const RARHeaderData& h) { events.push_back(std::wstring(L"extracting ") + h.FileName); };
    rar.OnExtract = [this](const RARHeaderData& h, bool ok) {
      events.push_back(std::wstring(L"extract ") + h.FileName + (ok ? L" ok" : L" failed"));
    };
  }
  void Use(const std::string& corpusFile) { rar.ArchiveName = Corpus(Widen(corpusFile)); }
  // Text of a file below the target folder, or "(none)".
  std::string Unpacked(const std::wstring& relative) const {
    const std::wstring path = rar.TargetDir + L"\\" + relative;
    return FileExists(path) ? ReadWholeFile(path) : "(none)";
  }

  ScratchFolder scratch;
  TRAR rar;
  std::vector<int> errors;
  std::vector<std::wstring> events;
};

}  // namespace zarvo::testing
