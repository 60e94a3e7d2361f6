#!/usr/bin/env bash
# A text readme that is on the CD, opened with real clicks on the English menu: the Readme label
# of the first shareware item hands README.TXT to the program the system opens text files with,
# here the kit's program, whose trace tells what it was given. No message comes.
source "$(dirname "$0")/../e2e-lib.sh"
MENU_PROBE=$3
KIT_PROGRAM=$4
source "$(dirname "$0")/launch-lib.sh"
README="$(readlink -f "$WINEPREFIX/dosdevices/e:")/Shareware/Disk Explorer/README.TXT"
[ -f "$README" ] || fail "the sample CD has no $README"
wine reg add 'HKCR\.txt' /ve /d ZarvoKitText /f >/dev/null 2>&1
wine reg add 'HKCR\ZarvoKitText\shell\open\command' /ve \
  /d "\"Z:${KIT_PROGRAM//\//\\}\" \"%1\"" /f >/dev/null 2>&1

open_first_shareware
click_label readme
wait_trace "the readme opened" 'started=' 'args="E:\Shareware\Disk Explorer\README.TXT"'
! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q 'Cannot open file' || fail "the menu told of a missing file"
screenshot launch_txt_readme "$X" "$Y"
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the menu"
