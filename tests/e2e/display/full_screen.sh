#!/usr/bin/env bash
# Where the screen can run at 640x480 in its own depth, the first start's Yes switches to full
# screen, the choice is saved at exit and taken up again at the next start; Alt+Enter in the
# picture viewer leaves full screen, which the next exit saves.
export E2E_SCREEN=640x480x16
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/display-lib.sh"
first_start_to_full_screen
answer_directx
sleep 0.5
if grep -q 'DirectX Init Failed' <<<"$(wine "$PROBE" "$SAMPLE_TITLE" || true)"; then fail "full screen was refused"; fi
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "the window does not cover the screen: $(geometry_of "$window")"
grep -q 'dimensions: *640x480 pixels' <<<"$(xdpyinfo)" || fail "the screen is not 640x480"
grep -q 'depth of root window: *16 planes' <<<"$(xdpyinfo)" || fail "the screen's depth changed"
screenshot full_screen_entered 0 0
exit_and_read_settings
grep -qx 'FullScreen=1' <<<"$written" || fail "FullScreen=1 was not saved: $written"

# The next start goes straight to full screen; the viewer of the first demo's series leaves it.
start_menu
window=$(main_window "$SAMPLE_TITLE") || fail "no main window at the second start"
sleep 0.8
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "not in full screen at the second start"
xdotool mousemove --window "$window" 355 162 click 1
wait_for_window "Zarvo CD" >/dev/null || fail "the picture viewer did not open"
sleep 0.5
screenshot full_screen_viewer 0 0
# The viewer acts on the release of Enter, so Alt stays down until after it (xdotool's alt+Return
# lets Alt go first).
viewer=$(xdotool search --onlyvisible --name '^Zarvo CD$' | head -n1)
xdotool mousemove --window "$viewer" 5 5 keydown alt key Return keyup alt
sleep 0.5
if grep -q 'DirectX Init Failed' <<<"$(wine "$PROBE" "$SAMPLE_TITLE" || true)"; then fail "an error came on leaving"; fi
screenshot full_screen_viewer_left 0 0
press_key "Zarvo CD" Escape
sleep 0.5
screenshot full_screen_left 0 0
exit_and_read_settings
grep -qx 'FullScreen=0' <<<"$written" || fail "leaving full screen was not saved: $written"
