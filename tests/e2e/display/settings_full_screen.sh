#!/usr/bin/env bash
# The settings box's full-screen box, with real clicks, in a 1024x768 desktop: ticked and
# confirmed with O.K, it takes the screen to 640x480 with the menu over all of it; ticked off in
# the box opened again over the full-screen menu, it gives the screen back. Each choice is saved.
export E2E_SCREEN=1024x768x16
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/display-lib.sh"
use_virtual_desktop 1024x768
returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
await_screen 1024x768 "at the windowed start"

# The box opens from the footer label at (240, 79) in the window; its "FullScreen" label lies at
# (27, 13), "O.K" at (193, 156).
toggle_full_screen_in_the_box() { # when
  xdotool mousemove --window "$window" 40 460 click 1
  wait_for_window Settings >/dev/null || fail "$1: the footer label opened no settings box"
  sleep 0.5
  xdotool mousemove --window "$window" $((240 + 40)) $((79 + 18)) click 1
  sleep 0.3
  screenshot "settings_full_screen_$2" "$(geometry_of "$window" | cut -d, -f1)" "$(geometry_of "$window" | cut -d, -f2)"
  xdotool mousemove --window "$window" $((240 + 205)) $((79 + 163)) click 1
  for _ in $(seq 50); do wine "$PROBE" Settings >/dev/null 2>&1 || return 0; sleep 0.2; done
  fail "$1: O.K did not close the settings box"
}

toggle_full_screen_in_the_box "ticking full screen" ticked
await_screen 640x480 "after full screen was ticked"
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "the window does not cover the screen: $(geometry_of "$window")"
toggle_full_screen_in_the_box "ticking full screen off" unticked
await_screen 1024x768 "after full screen was ticked off"
[ "$(geometry_of "$window")" = "192,144,640,480" ] || fail "the windowed menu is not centred: $(geometry_of "$window")"
exit_and_read_settings
grep -qx 'FullScreen=0' <<<"$written" || fail "leaving full screen was not saved: $written"
