#!/usr/bin/env bash
# A readme missing from the CD, with real clicks on the English menu: the Readme label of the
# first shareware item tells which file is not there, and after the message the menu still
# changes pages and ends by its Exit label.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"

# A copy of the sample CD in drive E:, without the first shareware item's readme.
cd_copy="$E2E_DIR/cd"
cp -a "$(readlink -f "$WINEPREFIX/dosdevices/e:")" "$cd_copy"
rm "$cd_copy/Shareware/Disk Explorer/README.TXT"
rm -f "$WINEPREFIX/dosdevices/e:"
ln -s "$cd_copy" "$WINEPREFIX/dosdevices/e:"

open_first_shareware
click_label readme
text=$(wait_for_text 'Cannot open file') || fail "no message about the missing readme"
log "$text"
grep -qF 'E:\Shareware\Disk Explorer\README.TXT' <<<"$text" || fail "the message does not name the readme"
screen_shot robust_missing_readme
press_key "$SAMPLE_TITLE" Return

# Still usable: another page opens (its picture changes the detail area), then the Exit label.
read_value before region_sum 210 60 290 200
open_page 1 0
read_value after region_sum 210 60 290 200
[ "$after" != "$before" ] || fail "the Demos page did not open after the message"
screenshot robust_missing_readme_after "$X" "$Y"
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the menu"
