#!/usr/bin/env bash
# Clicks every menu button of the browser with real mouse input, once with Czech texts and once
# with English ones (each shows other sections), and saves a screenshot of every page. A page
# that lists items shows its first row with the grey selection frame after the switch, and its
# rows differ from the page before. Each Czech page matches its golden screenshot in
# tests/e2e/golden; after a wanted change of the look, ZARVO_UPDATE_GOLDENS=1 rewrites them.
source "$(dirname "$0")/../e2e-lib.sh"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
# The sample CD's menu: the page of each entry, Czech then English (English readers have no
# readers' works or cheats). Every entry has a button.
CZECH_MENU="1 11 7 13 2 4 6 3 14 12 9"
ENGLISH_MENU="1 11 7 13 2 4 3 12 9"
ITEM_PAGES=" 1 2 3 4 6 7 11 12 13 "
GREY=192,192,192
GOLDEN="$ROOT/tests/e2e/golden"
# Pixels that may differ from a golden screenshot beyond a 2 % colour difference: the screen
# is the same from run to run, so this only forgives a stray pixel or two.
GOLDEN_TOLERANCE=20

pixel() { # png x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# Compares a page with its golden screenshot; a failed comparison leaves its difference image.
match_golden() { # png golden
  if [ -n "${ZARVO_UPDATE_GOLDENS:-}" ]; then cp "$1" "$2"; return 0; fi
  local diff="${1%.png}_golden_diff.png" differing
  differing=$(compare -metric AE -fuzz 2% "$1" "$2" "$diff" 2>&1) || true
  [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le "$GOLDEN_TOLERANCE" ] ||
    fail "$1 differs from $2 in ${differing} pixels (see $diff)"
  rm -f "$diff"
}
# A fingerprint of the list column: the rows, not the menu under the pointer.
list_sum() { convert "$1" -crop 100x270+20+62 +repage -format '%#' info:; }

click_through() { # language name pages...
  local name=$2
  returning_reader "$1"
  shift 2
  start_menu
  await_menu
  sleep 1
  screenshot "browser_${name}_start" "$X" "$Y"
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
    [ "$name" != czech ] || match_golden "$SHOTS/$shot.png" "$GOLDEN/czech_page$page.png"
    echo "$shot"
  done
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program ($name)"
}

# shellcheck disable=SC2086
click_through 1 czech $CZECH_MENU
# shellcheck disable=SC2086
click_through 0 english $ENGLISH_MENU
