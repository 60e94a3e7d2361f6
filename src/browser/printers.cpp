#include "browser/printers.h"

#include <windows.h>
#include <winspool.h>

namespace zarvo {

bool PrinterInstalled() {
  DWORD needed = 0;
  DWORD count = 0;
  // Asked for no data, the call only reports how much it would need: any printer needs some.
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
  return needed > 0;
}

}  // namespace zarvo
