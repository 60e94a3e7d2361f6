#!/usr/bin/env bash
# In a 1920x1080 desktop the menu opens at scale 2; full screen takes the screen to 640x480 with
# the window at its own size over all of it; Alt+Enter gives the screen back and the window its
# doubled size in the middle again, every pixel doubled, showing what full screen showed.
export E2E_SCREEN=1920x1080x16
export E2E_SCALE=2
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
use_virtual_desktop 1920x1080
expect_screen 1920x1080 "before the start"

# The first start: English in the language box at its place over the doubled window, then Yes to
# full screen.
start_menu
wait_for_window "Settings" >/dev/null || fail "the language question did not appear"
window=$(main_window "$SAMPLE_TITLE") || fail "no main window"
[ "$(geometry_of "$window")" = "320,60,1280,960" ] || fail "the menu is not doubled in the middle: $(geometry_of "$window")"
xdotool mousemove --window "$window" "$(scaled $((240 + 35)))" "$(scaled $((79 + 90)))" click 1
xdotool mousemove --window "$window" "$(scaled $((240 + 205)))" "$(scaled $((79 + 163)))" click 1
wait_for_text 'fullscreen mode' >/dev/null || fail "no full-screen question"
press_key "$SAMPLE_TITLE" Return
answer_directx
await_screen 640x480 "in full screen"
[ "$(geometry_of "$window")" = "0,0,640,480" ] || fail "the window does not cover the screen: $(geometry_of "$window")"
xdotool mousemove --window "$window" 300 20
sleep 0.5
import -silent -window root -crop 640x480+0+0 +repage "$SHOTS/full_screen_scaled_full.png"

xdotool mousemove --window "$window" 300 20 keydown alt key Return keyup alt
await_screen 1920x1080 "after Alt+Enter"
[ "$(geometry_of "$window")" = "320,60,1280,960" ] || fail "the window did not come back doubled: $(geometry_of "$window")"
xdotool mousemove --window "$window" "$(scaled 300)" "$(scaled 20)"
sleep 0.5
import -silent -window root -crop 1280x960+320+60 +repage "$SHOTS/full_screen_scaled_back_x2.png"
convert "$SHOTS/full_screen_scaled_back_x2.png" -sample 640x480 "$SHOTS/full_screen_scaled_back.png"
convert "$SHOTS/full_screen_scaled_back.png" -scale 200% "$SHOTS/full_screen_scaled_back_redoubled.png"
differing=$(differing_pixels "$SHOTS/full_screen_scaled_back_x2.png" "$SHOTS/full_screen_scaled_back_redoubled.png")
[ "$differing" = 0 ] || fail "the window back from full screen is not the menu with pixels doubled: $differing differ"
# Left of the section menu (whose lit button the repaint after the switch may draw anew) the
# window shows what full screen showed.
for shot in full back; do
  convert "$SHOTS/full_screen_scaled_$shot.png" -crop 500x480+0+0 +repage "$SHOTS/full_screen_scaled_${shot}_left.png"
done
differing=$(differing_pixels "$SHOTS/full_screen_scaled_full_left.png" "$SHOTS/full_screen_scaled_back_left.png")
[ "$differing" = 0 ] || fail "the doubled window shows other pixels than full screen did: $differing differ"

xdotool mousemove --window "$window" "$(scaled 603)" "$(scaled 460)" click 1
expect_exit "$program" "the Exit label did not end the program"
grep -qx 'FullScreen=0' <<<"$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")" || fail "leaving full screen was not saved"
