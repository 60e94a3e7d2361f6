#pragma once
// A DOS installer tells nobody where it put its game. The kit's DOS-style installer leaves the
// folder in a note in the temporary folder; WRITEINI, which the menu's batch file runs right
// after it, takes the note and records the folder for the menu.
#include <string>

namespace kit {

// %TEMP%\ZARVODOS.TXT
std::wstring DosNotePath();

}  // namespace kit
