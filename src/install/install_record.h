#pragma once
// The install record of an item: in section "CD" + issue identifier of the settings file, the key
// Name holds the folder, Name + "_" the program, uninstall key, uninstall instructions and CD
// number, Name + "__" the uninstall command. The menus of later issues list and uninstall items
// from these records, so their form must stay exactly as it is.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace zarvo {

struct CatalogueItem;

class InstallRecords {
 public:
  // oldRootPath and oldWindowsPath: the settings files of older menus (C:\zarvo.ini and
  // C:\WINDOWS\zarvo.ini), read when the current file has no record; never written.
  InstallRecords(const IniFile& settings, const std::wstring& cdId, std::wstring oldRootPath,
                 std::wstring oldWindowsPath, std::function<bool(const std::wstring&)> fileExists);

  const std::wstring& Section() const { return section_; }

  // The recorded folder of the item with this name on this issue, or empty.
  std::wstring RecordedDir(const std::wstring& name) const;
  void WriteDir(const std::wstring& name, const std::wstring& dir) const;
  // The three keys of an item found installed; the command key only when there is a command.
  void Write(const std::wstring& name, const std::wstring& dir, const std::wstring& details,
             const std::wstring& uninstallCommand) const;
  void Delete(const std::wstring& name) const;

  // Reads the section in one call. From then on RecordedDir answers from what was read,
  // and Delete passes over the keys that are not there; a name written or deleted since is asked
  // of the file again, and each older settings file is looked for once. For a run of detections
  // that nothing else writes meanwhile (one page switch): every profile call reads the file anew
  // and costs more than repainting a label.
  void ReadSectionAhead();

 private:
  enum class Known { Absent, Present, Unknown };
  // What the section read ahead says about a key: Present with its value as ReadString gives it,
  // Absent, or Unknown where only the file can tell.
  Known Lookup(const std::wstring& key, std::wstring& value) const;
  void Changed(const std::wstring& key) const;
  // Whether the older settings file at path is there: looked for once in a read-ahead run (each
  // file costs a folder search under Wine when it is missing), else at every call.
  bool OlderFileThere(const std::wstring& path) const;

  const IniFile& settings_;
  std::wstring section_;
  std::wstring oldRootPath_;
  std::wstring oldWindowsPath_;
  std::function<bool(const std::wstring&)> fileExists_;
  struct SectionCopy {
    std::vector<std::pair<std::wstring, std::wstring>> keys;
    std::vector<std::wstring> changed;
    std::map<std::wstring, bool> olderFiles;  // by path: whether it was there
  };
  mutable std::optional<SectionCopy> ahead_;
};

// The Name + "_" value: program, RegUninstall, Uninstall and the CD number, joined by commas. The
// number is written only when the item needs its own CD (10 and above) unless always is set.
std::wstring RecordDetails(const CatalogueItem& item, const std::wstring& program, const std::wstring& regUninstall,
                           bool alwaysWriteCd);

}  // namespace zarvo
