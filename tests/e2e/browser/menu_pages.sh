#!/usr/bin/env bash
# Clicks every menu button of the browser with real mouse input, once with Czech texts and once
# with English ones (each shows other sections), and saves a screenshot of every page. A page
# that lists items shows its first row with the grey selection frame after the switch, and its
# rows differ from the page before. The start page and every page of both languages, and the first
# demo's picture in the viewer, match their golden screenshots (golden-lib.sh).
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../golden-lib.sh"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
# The sample CD's menu: the page of each entry, Czech then English (English readers have no
# readers' works or cheats). Every entry has a button.
CZECH_MENU="1 11 7 13 2 4 6 3 14 12 9"
ENGLISH_MENU="1 11 7 13 2 4 3 12 9"
ITEM_PAGES=" 1 2 3 4 6 7 11 12 13 "
GREY=192,192,192

pixel() { # png x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# A fingerprint of the list column: the rows, not the menu under the pointer.
list_sum() { convert "$1" -crop 100x270+20+62 +repage -format '%#' info:; }

# The Demos page again, and its first demo's picture series in the viewer, closed with Escape.
view_first_picture() {
  xdotool mousemove --window "$window" 630 91 click 1
  sleep 0.5
  xdotool mousemove --window "$window" 355 162 click 1
  wait_for_window "Zarvo CD" >/dev/null || fail "the picture viewer did not open"
  sleep 1
  screenshot browser_viewer "$X" "$Y" >/dev/null
  match_golden "$SHOTS/browser_viewer.png" viewer
  press_key "Zarvo CD" Escape
  sleep 0.5
}

click_through() { # language name pages...
  local name=$2
  returning_reader "$1"
  shift 2
  # The pointer off the window, wherever the run before left it: the start page has no hover.
  xdotool mousemove 0 0
  start_menu
  await_menu
  sleep 1
  screenshot "browser_${name}_start" "$X" "$Y"
  match_golden "$SHOTS/browser_${name}_start.png" "${name}_start"
  local previous="" k=0 page shot
  for page in "$@"; do
    k=$((k + 1))
    xdotool mousemove --window "$window" 630 $((81 + 21 * (k - 1) + 10)) click 1
    sleep 0.5
    shot="browser_${name}_${k}_page${page}"
    screenshot "$shot" "$X" "$Y" >/dev/null
    if [[ $ITEM_PAGES == *" $page "* ]]; then
      [ "$(pixel "$SHOTS/$shot.png" 20 67)" = "$GREY" ] || fail "$shot: row 1 has no grey frame"
      local sum
      sum=$(list_sum "$SHOTS/$shot.png")
      [ "$sum" != "$previous" ] || fail "$shot: the list did not change"
      previous=$sum
    fi
    match_golden "$SHOTS/$shot.png" "${name}_page$page"
    echo "$shot"
  done
  [ "$name" != czech ] || view_first_picture
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program ($name)"
}

# shellcheck disable=SC2086
click_through 1 czech $CZECH_MENU
# shellcheck disable=SC2086
click_through 0 english $ENGLISH_MENU
