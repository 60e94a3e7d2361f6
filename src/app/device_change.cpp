/*
 * Turns a removal broadcast into a drive letter, checking event and device type before any volume
 * field is read.
 */
#include "app/device_change.h"

#include <dbt.h>

namespace zarvo {

std::optional<wchar_t> RemovedDriveLetter(WPARAM event, LPARAM data) {
  if (event != DBT_DEVICEREMOVECOMPLETE || data == 0) return std::nullopt;
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
  if (header->dbch_devicetype != DBT_DEVTYP_VOLUME) return std::nullopt;
  const DWORD units = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(data)->dbcv_unitmask;
  // Bit 0 stands for A: a mask of 0x0C yields C, and D goes unreported.
  for (int drive = 0; drive < 26; ++drive)
    if (units & (1u << drive)) return static_cast<wchar_t>(L'A' + drive);
  return std::nullopt;
}

}  // namespace zarvo
