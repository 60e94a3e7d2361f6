#!/usr/bin/env bash
# In full screen, another program taking the activation suspends the mode: the menu's window is
# minimised and the screen given back, while the mode itself stays chosen: closed meanwhile, the
# menu saves full screen for the next start. In a 1024x768 desktop, so that the screen's size
# tells full screen from a window.
export E2E_SCREEN=1024x768x16
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/display-lib.sh"
CLOSE=$3
use_virtual_desktop 1024x768
printf '[Main]\r\nLanguage3=0\r\nFullScreenQuestion=1\r\nDXCheck0700=1\r\nFullScreen=1\r\n' \
  >"$WINEPREFIX/drive_c/windows/zarvo.ini"
start_menu
window=$(main_window "$SAMPLE_TITLE") || fail "no main window"
await_screen 640x480 "at the start in full screen"
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "the window does not cover the screen: $(geometry_of "$window")"
wine notepad &
wait_for_window "Untitled - Notepad" >/dev/null || fail "the other program did not appear"
seen=$(for _ in $(seq 25); do
  out=$(wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r') || true
  grep -qx minimised <<<"$out" && { echo "$out"; break; }
  sleep 0.2; done)
grep -qx minimised <<<"$seen" || fail "the menu's window was not minimised"
# The window is minimised first, the screen given back right after it.
await_screen 1024x768 "with the other program active"
screenshot full_screen_suspended 0 0

wine "$CLOSE" "$SAMPLE_TITLE" close || fail "the minimised menu could not be closed"
expect_exit "$program" "the menu did not end when it was closed"
grep -qx 'FullScreen=1' <<<"$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")" ||
  fail "full screen was not kept through the suspension"
