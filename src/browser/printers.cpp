#include "browser/printers.h"

#include <windows.h>
#include <winspool.h>

#include "platform/system_function.h"

namespace zarvo {

bool PrinterInstalled() {
  DWORD needed = 0;
  DWORD count = 0;
  const auto enumerate = SystemFunction<decltype(EnumPrintersW)>(L"winspool.drv", "EnumPrintersW");
  if (enumerate == nullptr) return false;
  // Asked for no data, the call only reports how much it would need: any printer needs some.
  enumerate(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
  return needed > 0;
}

}  // namespace zarvo
