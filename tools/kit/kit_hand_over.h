#pragma once
// Starting another program and going on without waiting for it, as a bootstrap setup starts its
// second stage, an uninstaller its copy, or an installer the game it just installed.
#include <string>

namespace kit {

// Starts program in its own folder. With breakaway it leaves the job of its starter, which the
// job must allow. False when it could not be started.
bool HandOver(const std::wstring& program, bool breakaway = false);

}  // namespace kit
