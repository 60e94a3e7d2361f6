/*
 * Calls comctl32 functions through pointers looked up by name, with the system header supplying
 * only their types. Registering, attaching and detaching repeat the lookup at each call and report
 * a missing function as false, while the default procedure keeps the pointer from its first call.
 */
#include "ui/common_controls.h"

#include <commctrl.h>

#include "platform/system_function.h"

namespace zarvo::ui {
namespace {

template <typename Function>
Function* CommonControl(const char* name) {
  return SystemFunction<Function>(L"comctl32.dll", name);
}

}  // namespace

bool RegisterCommonControls(DWORD classes) {
  const auto initialize = CommonControl<decltype(InitCommonControlsEx)>("InitCommonControlsEx");
  const INITCOMMONCONTROLSEX request{sizeof request, classes};
  return initialize != nullptr && initialize(&request) != FALSE;
}

// The library tells a window's subclasses apart by procedure and id together: attaching the same
// pair again only replaces data, and detaching needs that same pair.
bool AttachSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data) {
  const auto subclass = CommonControl<decltype(SetWindowSubclass)>("SetWindowSubclass");
  return subclass != nullptr && subclass(window, procedure, id, data) != FALSE;
}

bool DetachSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id) {
  const auto unsubclass = CommonControl<decltype(RemoveWindowSubclass)>("RemoveWindowSubclass");
  return unsubclass != nullptr && unsubclass(window, procedure, id) != FALSE;
}

LRESULT DefaultSubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message of a subclassed control passes here: looked up once.
  static const auto standard = CommonControl<decltype(DefSubclassProc)>("DefSubclassProc");
  return standard(window, message, wParam, lParam);
}

}  // namespace zarvo::ui
