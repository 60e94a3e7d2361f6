/*
 * Feeds hand-built device broadcasts to RemovedDriveLetter, in the form a window gets them with
 * WM_DEVICECHANGE. A letter is expected just for the completed removal of a volume with a drive in
 * its mask.
 */
#include "app/device_change.h"

#include <windows.h>
#include <dbt.h>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Bit 0 of units is drive A, so 1 << 4 is E and 1 << 25 is Z.
DEV_BROADCAST_VOLUME Volume(DWORD units) {
  DEV_BROADCAST_VOLUME volume{};
  volume.dbcv_size = sizeof volume;
  volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
  volume.dbcv_unitmask = units;
  volume.dbcv_flags = DBTF_MEDIA;
  return volume;
}

// Passes a bare address, so the broadcast must outlive the call; the tests keep each one in a
// named local.
LPARAM Data(const void* header) { return reinterpret_cast<LPARAM>(header); }

TEST(RemovedDriveLetter, FirstDriveOfARemovedVolume) {
  const auto e = Volume(1u << 4);
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEREMOVECOMPLETE, Data(&e)), L'E');
  // Bits 3 and 5 are D and F; the lowest bit wins.
  const auto dAndF = Volume((1u << 3) | (1u << 5));
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEREMOVECOMPLETE, Data(&dAndF)), L'D');
  const auto z = Volume(1u << 25);
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEREMOVECOMPLETE, Data(&z)), L'Z');
}

TEST(RemovedDriveLetter, NothingForOtherEvents) {
  const auto e = Volume(1u << 4);
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEARRIVAL, Data(&e)), std::nullopt);
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEREMOVECOMPLETE, 0), std::nullopt);
  const auto none = Volume(0);
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEREMOVECOMPLETE, Data(&none)), std::nullopt);
  // This object is a header alone, so the type must be checked before the unit mask is read, which
  // would lie past its end.
  DEV_BROADCAST_HDR port{sizeof(DEV_BROADCAST_HDR), DBT_DEVTYP_PORT, 0};
  EXPECT_EQ(RemovedDriveLetter(DBT_DEVICEREMOVECOMPLETE, Data(&port)), std::nullopt);
}

}  // namespace
}  // namespace zarvo
