/*
 * Lets kit processes log to one shared file and wait for files that others create. AppendTrace
 * looks up the trace path anew for each line.
 */
#include "kit_trace.h"

#include <windows.h>

#include "kit_trailer.h"

namespace kit {
namespace {

// The command line after the program's own name, as the program was given it.
std::wstring Arguments() {
  const wchar_t* line = GetCommandLineW();
  if (*line == L'\0') return {};
  // A quoted name ends at the next quote, a bare one at the first space: "C:\My Kit\a.exe" -f x
  // leaves -f x.
  const bool quoted = *line == L'"';
  ++line;
  while (*line && (quoted ? *line != L'"' : *line != L' ')) ++line;
  if (*line == L'"') ++line;
  while (*line == L' ') ++line;
  return line;
}

}  // namespace

std::wstring Environment(const wchar_t* name) {
  wchar_t value[1024];
  const DWORD length = GetEnvironmentVariableW(name, value, 1024);
  // For a too small buffer the call returns the size needed, so a value over 1023 characters
  // counts as unset.
  return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

void AppendTrace(const std::string& line) {
  const std::wstring trace = Environment(L"ZARVO_KIT_TRACE");
  if (trace.empty()) return;
  // Append access puts each write at the current end of the file, and shared writing lets several
  // programs hold it open.
  const HANDLE file = CreateFileW(trace.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

void TraceStart() {
  LARGE_INTEGER started;
  QueryPerformanceCounter(&started);
  wchar_t folder[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, folder);
  AppendTrace("started=" + std::to_string(started.QuadPart) + "\tprogram=" + Utf8(OwnPath()) +
              "\targs=" + Utf8(Arguments()) + "\tcwd=" + Utf8(folder) + "\n");
}

void WaitForFile(const std::wstring& path) {
  // A file already there costs no sleep; otherwise 3000 sleeps of 20 ms make up the minute.
  for (int waited = 0; waited < 60000 && GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 20)
    Sleep(20);
}

}  // namespace kit
