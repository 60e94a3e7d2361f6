// The key handler of the main window. No control takes the keyboard: every key comes here, and
// one of four zones (the list, the action buttons, the picture, the section menu) decides what
// the arrows and Enter do. Letters search the list and Alt+Enter switches the display mode in
// every zone.
#include "browser/key_rules.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

enum Zone : uint8_t { kListZone = 1, kButtonZone = 2, kPictureZone = 3, kMenuZone = 4 };

}  // namespace

void TForm1::FormKeyDown(WORD& key, ui::ShiftState shift) {
  if (IsLetterKey(key)) {
    LetterKey(key);
    return;
  }
  if (IsScaleStepKey(key, shift)) {
    key = 0;
    StepDisplayScale();
    return;
  }
  if (IsDisplaySwitchKey(key, shift)) {
    const bool toFullScreen = !FullScreen;
    if (SwitchDisplayMode) {
      SwitchDisplayMode(toFullScreen);
    } else if (toFullScreen) {
      SetFullScreen();
    } else {
      RestoreScreen();
    }
    key = 0;  // the system would beep at it
    return;
  }
  // Alt with Enter belongs to the display switch: held with other shift keys it does nothing.
  if (key == VK_RETURN && (shift & ui::Alt) != 0) return;
  const ZoneKey zoneKey = ZoneKeyOf(key);
  switch (FocusZone) {
    case kListZone: ListZoneKey(zoneKey); break;
    case kButtonZone: ButtonZoneKey(zoneKey); break;
    case kPictureZone: PictureZoneKey(zoneKey); break;
    case kMenuZone: MenuZoneKey(zoneKey); break;
    default: break;
  }
}

void TForm1::LetterKey(WORD key) {
  PreviousItem = SelectedItem;
  const uint8_t found = FindPosition(static_cast<uint8_t>(key));
  if (found == 0) {
    SelectedItem = PreviousItem;
    return;
  }
  SelectedItem = found;
  const int32_t rowsBelowTop = found - ListTop;
  if (rowsBelowTop >= 1 && rowsBelowTop <= kListRows - 1) {
    // Already on screen below the first row: the rows stay, only the panel follows.
    ClampSelection();
    FillList();
    App().ProcessMessages();
    PageSelect();
  } else {
    JumpToSelection();
  }
}

uint8_t TForm1::SelectedRow() const { return static_cast<uint8_t>(SelectedItem - ListTop + 1); }

void TForm1::ShowFirstVisibleButton() {
  if (RunButton.Visible()) {
    ShowCursor(kRunCode);
  } else if (InstallButton.Visible()) {
    ShowCursor(kInstallCode);
  } else {
    ShowCursor(kReadmeCode);
  }
}

void TForm1::ShowMenuLook() {
  HoverEntry = 0;
  InvertingProc(CurrentEntry);
}

void TForm1::ListZoneKey(ZoneKey key) {
  const int32_t count = AssignTempNumber(CurrentPage);
  switch (key) {
    case ZoneKey::Enter:
      if (CurrentPage == kCheatsPage) {
        SetCheater2Page();
      } else if (CurrentPage == kCheatListPage && SelectedItem == 1) {
        SetCheaterPage();
      }
      return;
    case ZoneKey::PageUp:
    case ZoneKey::PageDown:
      if (count == 0) return;
      PreviousItem = SelectedItem;
      SelectedItem = ListKeyPosition(key, {SelectedItem, ListTop}, count).selected;
      JumpToSelection();
      return;
    case ZoneKey::Home:
    case ZoneKey::End: {
      if (count == 0) return;
      CursorOff();
      SetListOff();
      const ListPosition position = ListKeyPosition(key, {SelectedItem, ListTop}, count);
      SelectedItem = position.selected;
      ListTop = position.top;
      FillList();
      App().ProcessMessages();
      PageSelect();
      return;
    }
    case ZoneKey::Up: ScrollListUp(); return;
    case ZoneKey::Down: ScrollListDown(); return;
    case ZoneKey::Left:
      ShowListBorder(SelectedRow());
      FocusZone = kMenuZone;
      ShowMenuLook();
      return;
    case ZoneKey::Right:
      if (ButtonlessPage(CurrentPage)) {
        FocusZone = kMenuZone;
        CursorOff();
        ShowMenuLook();
      } else {
        FocusZone = kButtonZone;
        ShowFirstVisibleButton();
      }
      ShowListBorder(SelectedRow());
      return;
    default: return;
  }
}

void TForm1::ButtonZoneKey(ZoneKey key) {
  const bool onButton = CursorTarget >= kRunCode && CursorTarget <= kUninstallCode;
  switch (key) {
    case ZoneKey::Enter:
      switch (CursorTarget) {
        case kRunCode: RunButtonClick(); break;
        case kReadmeCode: ReadmeButtonClick(); break;
        case kInstallCode: InstallButtonClick(); break;
        case kUninstallCode: UnButtonClick(); break;
        default: break;
      }
      return;
    case ZoneKey::Left:
      SetListOff();
      ShowCursor(SelectedRow());
      FocusZone = kListZone;
      return;
    case ZoneKey::Right:
      FocusZone = kMenuZone;
      CursorOff();
      ShowMenuLook();
      return;
    case ZoneKey::Up:
    case ZoneKey::Down:
      // Without a framed button the zone has no place to move from.
      if (!onButton) return;
      for (uint8_t code : ButtonTrail(key, CursorTarget))
        if (ShowCursor(code)) return;
      if (key == ZoneKey::Up) SelectSmallImage();  // past the top button
      return;
    default: return;
  }
}

void TForm1::PictureZoneKey(ZoneKey key) {
  switch (key) {
    case ZoneKey::Enter: SmallImageClick(); return;
    case ZoneKey::Left:
      if (LeftSpot.Visible()) LeftSpot2Click();
      return;
    case ZoneKey::Right:
      if (RightSpot.Visible()) RightSpot2Click();
      return;
    case ZoneKey::Up:
    case ZoneKey::Down:
      PictureFramed = false;
      ClearBorder(Image1.BoundsRect(), false);
      FocusZone = kButtonZone;
      ShowCursor(RunButton.Visible() ? kRunCode : kInstallCode);
      return;
    default: return;
  }
}

void TForm1::MenuZoneKey(ZoneKey key) {
  // The Readers page without readers' works has nothing for the keyboard to go to.
  const bool emptyReaders = CurrentPage == kReadersPage && AssignTempNumber(CurrentPage) == 0;
  switch (key) {
    case ZoneKey::Up:
    case ZoneKey::Down:
      if (const int32_t entry = MenuNeighbour(key, CurrentEntry, MenuCount)) MainButtonClick(entry);
      FocusZone = kMenuZone;
      return;
    case ZoneKey::Left:
      if (emptyReaders) return;
      if (ButtonlessPage(CurrentPage)) {
        SetListOff();
        ShowCursor(SelectedRow());
        InvertingProc(0);
        FocusZone = kListZone;
      } else {
        FocusZone = kButtonZone;
        ShowFirstVisibleButton();
        InvertingProc(0);
        ShowListBorder(SelectedRow());
      }
      return;
    case ZoneKey::Right:
      if (emptyReaders) return;
      FocusZone = kListZone;
      SetListOff();
      ShowCursor(SelectedRow());
      InvertingProc(0);
      return;
    default: return;
  }
}

}  // namespace zarvo
