/*
 * Builds the note's path, a bare file name when GetTempPathW gives no usable folder.
 */
#include "kit_dos_note.h"

#include <windows.h>

namespace kit {

std::wstring DosNotePath() {
  wchar_t temp[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp, length > 0 && length < MAX_PATH ? length : 0) + L"ZARVODOS.TXT";
}

}  // namespace kit
