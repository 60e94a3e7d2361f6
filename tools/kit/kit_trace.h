#pragma once
// The trace the tests follow: every kit program appends its lines to the file that
// ZARVO_KIT_TRACE names, and does nothing of the kind when it is not set.
#include <string>

namespace kit {

// An environment value; empty when it is not set.
std::wstring Environment(const wchar_t* name);
// Appends one line (ending in "\n") to the trace file, when there is one.
void AppendTrace(const std::string& line);

}  // namespace kit
