#!/usr/bin/env bash
# Clicks every menu button of the browser with real mouse input, once with Czech texts and once
# with English ones (each shows other sections), and saves a screenshot of every page. A page
# that lists items shows its first row with the grey selection frame after the switch, and its
# rows differ from the page before.
source "$(dirname "$0")/../e2e-lib.sh"
cp "$1" "$WINEPREFIX/drive_c/browser_host.exe"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
ITEM_PAGES=" 1 2 3 4 6 7 11 12 13 "
GREY=192,192,192

pixel() { # png x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# A fingerprint of the list column: the rows, not the menu under the pointer.
list_sum() { convert "$1" -crop 100x270+20+62 +repage -format '%#' info:; }

click_through() { # language name
  local name=$2 menu="$WINEPREFIX/drive_c/menu.txt"
  wine 'C:\browser_host.exe' "$1" 'C:\menu.txt' &
  local program=$!
  wait_for_window "Zarvo CD" >/dev/null || fail "no main window ($name)"
  local window
  window=$(main_window "Zarvo CD") || fail "no 640-wide window ($name)"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local _
  for _ in $(seq 50); do [ -s "$menu" ] && break; sleep 0.1; done
  [ -s "$menu" ] || fail "the menu was not written ($name)"
  sleep 0.5
  screenshot "browser_${name}_start" "$X" "$Y"
  local previous="" k page shot
  while read -r k page; do
    [ "$k" -le 11 ] || continue  # entries past the eleventh have no button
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
    echo "$shot"
  done < <(tr -d '\r' <"$menu")
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program ($name)"
}

click_through 1 czech
click_through 0 english
