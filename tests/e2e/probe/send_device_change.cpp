// Tells the windows with a given title that the medium of a drive was removed, as the system
// does: WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, a DEV_BROADCAST_VOLUME with the drive's unit
// bit. Sent, not posted: the system refuses to post this message across processes.
//   send_device_change <title> <drive letter>   exit code 1 when no window has that title
#include <windows.h>
#include <dbt.h>

#include <cstdio>
#include <cwctype>
#include <string>

namespace {

struct Target {
  std::wstring title;
  DEV_BROADCAST_VOLUME volume{};
  int reached = 0;
};

BOOL CALLBACK SendTo(HWND window, LPARAM param) {
  auto* target = reinterpret_cast<Target*>(param);
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  if (target->title != text) return TRUE;
  DWORD_PTR result = 0;
  // The menu ends inside its handler, so the call may come back without an answer.
  SendMessageTimeoutW(window, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&target->volume),
                      SMTO_ABORTIFHUNG, 5000, &result);
  ++target->reached;
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || !std::iswalpha(argv[2][0])) return 2;
  Target target{argv[1]};
  target.volume.dbcv_size = sizeof target.volume;
  target.volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
  target.volume.dbcv_unitmask = 1u << (std::towupper(argv[2][0]) - L'A');
  target.volume.dbcv_flags = DBTF_MEDIA;
  EnumWindows(SendTo, reinterpret_cast<LPARAM>(&target));
  std::printf("windows reached: %d\n", target.reached);
  return target.reached > 0 ? 0 : 1;
}
