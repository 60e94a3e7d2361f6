#!/usr/bin/env bash
# Drives the browser with the keyboard alone, through real key presses: the section menu switches
# the page, the arrows scroll the list, a letter jumps to its demo, and the RALLY demo's picture
# series opens in the viewer and closes again. Each step saves a screenshot and checks what the
# window shows: the frames on the rows, the lit menu button, the viewer's window.
source "$(dirname "$0")/../e2e-lib.sh"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
WHITE=255,255,255
GREY=192,192,192
ROW_TOPS=(0 68 86 103 121 139 157 174 192 210 227 245 263 281 298 316)
VIEWER_TITLE="Zarvo CD"

pixel() { # png x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# The frame of list row r runs one pixel above the row, two columns left of its label.
row_frame() { pixel "$1" 20 $((ROW_TOPS[$2] - 1)); }
# Fingerprints: the list column, the detail panel's name line, the small picture.
list_sum() { convert "$1" -crop 100x270+20+62 +repage -format '%#' info:; }
name_sum() { convert "$1" -crop 310x12+197+63 +repage -format '%#' info:; }
picture_sum() { convert "$1" -crop 200x150+255+87 +repage -format '%#' info:; }

# The viewer shows the CD's 640x480 pictures as they are: the screenshot matches the picture
# decoded here, all but a few pixels within JPEG decoders' differences (another picture of the
# series differs in about a quarter of them).
shows_picture() { # png jpeg
  local differing
  differing=$(differing_pixels "$1" "$PWD/ZARVO/$2" 10%)
  [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le 3000 ] ||
    fail "$1: the viewer does not show $2 (${differing} pixels differ)"
}

step=0
shot() { # what
  step=$((step + 1))
  LAST="$SHOTS/keys_${step}_$1.png"
  screenshot "keys_${step}_$1" "$X" "$Y"
}
key() { xdotool key --delay 150 "$@"; sleep 0.6; }

returning_reader 1
start_menu
await_menu
# The pointer rests on the background strip above the panel: keys go to the window under it, and
# a move there gives the list the keyboard.
xdotool mousemove --window "$window" 300 20
sleep 1
shot start
start_png=$LAST
[ "$(row_frame "$LAST" 1)" = "$GREY" ] || fail "$LAST: row 1 is not marked after the start"

# Left puts the keyboard in the menu, Down opens its second entry (the full versions).
key Left Down
shot menu_down
[ "$(row_frame "$LAST" 1)" = "$GREY" ] || fail "$LAST: the new page's row 1 is not marked"
read_value now list_sum "$LAST"
read_value then list_sum "$start_png"
[ "$now" != "$then" ] || fail "$LAST: the list did not change with the page"
read_value now pixel "$LAST" 630 112
read_value then pixel "$start_png" 630 112
[ "$now" != "$then" ] || fail "$LAST: menu button 2 is not lit"
# Up goes back to the demos, Right hands the keyboard to the list.
key Up Right
shot menu_up
read_value now name_sum "$LAST"
read_value then name_sum "$start_png"
[ "$now" = "$then" ] || fail "$LAST: Up did not reopen the demos"
[ "$(row_frame "$LAST" 1)" = "$WHITE" ] || fail "$LAST: the list's cursor is not on row 1"

# Three steps down the list: the cursor frame moves to row 4, the panel shows demo 4.
key Down Down Down
shot list_down
[ "$(row_frame "$LAST" 4)" = "$WHITE" ] || fail "$LAST: row 4 has no cursor frame"
read_value now row_frame "$LAST" 1
[ "$now" != "$WHITE" ] || fail "$LAST: row 1 kept the cursor"
read_value now name_sum "$LAST"
read_value then name_sum "$start_png"
[ "$now" != "$then" ] || fail "$LAST: the panel still shows demo 1"
down_png=$LAST

# J jumps to "Jungle Beat", the ninth demo.
key j
shot letter_j
[ "$(row_frame "$LAST" 9)" = "$WHITE" ] || fail "$LAST: the letter did not select row 9"
read_value now row_frame "$LAST" 4
[ "$now" != "$WHITE" ] || fail "$LAST: row 4 kept the cursor"
read_value now name_sum "$LAST"
read_value then name_sum "$down_png"
[ "$now" != "$then" ] || fail "$LAST: the panel did not follow the letter"

# Home selects RALLY again; Right frames its Install button, Up goes on to its picture series,
# Enter opens the viewer.
key Home Right Up
shot picture_framed
[ "$(pixel "$LAST" 254 86)" = "$WHITE" ] || fail "$LAST: the picture has no frame"
small_png=$LAST
key Return
wait_for_window "$VIEWER_TITLE" 25 >/dev/null || fail "Enter in the picture zone opened no viewer"
sleep 0.5
shot viewer
# The first picture of the series fills the window where the menu was.
shows_picture "$LAST" RALLY01.JPG
# The viewer pages with its own keys (on release), then Escape closes it.
key Right
shot viewer_next
shows_picture "$LAST" RALLY02.JPG
key Escape
for _ in $(seq 25); do wine "$PROBE" "$VIEWER_TITLE" >/dev/null 2>&1 || break; sleep 0.2; done
! wine "$PROBE" "$VIEWER_TITLE" >/dev/null 2>&1 || fail "Escape did not close the viewer"
shot viewer_closed
read_value now picture_sum "$LAST"
read_value then picture_sum "$small_png"
[ "$now" != "$then" ] ||
  fail "$LAST: the main window does not show the picture last viewed"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
echo "screenshots: $SHOTS/keys_*.png"
