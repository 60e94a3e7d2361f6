#pragma once
// The CD kit's stand-in program in a test: copies of it placed where an item expects its program,
// the trace it leaves of each start, how long it runs, and shell associations that start it.
#include <windows.h>

#include <string>
#include <vector>

#include "scratch.h"

namespace zarvo::testing {

// One start of the kit program, as its trace tells it.
struct KitRun {
  std::wstring program;  // its own full path
  std::wstring arguments;
  std::wstring folder;   // the working folder it was given
  LONGLONG started = 0;  // performance counter at its first instruction
  bool ended = false;
};

// The trace file every kit program started by this process appends to, for the object's life.
class KitTrace {
 public:
  KitTrace();
  ~KitTrace();
  KitTrace(const KitTrace&) = delete;
  KitTrace& operator=(const KitTrace&) = delete;

  std::vector<KitRun> Runs() const;
  // Forgets the runs so far (they must have ended).
  void Clear() const { DeleteFileW(path_.c_str()); }
  // Waits up to timeoutMs for at least `count` runs, every one of them ended (so no program
  // outlives a test; programs the shell starts write their trace a moment later).
  bool AllEnded(size_t count = 0, DWORD timeoutMs = 10000) const;

 private:
  ScratchFolder folder_;
  std::wstring path_;
};

// Waits up to timeoutMs until no program that this process started is still running. A program
// that a call started is then either ended, and has written its whole trace, or was never started:
// what a test checks after this cannot be passed by a start that comes late.
bool StartedProgramsEnded(DWORD timeoutMs = 10000);

// Sets an environment variable of this process (and of the programs it starts) for its life.
class EnvironmentValue {
 public:
  EnvironmentValue(std::wstring name, const std::wstring& value);
  ~EnvironmentValue();
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  std::wstring name_;
};

// The built kit program.
std::wstring KitProgramPath();
// Copies the kit program to folder + relative, with "key=value" trailer lines (e.g. "create=...").
std::wstring PlaceKitProgram(const ScratchFolder& folder, const std::wstring& relative,
                             const std::vector<std::string>& trailer = {});
// Makes verb on files of extension (".mp3") start the kit program with the file, in the
// redirected HKEY_CLASSES_ROOT of the test.
void AssociateWithKit(const std::wstring& extension, const std::wstring& verb);

}  // namespace zarvo::testing
