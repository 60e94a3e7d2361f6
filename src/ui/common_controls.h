#pragma once
// The system's common controls (tooltips, the animation, the subclassing of dialog controls),
// whose library is loaded only when a control of theirs is first made.
#include <windows.h>

namespace zarvo::ui {

// classes: the ICC_ flags of INITCOMMONCONTROLSEX. False when they could not be registered.
bool RegisterCommonControls(DWORD classes);

// SetWindowSubclass, RemoveWindowSubclass and DefSubclassProc of the library.
using SubclassProcedure = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
bool AttachSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data);
bool DetachSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id);
LRESULT DefaultSubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zarvo::ui
