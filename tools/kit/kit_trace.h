#pragma once
// The trace the tests follow: every kit program appends its lines to the file that
// ZARVO_KIT_TRACE names, and does nothing of the kind when it is not set.
#include <string>

namespace kit {

// An environment value; empty when it is not set.
std::wstring Environment(const wchar_t* name);
// Appends one line (ending in "\n") to the trace file, when there is one.
void AppendTrace(const std::string& line);
// The start of the running program: when it started (the performance counter, comparable between
// processes), its own path, its arguments and its working folder.
void TraceStart();
// Returns once the file exists, or after a minute: a test decides when the program goes on.
void WaitForFile(const std::wstring& path);

}  // namespace kit
