#pragma once
// Writes the traces that installers leave, at paths written with folder tokens: {W} the Windows
// folder, {G} a games folder, {C} the CD's item folders, {P} the Start menu's Programs folder,
// {D} the desktop, {O} a folder for the older settings files.
#include <windows.h>

#include <map>
#include <string>

namespace zarvo::testing {

class Traces {
 public:
  explicit Traces(std::map<std::wstring, std::wstring> tokens) : tokens_(std::move(tokens)) {}

  std::wstring Expand(const std::wstring& text) const;

  void File(const std::wstring& path, const std::string& content = "x") const;
  void UninstallEntry(const std::wstring& regUninstall, const std::wstring& command) const;
  void RegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& value) const;
  // A shell link to target, created through IShellLinkW and saved through IPersistFile.
  void Shortcut(const std::wstring& link, const std::wstring& target) const;
  void IniValue(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                const std::wstring& value) const;

 private:
  std::map<std::wstring, std::wstring> tokens_;
};

// Every key and value of one section of an INI file, as the file holds them.
std::map<std::wstring, std::wstring> SectionOf(const std::wstring& file, const std::wstring& section);

}  // namespace zarvo::testing
