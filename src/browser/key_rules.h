#pragma once
// The keyboard's rules that need no window: which keys the zones know, Alt+Enter, where the list
// keys put the selection, the section menu's neighbours with their wrap-around, and the order in
// which the action buttons take the cursor frame.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "browser/list_rules.h"
#include "ui/input.h"

namespace zarvo {

// The keys that mean something inside a keyboard zone.
enum class ZoneKey { None, Enter, PageUp, PageDown, Home, End, Up, Down, Left, Right };
ZoneKey ZoneKeyOf(WORD key);

// A to Z: the letter search of the list, whatever the zone.
bool IsLetterKey(WORD key);

// Enter with Alt as the only shift key held switches the display mode; Ctrl+Alt+Enter does not.
bool IsDisplaySwitchKey(WORD key, ui::ShiftState shift);

// F11 alone steps the windows' scale on large screens.
bool IsScaleStepKey(WORD key, ui::ShiftState shift);

// One press of Page Up or Page Down moves the selection by this many items.
inline constexpr int32_t kPageStep = 14;

// Where Page Up, Page Down, Home or End leave the selection and the list's first row on a page of
// count >= 1 items; any other key leaves `from` as it is.
ListPosition ListKeyPosition(ZoneKey key, ListPosition from, int32_t count);

// The menu entry that Up or Down opens from entry `current` of a menu of `count` entries,
// wrapping around at both ends; 0 when the key opens nothing (Up with no current entry, any
// other key).
int32_t MenuNeighbour(ZoneKey key, int32_t current, int32_t count);

// Label codes of the action buttons (top to bottom on screen: Run, Readme, Install, Uninstall).
inline constexpr uint8_t kRunCode = 20, kReadmeCode = 21, kInstallCode = 22, kUninstallCode = 23;
// The buttons that Up or Down tries in turn, from the framed button `from`, until one takes the
// frame. Up goes towards the top and ends there (the picture comes next); Down wraps around
// from the bottom, but not back to every button.
std::vector<uint8_t> ButtonTrail(ZoneKey key, uint8_t from);

// The pages with no action buttons, where the list's Right and the menu's Left go straight
// between the list and the menu.
bool ButtonlessPage(uint8_t page);

}  // namespace zarvo
