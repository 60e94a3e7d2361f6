#pragma once
// Every section of a profile file read on a thread of its own while the program does other work:
// under Wine each profile call opens the file anew, and the catalogue's dozens of sections are read
// one call each before the first page can be shown.
#include <future>
#include <optional>
#include <string>

#include "platform/ansi_ini_file.h"
#include "platform/files.h"

namespace zarvo {

class SectionsReadAhead {
 public:
  // Starts reading the first sections of the file, at most most of them, at once, under the name as
  // the disk spells it. A reading nobody took is waited for when the object goes.
  SectionsReadAhead(std::wstring path, size_t most);

  struct Reading {
    std::wstring spelt;  // the path as the disk spells it, to be opened under
    AnsiIniSections sections;
  };

  const std::wstring& Path() const { return path_; }
  // Waits for the reading to end. Nothing when the file changed since it began (then the file
  // itself must be asked), or when the thread could not be started.
  std::optional<Reading> Take();

 private:
  struct StampedReading {
    Reading reading;
    FileStamp stamp;  // as the file was when the reading began
  };
  std::wstring path_;
  std::future<StampedReading> reading_;
};

}  // namespace zarvo
