#!/usr/bin/env bash
# Browses both discs of the sample double issue with real mouse input: each disc in turn is the
# CD in drive E: and the program is started from it. Every menu entry is clicked and each page
# saved as a screenshot. Only the mark of the disc in the drive shows; the items of the other
# disc are grey in the list, and the detail panel of such an item is grey and names the other
# disc where the technical note would be. The start and every page of each disc match their
# golden screenshots (golden-lib.sh).
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../golden-lib.sh"
EXE=$1
TITLE="Zarvo CD 12-2000"
# The double issue's Czech menu: the page of each entry, top to bottom.
MENU="1 11 16 19 7 13 2 4 5 6 3"
WHITE=255,255,255
GREY=192,192,192

# The list rows of each page, by disc: white (this disc's) | grey (the other disc's); rows past
# the list are neither. The kit puts demos 5, 7 and 10 and full version 3 on disc 2; disc 2 lists
# its demos from its own first one (demo 5). The Shareware, Updates, Readers and Themes lists are
# grey as a whole on disc 2, so are the Trailers and the extras; the Hot shots stay white. The disk
# magazine, which disc 2 carries, has its one row grey on disc 1 and white on disc 2.
declare -A ROWS=(
  [1,1]="1 2 3 4 6 8 9 11 12 13 14 15|5 7 10" [1,11]="1 2|3" [1,2]="1 2 3 4|" [1,3]="1 2 3 4|"
  [1,6]="1 2 3 4|" [1,13]="1 2 3|" [1,7]="1 2 3|" [1,4]="1 2|" [1,5]="|1" [1,19]="1 2 3|"
  [2,1]="1 3 6|2 4 5 7 8 9 10 11 12 13 14 15" [2,11]="3|1 2" [2,2]="|1 2 3 4" [2,3]="|1 2 3 4"
  [2,6]="|1 2 3 4" [2,13]="|1 2 3" [2,7]="1 2 3|" [2,4]="|1 2" [2,5]="1|" [2,19]="|1 2 3"
)
# The items whose detail panel is checked: one of the other disc on the Demos page and one on the
# Full versions page (the same notice), and one of this disc.
declare -A OTHER_DEMO=([1]=5 [2]=2) OTHER_FULL=([1]=3 [2]=1) OWN_DEMO=([1]=1 [2]=1)
ROW_TOPS=(68 86 103 121 139 157 174 192 210 227 245 263 281 298 316)

# How many pixels of a screenshot's region have exactly this colour.
count_colour() { # png colour(r,g,b) width height x y
  convert "$1" -crop "${3}x${4}+${5}+${6}" +repage -fill black +opaque "rgb($2)" \
    -fill white -opaque "rgb($2)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Rows whose text carries this colour (the text only, inside the frames).
rows_in() { # png colour
  local row list=""
  for row in $(seq 15); do
    [ "$(count_colour "$1" "$2" 88 13 22 "${ROW_TOPS[row - 1]}")" -gt 0 ] && list+="$row "
  done
  echo "${list% }"
}
white_in() { count_colour "$1" "$WHITE" "${@:2}"; }
# The technical note's strip, right-aligned at 526 under the panel.
note_strip() { convert "$1" -crop 260x12+267+337 +repage -format '%#' info:; }

settings_for_the_issue() {
  printf '[Main]\r\nLanguage3=1\r\nFullScreenQuestion=1\r\nDXCheck1200=1\r\n' \
    >"$WINEPREFIX/drive_c/windows/zarvo.ini"
}

click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; sleep "${3:-0.5}"; }
menu_click() { click 630 $((81 + 21 * ($1 - 1) + 10)); }
row_click() { click 25 $((ROW_TOPS[$1 - 1] + 6)); }
shot() { screenshot "$1" "$X" "$Y" >/dev/null; echo "$SHOTS/$1.png"; }

