/*
 * Turns tokenised paths into real ones and plants files, registry values, shell links and INI
 * entries there, so that detection meets what an installer would have left. The writers expand
 * paths and values themselves, so callers pass raw table text; registry keys and names, and INI
 * sections and keys, are taken literally. Missing parent folders are created on the way. SectionOf
 * goes the other direction and reads a section back for comparison.
 */
#include "traces.h"

#include <objbase.h>
#include <shlobj.h>

#include <stdexcept>

#include "platform/registry.h"

namespace zarvo::testing {
namespace {

// Creates all missing levels above the last backslash; the path must contain one.
void CreateFolderOf(const std::wstring& path) {
  SHCreateDirectoryExW(nullptr, path.substr(0, path.rfind(L'\\')).c_str(), nullptr);
}

}  // namespace

std::wstring Traces::Expand(const std::wstring& text) const {
  std::wstring result = text;
  for (const auto& [token, value] : tokens_) {
    // The search resumes behind the inserted value, so a value that contained its own token could
    // not loop for ever.
    for (size_t at = result.find(token); at != std::wstring::npos; at = result.find(token, at + value.size()))
      result.replace(at, token.size(), value);
  }
  return result;
}

void Traces::File(const std::wstring& path, const std::string& content) const {
  const std::wstring full = Expand(path);
  CreateFolderOf(full);
  const HANDLE file = CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write a trace file");
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
}

void Traces::UninstallEntry(const std::wstring& regUninstall, const std::wstring& command) const {
  RegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + regUninstall,
                L"UninstallString", command);
}

void Traces::RegistryValue(HKEY root, const std::wstring& key, const std::wstring& name,
                           const std::wstring& value) const {
  if (!RegKey::Create(root, key).WriteString(name, Expand(value)))
    throw std::runtime_error("cannot write a registry trace");
}

void Traces::Shortcut(const std::wstring& link, const std::wstring& target) const {
  const std::wstring linkPath = Expand(link);
  CreateFolderOf(linkPath);
  // Only a successful call may be balanced by CoUninitialize below; a thread already set up in
  // another mode fails here and is left alone.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* shellLink = nullptr;
  IPersistFile* file = nullptr;
  // Each step runs only if the one before succeeded, so a null interface is never used. The throw
  // waits until everything is released.
  bool saved = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                          reinterpret_cast<void**>(&shellLink)));
  saved = saved && SUCCEEDED(shellLink->SetPath(Expand(target).c_str()));
  saved = saved && SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
  saved = saved && SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
  if (file) file->Release();
  if (shellLink) shellLink->Release();
  if (SUCCEEDED(com)) CoUninitialize();
  if (!saved) throw std::runtime_error("cannot save a shortcut");
}

void Traces::IniValue(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                      const std::wstring& value) const {
  const std::wstring path = Expand(file);
  CreateFolderOf(path);
  WritePrivateProfileStringW(section.c_str(), key.c_str(), Expand(value).c_str(), path.c_str());
}

std::map<std::wstring, std::wstring> SectionOf(const std::wstring& file, const std::wstring& section) {
  std::wstring buffer(32767, L'\0');
  const DWORD length = GetPrivateProfileSectionW(section.c_str(), buffer.data(),
                                                 static_cast<DWORD>(buffer.size()), file.c_str());
  std::map<std::wstring, std::wstring> values;
  // The buffer holds lines that each end in a null: after "Game=X", six characters long, the next
  // starts at 7.
  for (size_t start = 0; start < length;) {
    const std::wstring line(buffer.c_str() + start);
    const size_t equals = line.find(L'=');
    // Splits at the first equals sign, so later ones stay in the value.
    values[line.substr(0, equals)] = equals == std::wstring::npos ? L"" : line.substr(equals + 1);
    start += line.size() + 1;
  }
  return values;
}

}  // namespace zarvo::testing
