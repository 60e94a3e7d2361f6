#pragma once
// The registry deletions of uninstall commands. Each opens what it deletes without creating it
// and answers false only when something was there to delete and could not be deleted, or (for
// whole keys and values) when it was not there at all.
#include <windows.h>

#include <string>

namespace zarvo {

// The key with all its subkeys and values.
bool DeleteKeyTree(HKEY root, const std::wstring& key);
// The key, only when it has no subkeys; a key with subkeys or a missing key stays without failure.
bool DeleteKeyWithoutSubkeys(HKEY root, const std::wstring& key);
bool DeleteKeyValue(HKEY root, const std::wstring& key, const std::wstring& value);

}  // namespace zarvo
