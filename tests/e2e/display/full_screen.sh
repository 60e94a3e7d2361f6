#!/usr/bin/env bash
# In a 1024x768 desktop the first start's Yes switches the screen to 640x480 with the window over
# all of it; Alt+Enter on the menu gives the screen back and sets the window in its middle, and
# in the next start takes it again. Each choice is saved at exit, the screen restored, and the next
# start takes it up; Alt+Enter in the picture viewer leaves full screen, which the next exit
# saves. The screen's size is read by another program each time.
export E2E_SCREEN=1024x768x16
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/display-lib.sh"
use_virtual_desktop 1024x768
expect_screen 1024x768 "before the start"
first_start_to_full_screen
answer_directx
await_screen 640x480 "in full screen"
if grep -q 'DirectX Init Failed' <<<"$(wine "$PROBE" "$SAMPLE_TITLE" || true)"; then fail "full screen was refused"; fi
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "the window does not cover the screen: $(geometry_of "$window")"
screenshot full_screen_entered 0 0

# The display switch on the menu itself, both ways, each choice saved at the exit that follows (the
# saved choice tells the program's own switch from the one Wine's DirectDraw makes on the same
# keys). Alt goes down before Enter and up after it; the screen is then awaited.
alt_enter() { xdotool mousemove --window "$1" 300 20 keydown alt key Return keyup alt; }
alt_enter "$window"
await_screen 1024x768 "after Alt+Enter on the menu"
[ "$(geometry_of "$window")" = "192,144,640,480" ] || fail "the windowed menu is not centred: $(geometry_of "$window")"
screenshot full_screen_menu_left 192 144
exit_and_read_settings
grep -qx 'FullScreen=0' <<<"$written" || fail "Alt+Enter on the menu did not leave full screen: $written"

start_menu
window=$(main_window "$SAMPLE_TITLE") || fail "no main window at the second start"
sleep 0.8
expect_screen 1024x768 "at the windowed start"
alt_enter "$window"
await_screen 640x480 "after Alt+Enter on the windowed menu"
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "the window does not cover the screen: $(geometry_of "$window")"
exit_and_read_settings
grep -qx 'FullScreen=1' <<<"$written" || fail "FullScreen=1 was not saved: $written"
await_screen 1024x768 "after the exit"

# The next start goes straight to full screen; the viewer of the first demo's series leaves it.
start_menu
window=$(main_window "$SAMPLE_TITLE") || fail "no main window at the third start"
await_screen 640x480 "at the start in full screen"
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "not in full screen at the third start"
xdotool mousemove --window "$window" 355 162 click 1
wait_for_window "Zarvo CD" >/dev/null || fail "the picture viewer did not open"
sleep 0.5
screenshot full_screen_viewer 0 0
viewer=$(xdotool search --onlyvisible --name '^Zarvo CD$' | head -n1)
alt_enter "$viewer"
await_screen 1024x768 "after Alt+Enter in the viewer"
if grep -q 'DirectX Init Failed' <<<"$(wine "$PROBE" "$SAMPLE_TITLE" || true)"; then fail "an error came on leaving"; fi
screenshot full_screen_viewer_left 192 144
press_key "Zarvo CD" Escape
sleep 0.5
screenshot full_screen_left 192 144
exit_and_read_settings
grep -qx 'FullScreen=0' <<<"$written" || fail "leaving full screen was not saved: $written"
