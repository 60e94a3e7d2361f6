#!/usr/bin/env bash
# In full screen, another program taking the activation suspends the mode: the menu's window is
# minimised and the screen given back, while the mode itself stays chosen.
export E2E_SCREEN=640x480x16
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/display-lib.sh"
printf '[Main]\r\nLanguage3=0\r\nFullScreenQuestion=1\r\nDXCheck0700=1\r\nFullScreen=1\r\n' \
  >"$WINEPREFIX/drive_c/windows/zarvo.ini"
start_menu
window=$(main_window "$SAMPLE_TITLE") || fail "no main window"
sleep 0.8
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "not in full screen: $(geometry_of "$window")"
wine notepad &
wait_for_window "Untitled - Notepad" >/dev/null || fail "the other program did not appear"
seen=$(for _ in $(seq 25); do
  out=$(wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r') || true
  grep -qx minimised <<<"$out" && { echo "$out"; break; }
  sleep 0.2; done)
grep -qx minimised <<<"$seen" || fail "the menu's window was not minimised"
screenshot full_screen_suspended 0 0
