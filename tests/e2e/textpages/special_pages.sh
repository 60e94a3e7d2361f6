#!/usr/bin/env bash
# The Credits page and the special pages with real mouse input: Credits from the logo on the
# default issue; the Extra page, its Explorer label (Wine's file explorer opens the CD's folder)
# and the cheats program's page on the issue with every special section; the disk magazine's page
# on both discs of the double issue (grey on disc 1, where the magazine is not).
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/textpages-lib.sh"
EXE=$1

# Puts the issue `variant` into drive E: and starts the menu from it; the issue's title is $2.
start_issue() { # variant title cd-id
  local cd="$E2E_DIR/cd-$1"
  use_cd_variant "$1" "$cd" "$EXE"
  printf '[Main]\r\nLanguage3=1\r\nFullScreenQuestion=1\r\nDXCheck%s=1\r\n' "$3" >"$WINEPREFIX/drive_c/windows/zarvo.ini"
  start_desktop
  (cd "$cd" && exec wine 'E:\ZARVO.EXE' A) &
  program=$!
  TITLE=$2
  wait_for_window "$TITLE" >/dev/null || fail "no main window for $1"
  window=$(main_window "$TITLE") || fail "no 640-wide window for $1"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  CD=$cd
  sleep 1
}
stop_issue() {
  click 603 460 0
  expect_exit "$program" "the Exit label did not end the program"
  # Wine's file explorer, when it was opened, outlives the menu: the next disc starts afresh.
  wineserver -k 2>/dev/null || true
  wineserver -w
}
row_ink() { count_colour "$1" "$2" 88 13 22 "${ROW_TOPS[$3 - 1]}"; }
# A page whose small picture is the picture file `name` of the CD's colour folder.
shows_picture() { close_colours "$(picture_mean "$1")" "$(mean_colour "$CD/ZARVO/RGB/$PICTURE.BMP")"; }
# The cheats program's page: one row, no picture, not the long text of the Cheats page.
is_cheats_program_page() {
  [ "$(row_ink "$1" "$WHITE" 1)" -gt 5 ] && [ "$(row_ink "$1" "$WHITE" 2)" = 0 ] &&
    [ "$(row_ink "$1" "$GREY" 2)" = 0 ] && ! is_cheats_page "$1" && ! PICTURE=DORVIK shows_picture "$1"
}

# Credits: the logo of the Czech edition.
start_issue czech "$SAMPLE_TITLE" 0700
click 540 70 1
credits=$(shot special_credits)
[ "$(text_line_ink "$credits" 0)" -gt 5 ] || fail "$credits: no credits text"
[ "$(text_line_ink "$credits" 2)" -gt 5 ] || fail "$credits: the credits' third line is missing"
stop_issue

# The Extra page: its first item's picture, then the Explorer label opens "TOOL Box" of the CD.
start_issue czech-overflow "$SAMPLE_TITLE" 0700
PICTURE=MAPEDIT find_entry shows_picture special_extra >/dev/null || fail "no menu entry opens the Extra page"
extra=$(shot special_extra_page)
[ "$(row_ink "$extra" "$WHITE" 3)" -gt 5 ] || fail "$extra: the third extra is not listed"
click 130 356 1
explorer=""
for _ in $(seq 50); do
  explorer=$(xdotool search --onlyvisible --name 'TOOL Box' 2>/dev/null | head -n1) && [ -n "$explorer" ] && break
  sleep 0.2
done
[ -n "$explorer" ] || fail "no explorer window for the CD's TOOL Box folder"
echo "explorer window: $(xdotool getwindowname "$explorer")"
import -silent -window root "$SHOTS/special_explorer.png"
program_entry=$(find_entry is_cheats_program_page special_tulok) || fail "no menu entry opens the cheats program's page"
tulok=$(shot special_tulok_page)
[ "$(count_colour "$tulok" "$WHITE" 219 161 245 86)" -gt 50 ] || fail "$tulok: the program's description is missing"
stop_issue

# The disk magazine on the double issue: on disc 1 grey, with the notice of the other disc.
for disc in 1 2; do
  start_issue "two-disc-$disc" "Zarvo CD 12-2000" 1200
  PICTURE=DORVIK find_entry shows_picture "special_dorvik_$disc" >/dev/null ||
    fail "no menu entry opens the disk magazine on disc $disc"
  dorvik=$(shot "special_dorvik_${disc}_page")
  if [ "$disc" = 1 ]; then
    [ "$(row_ink "$dorvik" "$GREY" 1)" -gt 5 ] && [ "$(row_ink "$dorvik" "$WHITE" 1)" = 0 ] ||
      fail "$dorvik: the magazine's row is not grey on disc 1"
    [ "$(count_colour "$dorvik" "$WHITE" 50 13 116 350)" = 0 ] || fail "$dorvik: Explorer shows on disc 1"
  else
    [ "$(row_ink "$dorvik" "$WHITE" 1)" -gt 5 ] || fail "$dorvik: the magazine's row is not white on disc 2"
    [ "$(count_colour "$dorvik" "$WHITE" 50 13 116 350)" -gt 5 ] || fail "$dorvik: no Explorer label on disc 2"
  fi
  stop_issue
done
echo "special pages: cheats program at entry $program_entry"
