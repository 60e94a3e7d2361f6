#!/usr/bin/env bash
# On a large screen the menu opens at twice its size, centred, showing exactly what it shows at
# scale 1 with every pixel doubled; F11 steps its scale through the choices, each kept in the
# settings file and shown at once, and the enlarged window still drags.
export E2E_SCREEN=${E2E_SCREEN:-2560x1440x24}
export E2E_SCALE=2
source "$(dirname "$0")/../e2e-lib.sh"
read -r SCREEN_W SCREEN_H < <(tr 'x' ' ' <<<"${E2E_SCREEN%x*}")
SETTINGS="$WINEPREFIX/drive_c/windows/zarvo.ini"
# Both screens run at the same time: their pictures carry the screen's size.
SHOT=scaled_window_${E2E_SCREEN%x*}

# Waits for the window's size and its place in the middle of the screen: the X side follows
# Wine's resize and move a moment later.
expect_centred() { # width height what
  local _ x=$(((SCREEN_W - $1) / 2)) y=$(((SCREEN_H - $2) / 2))
  for _ in $(seq 25); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH"x"$HEIGHT+$X+$Y" = "$1x$2+$x+$y" ] && return 0
    sleep 0.2
  done
  fail "$3: the window is ${WIDTH}x$HEIGHT at $X,$Y, not $1x$2 at $x,$y"
}
scale_setting() { tr -d '\r' <"$SETTINGS" | sed -n 's/^Scale=//p'; }
# Waits for the settings file to hold the setting: a step between two choices that fit the same
# scale leaves the window as it was, so its size says nothing about the key having come.
expect_setting() { # setting
  local _
  for _ in $(seq 25); do
    [ "$(scale_setting)" = "$1" ] && return 0
    sleep 0.2
  done
  fail "setting $1: the settings file says '$(scale_setting)'"
}

returning_reader 1
start_menu
await_menu
expect_centred 1280 960 "at start"
[ -z "$(scale_setting)" ] || fail "the automatic scale was written to the settings"
sleep 1
screenshot "${SHOT}_start" "$X" "$Y"

# The automatic choice is followed by 1, 2, 3 (where the screen is tall enough), 4 (never whole
# on these screens, so the largest that fits), then automatic again.
largest=$((SCREEN_H / 480 < SCREEN_W / 640 ? SCREEN_H / 480 : SCREEN_W / 640))
for setting in 1 2 3 4 0; do
  xdotool mousemove --window "$window" 5 5 key F11
  expected=$setting
  [ "$setting" != 0 ] || expected=2
  [ "$expected" -le "$largest" ] || expected=$largest
  expect_setting "$setting"
  expect_centred $((640 * expected)) $((480 * expected)) "after F11 to setting $setting"
  if [ "$setting" = 1 ]; then
    sleep 0.5
    screenshot "${SHOT}_one" "$X" "$Y" >/dev/null
    convert "$SHOTS/${SHOT}_one.png" -crop 640x480+0+0 +repage -scale 200% "$SHOTS/${SHOT}_one_x2.png"
    differing=$(differing_pixels "$SHOTS/${SHOT}_start.png" "$SHOTS/${SHOT}_one_x2.png")
    [ "$differing" = 0 ] || fail "scale 2 is not scale 1 with pixels doubled: $differing pixels differ"
    # At scale 1 the large screen shows what the small screen of the golden pictures shows.
    xdotool mousemove --window "$window" 630 91 click 1
    sleep 0.5
    screenshot "${SHOT}_one_page1" "$X" "$Y" >/dev/null
    convert "$SHOTS/${SHOT}_one_page1.png" -crop 640x480+0+0 +repage "$SHOTS/${SHOT}_one_page1.png"
    differing=$(differing_pixels "$SHOTS/${SHOT}_one_page1.png" "$ROOT/tests/e2e/golden/czech_page1.png")
    [ "$differing" = 0 ] || fail "scale 1 on this screen differs from the golden Demos page in $differing pixels"
  fi
done

# A press on the background drags the window with the pointer, one screen pixel for one.
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
before_x=$X
before_y=$Y
xdotool mousemove --window "$window" "$(scaled 320)" "$(scaled 8)" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove_relative -- 20 10
  sleep 0.1
done
xdotool mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "$((before_x + 100)),$((before_y + 50))" ] ||
  fail "the window went from $before_x,$before_y to $X,$Y, not 100 right and 50 down"
screenshot "${SHOT}_dragged" "$X" "$Y"

xdotool mousemove --window "$window" "$(scaled 603)" "$(scaled 460)" click 1
expect_exit "$program" "the Exit label did not end the program"
