#!/usr/bin/env bash
# The language changed at run time through the settings box, with real clicks: an English reader
# of the Czech issue opens the box from its footer label, clicks "Česky" and O.K. The menu then
# speaks Czech: its section menu is the Czech start page's, pixel for pixel, and the choice is in
# the settings file when the menu ends.
source "$(dirname "$0")/../e2e-lib.sh"
returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
screenshot settings_language_before "$X" "$Y"
# The section menu of a 640x480 picture of the window.
menu_matches() { # png golden
  local differing
  convert "$1" -crop 134x232+506+80 +repage "$E2E_DIR/menu-shot.png"
  convert "$2" -crop 134x232+506+80 +repage "$E2E_DIR/menu-golden.png"
  differing=$(differing_pixels "$E2E_DIR/menu-shot.png" "$E2E_DIR/menu-golden.png")
  [ "$differing" = 0 ]
}
menu_matches "$SHOTS/settings_language_before.png" "$ROOT/tests/e2e/golden/english_start.png" ||
  fail "the menu does not start in English"

xdotool mousemove --window "$window" 40 460 click 1
wait_for_window Settings >/dev/null || fail "the footer label opened no settings box"
sleep 0.5
# The box sits at (240, 79) in the window; its "Česky" label at (27, 69) and "O.K" at (193, 156).
xdotool mousemove --window "$window" $((240 + 35)) $((79 + 74)) click 1
xdotool mousemove --window "$window" $((240 + 205)) $((79 + 163)) click 1
for _ in $(seq 50); do wine "$PROBE" Settings >/dev/null 2>&1 || break; sleep 0.2; done
! wine "$PROBE" Settings >/dev/null 2>&1 || fail "O.K did not close the settings box"
xdotool mousemove --window "$window" 300 20
sleep 1
screenshot settings_language_after "$X" "$Y"
menu_matches "$SHOTS/settings_language_after.png" "$ROOT/tests/e2e/golden/czech_start.png" ||
  fail "$SHOTS/settings_language_after.png: the menu does not speak Czech after the change"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
grep -qx 'Language3=1' <<<"$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")" ||
  fail "the language chosen was not saved: $(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")"
