#pragma once
// The batch file that runs an item's DOS installer from the CD and then lets WRITEINI record
// where the installer put the item.
#include <string>
#include <vector>

namespace zarvo {

struct BatchInstall {
  std::wstring cdDrive;       // "E:"
  std::wstring installDir;    // the item's folder on the CD
  std::wstring installName;   // its installer
  std::wstring name;          // the item's name, the key of its install record
  std::wstring afterInstall;  // one more line, or empty
};

// The lines of INSTALL.BAT, without line ends.
std::vector<std::wstring> InstallBatchLines(const BatchInstall& install);

}  // namespace zarvo
