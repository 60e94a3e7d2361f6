/*
 * Answers the key handler's questions from the arguments alone, without touching the form. A
 * virtual key is first reduced to a ZoneKey, which the other functions turn into a list position,
 * a menu entry or a series of buttons to try. The form's zone handlers then carry out the result,
 * with 0 or an empty series meaning there is nothing to move to.
 */
#include "browser/key_rules.h"

#include "browser/pages.h"

namespace zarvo {

ZoneKey ZoneKeyOf(WORD key) {
  switch (key) {
    case VK_RETURN: return ZoneKey::Enter;
    case VK_PRIOR: return ZoneKey::PageUp;
    case VK_NEXT: return ZoneKey::PageDown;
    case VK_HOME: return ZoneKey::Home;
    case VK_END: return ZoneKey::End;
    case VK_UP: return ZoneKey::Up;
    case VK_DOWN: return ZoneKey::Down;
    case VK_LEFT: return ZoneKey::Left;
    case VK_RIGHT: return ZoneKey::Right;
    default: return ZoneKey::None;
  }
}

// Virtual key codes of the letters equal their capital ASCII codes, whatever the Shift state.
bool IsLetterKey(WORD key) { return key >= 'A' && key <= 'Z'; }

bool IsDisplaySwitchKey(WORD key, ui::ShiftState shift) {
  return key == VK_RETURN && (shift & (ui::Shift | ui::Ctrl | ui::Alt)) == ui::Alt;
}

bool IsScaleStepKey(WORD key, ui::ShiftState shift) {
  return key == VK_F11 && (shift & (ui::Shift | ui::Ctrl | ui::Alt)) == 0;
}

ListPosition ListKeyPosition(ZoneKey key, ListPosition from, int32_t count) {
  switch (key) {
    case ZoneKey::Home: return {1, 1};
    // With 40 items this is item 40 with top 26, filling all fifteen rows; with 6 items the top of
    // -8 is clamped to 1.
    case ZoneKey::End: return ClampedPosition({count, count - 14}, count);
    case ZoneKey::PageUp:
    case ZoneKey::PageDown: {
      const int32_t selected = from.selected + (key == ZoneKey::PageUp ? -kPageStep : kPageStep);
      // Page Down from item 30 of 40 reaches 44, which clamps to item 40 with top 26. Page Up from
      // item 5 reaches -9 and clamps to item 1, top 1.
      return ClampedPosition({selected, TopShowing(selected, count)}, count);
    }
    default: return from;
  }
}

int32_t MenuNeighbour(ZoneKey key, int32_t current, int32_t count) {
  if (key == ZoneKey::Up) {
    if (current == 0) return 0;
    return current == 1 ? count : current - 1;
  }
  // With no current entry (0), Down opens entry 1.
  if (key == ZoneKey::Down) return current == count ? 1 : current + 1;
  return 0;
}

std::vector<uint8_t> ButtonTrail(ZoneKey key, uint8_t from) {
  if (key == ZoneKey::Up) {
    switch (from) {
      case kReadmeCode: return {kRunCode};
      case kInstallCode: return {kReadmeCode, kRunCode};
      case kUninstallCode: return {kInstallCode, kReadmeCode, kRunCode};
      default: return {};
    }
  }
  if (key == ZoneKey::Down) {
    switch (from) {
      // Run closes its own series, so if no other button is visible it simply takes the frame
      // again.
      case kRunCode: return {kReadmeCode, kInstallCode, kUninstallCode, kRunCode};
      case kReadmeCode: return {kInstallCode, kUninstallCode, kRunCode, kReadmeCode};
      case kInstallCode: return {kUninstallCode, kRunCode, kReadmeCode};
      case kUninstallCode: return {kRunCode, kReadmeCode};
      default: return {};
    }
  }
  return {};
}

bool ButtonlessPage(uint8_t page) { return page == kHotshotsPage || page == kCheatListPage; }

}  // namespace zarvo