NOTICE=()
browse_disc() { # disc
  local disc=$1 cd="$E2E_DIR/cd$1"
  "$ROOT/tools/mkcd" --exe "$EXE" --out "$cd" --variant "two-disc-$disc" || fail "mkcd disc $disc"
  rm -f "$WINEPREFIX/dosdevices/e:"
  ln -s "$cd" "$WINEPREFIX/dosdevices/e:"
  settings_for_the_issue
  xdotool mousemove 0 0  # off the window, wherever the disc before left it
  start_desktop
  (cd "$cd" && exec wine 'E:\ZARVO.EXE' A) &
  local program=$!
  wait_for_window "$TITLE" >/dev/null || fail "no main window on disc $disc"
  WINDOW=$(main_window "$TITLE") || fail "no 640-wide window on disc $disc"
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  sleep 1

  local start mine theirs
  start=$(shot "two_disc_${disc}_start")
  match_golden "$start" "two_disc_${disc}_start"
  mine=$(white_in "$start" 50 13 42 41)
  theirs=$(white_in "$start" 50 13 103 41)
  [ "$disc" = 2 ] && { local swap=$mine; mine=$theirs; theirs=$swap; }
  [ "$mine" -gt 0 ] || fail "disc $disc: its own mark is missing"
  [ "$theirs" = 0 ] || fail "disc $disc: the other disc's mark shows"

  local k=0 page png expected seen
  for page in $MENU; do
    k=$((k + 1))
    menu_click "$k"
    png=$(shot "two_disc_${disc}_${k}_page${page}")
    match_golden "$png" "two_disc_${disc}_page${page}"
    seen="$(rows_in "$png" "$WHITE")|$(rows_in "$png" "$GREY")"
    if [ -n "${ROWS[$disc,$page]+set}" ]; then
      expected=${ROWS[$disc,$page]}
      [ "$seen" = "$expected" ] || fail "$png: rows white|grey '$seen', expected '$expected'"
    fi
  done

  # The detail panel: an item of the other disc on two pages, then one of this disc.
  menu_click 1
  row_click "${OTHER_DEMO[$disc]}"
  local other_demo own_demo other_full
  other_demo=$(shot "two_disc_${disc}_other_disc_demo")
  menu_click 2
  row_click "${OTHER_FULL[$disc]}"
  other_full=$(shot "two_disc_${disc}_other_disc_full")
  menu_click 1
  [ "${OWN_DEMO[$disc]}" = 1 ] || row_click "${OWN_DEMO[$disc]}"
  # Under a loaded run the switch back to the Demos page came after the click's pause: the
  # picture is taken once the page shows this disc's demo, up to 10 s, and judged below.
  local _
  for _ in $(seq 50); do
    own_demo=$(shot "two_disc_${disc}_own_demo")
    [ "$(white_in "$own_demo" 170 11 197 63)" = 0 ] || break
    sleep 0.2
  done

  # The name over the picture: grey for the other disc, white for this one.
  [ "$(count_colour "$other_demo" "$GREY" 170 11 197 63)" -gt 0 ] || fail "$other_demo: the name is not grey"
  [ "$(white_in "$other_demo" 170 11 197 63)" = 0 ] || fail "$other_demo: the name has white in it"
  [ "$(white_in "$own_demo" 170 11 197 63)" -gt 0 ] || fail "$own_demo: the name is not white"
  # Two items of the other disc with different notes show one and the same notice there.
  local other_note full_note own_note
  read_value other_note note_strip "$other_demo"
  read_value full_note note_strip "$other_full"
  read_value own_note note_strip "$own_demo"
  [ "$other_note" = "$full_note" ] || fail "$other_demo, $other_full: different notes for items of the other disc"
  [ "$other_note" != "$own_note" ] || fail "$own_demo: the item of this disc shows the other-disc notice"
  [ "$(white_in "$other_demo" 260 12 267 337)" -gt 10 ] || fail "$other_demo: no notice"
  NOTICE[disc]=$(note_strip "$other_demo")

  click 603 460 0
  expect_exit "$program" "the Exit label did not end the program (disc $disc)"
  # The next disc is another CD in the same drive: let this one's Wine session end first.
  wineserver -w
}

browse_disc 1
browse_disc 2
# Each disc names the other one: the two notices differ.
[ "${NOTICE[1]}" != "${NOTICE[2]}" ] || fail "both discs show the same notice"
