#!/usr/bin/env bash
# With the menu at a larger scale (E2E_AT_SCALE, 2 or 3), every window it opens keeps its place
# over the menu at that scale: the settings box, the picture viewer and the destination dialog at
# their offsets, a message box and the version question centred over the menu. The pointer works
# in the menu's own units: a row under it gets the cursor frame, a menu button lights up, and the
# dragged thumb scrolls the list. Positions below are the menu's 640x480 units; e2e-lib multiplies
# the pointer's and reduces the pictures.
source "$(dirname "$0")/../e2e-lib.sh"
[ -n "$AT_SCALE" ] || fail "run with E2E_AT_SCALE=2 or 3"
WHITE=255,255,255
ROW_TOPS=(0 68 86 103 121 139 157 174 192 210 227 245 263 281 298 316)

pixel() { # png x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
name_sum() { convert "$1" -crop 310x12+197+63 +repage -format '%#' info:; }
shot() { # what
  LAST="$SHOTS/scaled_dialogs_x${AT_SCALE}_$1.png"
  screenshot "scaled_dialogs_x${AT_SCALE}_$1" "$X" "$Y" >/dev/null
}
# The visible X window of that exact title other than the menu's.
other_window() { # title
  local w _ WIDTH HEIGHT
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$w" != "$window" ] || continue
      eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/OTHER_/')"
      [ "$OTHER_WIDTH" -gt 1 ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Fails unless the window stands at the menu's place plus an offset in menu units.
expect_at() { # window left top what
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/OTHER_/')"
  [ "$OTHER_X,$OTHER_Y" = "$((X + $(scaled "$2"))),$((Y + $(scaled "$3")))" ] ||
    fail "$4 is at $OTHER_X,$OTHER_Y, not at the menu's $X,$Y + $2,$3 at scale $AT_SCALE"
}
# Fails unless the window's centre is the menu's (a pixel either way for odd sizes).
expect_centred_over_menu() { # window what
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/OTHER_/')"
  local dx=$((2 * OTHER_X + OTHER_WIDTH - 2 * X - WIDTH)) dy=$((2 * OTHER_Y + OTHER_HEIGHT - 2 * Y - HEIGHT))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    fail "$2 (${OTHER_WIDTH}x$OTHER_HEIGHT at $OTHER_X,$OTHER_Y) is not centred over the menu at $X,$Y"
}
gone() { # title
  local _
  for _ in $(seq 25); do wine "$PROBE" "$1" >/dev/null 2>&1 || return 0; sleep 0.2; done
  fail "$1 did not close"
}

returning_reader 0
# Drive Q: points at a folder that does not exist: choosing it in the destination dialog gives a
# message.
ln -sfn "$E2E_DIR/missing-drive" "$WINEPREFIX/dosdevices/q:"
start_menu
await_menu
[ "${WIDTH}x$HEIGHT" = "$(scaled 640)x$(scaled 480)" ] || fail "the menu is ${WIDTH}x$HEIGHT at scale $AT_SCALE"
xdotool mousemove --window "$window" 300 20
sleep 1
shot start
start=$LAST

# Hover: row 3 under the pointer gets the cursor frame; the second menu button lights up.
xdotool mousemove --window "$window" 40 $((ROW_TOPS[3] + 6))
# Under a loaded run the frame came after a fixed half second: the picture waits for it, up to 10 s.
for _ in $(seq 50); do
  shot row_hover
  [ "$(pixel "$LAST" 20 $((ROW_TOPS[3] - 1)))" != "$WHITE" ] || break
  sleep 0.2
done
[ "$(pixel "$LAST" 20 $((ROW_TOPS[3] - 1)))" = "$WHITE" ] || fail "$LAST: row 3 under the pointer has no frame"
xdotool mousemove --window "$window" 630 112
sleep 0.5
shot button_hover
read_value now pixel "$LAST" 630 112
read_value then pixel "$start" 630 112
[ "$now" != "$then" ] || fail "$LAST: menu button 2 is not lit"

# The thumb dragged two thirds down the track selects an item there, and leaves the top.
xdotool mousemove --window "$window" 180 78 mousedown 1
for y in 100 130 160 190 220 240; do
  xdotool mousemove --window "$window" 180 "$y"
  sleep 0.1
done
xdotool mouseup 1
sleep 0.8
shot thumb_dragged
read_value now name_sum "$LAST"
read_value then name_sum "$start"
[ "$now" != "$then" ] || fail "$LAST: the drag selected no other item"
read_value now pixel "$LAST" 180 78
read_value then pixel "$start" 180 78
[ "$now" != "$then" ] || fail "$LAST: the thumb stayed at the top"
xdotool key --delay 150 Home
sleep 0.6

# The settings box from its footer label, at its place over the menu; Return is its OK.
xdotool mousemove --window "$window" 40 460 click 1
settings=$(other_window Settings) || fail "the footer label opened no settings box"
sleep 0.5
expect_at "$settings" 240 79 "the settings box"
shot settings
xdotool mousemove --window "$settings" 5 5 key Return
gone Settings

# The first demo's picture opens the viewer over the whole menu; Esc closes it.
xdotool mousemove --window "$window" 355 160 click 1
viewer=$(other_window "Zarvo CD") || fail "the picture opened no viewer"
sleep 1
expect_at "$viewer" 0 0 "the viewer"
shot viewer
xdotool mousemove --window "$viewer" 300 20 key Escape
gone "Zarvo CD"

# The destination dialog at its place; drive Q: gives a message box centred over the menu; Esc
# then cancels.
xdotool mousemove --window "$window" 270 302 click 1
dialog=$(other_window "Directory selection") || fail "the Install label opened no destination dialog"
sleep 0.5
expect_at "$dialog" 158 129 "the destination dialog"
shot destination
xdotool mousemove --window "$dialog" 10 190
sleep 0.5
xdotool key --delay 150 Tab Tab q
message=$(other_window "$SAMPLE_TITLE") || { shot no_message; fail "choosing Q: gave no message"; }
sleep 0.5
expect_centred_over_menu "$message" "the message box"
shot message
xdotool mousemove --window "$message" 5 5 key Return
sleep 0.5
xdotool mousemove --window "$dialog" 10 190 key Escape
gone "Directory selection"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
