/*
 * Prepares and observes a small program that tests start in place of real ones. KitTrace publishes
 * a trace path through an environment variable that child processes inherit, so it has to exist
 * before the program is started. Copies placed in scratch folders can carry settings appended to
 * their own bytes, and registry entries can make the shell start the built program. Afterwards the
 * trace is parsed afresh on each query, while a separate check polls the system's process list and
 * so also notices a child that has not written a line yet.
 */
#include "kit_support.h"

#include <tlhelp32.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shared_file.h"
#include "platform/text_file_writer.h"

namespace zarvo::testing {
namespace {

// Converts in two passes, the first asking just for the length. For an empty string both calls
// return 0 and the result stays empty, so an absent trace field needs no special case.
std::wstring Wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// The value of key in a trace line of tab-separated "key=value" fields.
std::string Field(const std::string& line, const std::string& key) {
  // The last field has no tab after it, so its end is clamped to the line's size; the next start
  // then lies past the size and the loop stops.
  for (size_t at = 0; at <= line.size();) {
    const size_t end = std::min(line.find('\t', at), line.size());
    const std::string field = line.substr(at, end - at);
    if (field.compare(0, key.size() + 1, key + "=") == 0) return field.substr(key.size() + 1);
    at = end + 1;
  }
  return {};
}

}  // namespace

// Relies on folder_ being declared before path_, since members are initialised in declaration
// order.
KitTrace::KitTrace() : path_(folder_.Path() + L"trace.txt") { SetEnvironmentVariableW(L"ZARVO_KIT_TRACE", path_.c_str()); }

KitTrace::~KitTrace() {
  // Waits while folder_ still exists, as members are destroyed after this body. The result is
  // dropped, so a timeout here does not fail a test.
  AllEnded();
  SetEnvironmentVariableW(L"ZARVO_KIT_TRACE", nullptr);
}

std::vector<KitRun> KitTrace::Runs() const {
  std::vector<KitRun> runs;
  const std::string text = ReadSharedFile(path_);
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    const std::wstring program = Wide(Field(line, "program"));
    if (line.compare(0, 8, "started=") == 0) {
      runs.push_back({program, Wide(Field(line, "args")), Wide(Field(line, "cwd")),
                      std::stoll(Field(line, "started")), false});
    } else if (line.compare(0, 5, "ended") == 0) {
      // An end closes the oldest open run of the same program path, so two overlapping runs of one
      // copy are closed in starting order.
      const auto open = std::find_if(runs.begin(), runs.end(),
                                     [&](const KitRun& run) { return run.program == program && !run.ended; });
      if (open != runs.end()) open->ended = true;
    }
  }
  return runs;
}

// With count 0 an empty trace succeeds at once, which keeps the destructor quick when nothing ran.
// The timeout adds up the 50 ms sleeps, not the time spent reading.
bool KitTrace::AllEnded(size_t count, DWORD timeoutMs) const {
  for (DWORD waited = 0;; waited += 50) {
    const std::vector<KitRun> runs = Runs();
    if (runs.size() >= count && std::all_of(runs.begin(), runs.end(), [](const KitRun& run) { return run.ended; })) return true;
    if (waited >= timeoutMs) return false;
    Sleep(50);
  }
}

bool StartedProgramsEnded(DWORD timeoutMs) {
  const DWORD self = GetCurrentProcessId();
  for (DWORD waited = 0;; waited += 50) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // Without a process list nothing can be said about children, so the answer is the cautious
    // one.
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    bool child = false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    // Looks at direct children; a process started by a child carries that child's id as its parent
    // and is not seen here.
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !child; more = Process32NextW(snapshot, &entry))
      child = entry.th32ParentProcessID == self && entry.th32ProcessID != self;
    CloseHandle(snapshot);
    if (!child) return true;
    if (waited >= timeoutMs) return false;
    Sleep(50);
  }
}

EnvironmentValue::EnvironmentValue(std::wstring name, const std::wstring& value) : name_(std::move(name)) {
  SetEnvironmentVariableW(name_.c_str(), value.c_str());
}
// Removes the variable rather than restoring an earlier value, so nested objects for one name do
// not stack.
EnvironmentValue::~EnvironmentValue() { SetEnvironmentVariableW(name_.c_str(), nullptr); }

std::wstring KitProgramPath() {
  // The build's path on the Linux side, which Wine shows on drive Z:.
  std::wstring path = L"Z:" + Wide(KIT_PROGRAM);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

std::wstring PlaceKitProgram(const ScratchFolder& folder, const std::wstring& relative,
                             const std::vector<std::string>& trailer) {
  std::string bytes = ReadWholeFile(KitProgramPath());
  if (!trailer.empty()) {
    std::string data;
    for (const std::string& line : trailer) data += line + "\n";
    std::string length = std::to_string(data.size());
    // The tail has a fixed 16 bytes, so the data can be located from the end of the file. The
    // trailer {"run-ms=600"} becomes 11 bytes with its newline, followed by ZKIT000000000011.
    bytes += data + "ZKIT" + std::string(12 - length.size(), '0') + length;
  }
  const std::wstring path = folder.WriteFile(relative);
  WriteWholeFile(path, bytes);
  return path;
}

// For ".mp3" and "play" the extension points to ZarvoKit.mp3, whose shell\play\command holds the
// command line. The quotes around %1 keep a path with spaces in one argument, and %* adds any
// further parameters.
void AssociateWithKit(const std::wstring& extension, const std::wstring& verb) {
  const std::wstring type = L"ZarvoKit" + extension;
  RegKey::Create(HKEY_CLASSES_ROOT, extension).WriteString(L"", type);
  RegKey::Create(HKEY_CLASSES_ROOT, type + L"\\shell\\" + verb + L"\\command")
      .WriteString(L"", L"\"" + KitProgramPath() + L"\" \"%1\" %*");
}

}  // namespace zarvo::testing
