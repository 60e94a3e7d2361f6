#!/usr/bin/env bash
# On a 640x480 screen the menu opens maximised over the whole screen.
export E2E_SCREEN=640x480x16
source "$(dirname "$0")/../e2e-lib.sh"
returning_reader 0
start_menu
await_menu
echo "$seen"
grep -qx 'maximised' <<<"$seen" || fail "the window is not maximised: $seen"
[ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,640,480" ] || fail "the window does not cover the screen: $X,$Y ${WIDTH}x$HEIGHT"
sleep 0.5
screenshot small_screen_maximised 0 0
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
