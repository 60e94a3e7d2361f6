#!/usr/bin/env bash
# The Installed page as a reader reaches it: Rally Fever 2000 installed from the Demos page
# through its Install label and the destination dialog, then the Installed page opened with its
# menu entry, the demo selected there with a click and uninstalled with the Uninstall label, the
# question about its folder answered Yes with the keyboard. The page lists the demo while it is
# installed and nothing once it is gone, and the Demos page, the settings file and the disk agree
# at each step. Nothing here is written by hand into the settings file but the returning reader.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
source "$(dirname "$0")/../labels-lib.sh"
RALLY="$DRIVE_C/RALLY"
recorded_dir() { tr -d '\r' <"$SETTINGS" | sed -n 's/^Rally Fever 2000=//p'; }

returning_reader 0
start_menu
await_menu
sleep 1
# Rally Fever 2000 is the first demo.
click_row 1
# Its readme comes with it in the archive.
expect_labels installed_flow_offered_labels "run=none readme=none install=Install uninstall=none"
read_value offered_row row_name_picture "$SHOTS/installed_flow_offered_labels.png" 1
click_label install
accept_destination installed_flow_destination
wait_for_file "$RALLY/RALLY.EXE" "the demo was not unpacked into C:\\RALLY"
wait_for_labels installed_flow_installed_labels "run=Run readme=Readme install=Setup uninstall=Uninstall"
read_value folder recorded_dir
[ "$folder" = 'C:\RALLY' ] || fail "the demo is recorded in $folder instead of C:\\RALLY"
# Its row has the installed look (bold).
read_value differing differing_pixels "$offered_row" "$(row_name_picture "$SHOTS/installed_flow_installed_labels.png" 1)"
[ "$differing" != 0 ] || fail "the demo's row does not look installed"

open_page 9 0
screenshot installed_flow_page "$X" "$Y" >/dev/null
rows_named "$SHOTS/installed_flow_page.png" 1
# The one entry is the demo, named as the Demos page named it before the install.
read_value differing differing_pixels "$offered_row" "$(row_name_picture "$SHOTS/installed_flow_page.png" 1)"
[ "$differing" = 0 ] || fail "the Installed page's entry is not Rally Fever 2000 ($differing pixels differ)"
click_row 1
expect_labels installed_flow_selected_labels "run=Run readme=none install=none uninstall=Uninstall"
[ "$(recorded_dir)" = "$folder" ] || fail "opening the Installed page changed the record"

click $UNINSTALL_X $UNINSTALL_Y
answer_box 'C:\\RALLY' Return "the folder of the demo"
# The page is rebuilt after the last question of the uninstall: none may be open then.
wait_for_labels installed_flow_done_labels "run=none readme=none install=none uninstall=none"
! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q '^text: .' || fail "one more question came"
rows_named "$SHOTS/installed_flow_done_labels.png" 0
[ ! -e "$RALLY" ] || fail "C:\\RALLY is still there"
! settings_have "Rally Fever 2000" || fail "the demo is still recorded: $(tr -d '\r' <"$SETTINGS")"

# Back on the Demos page the demo is offered for install again.
open_page 1 0
click_row 1
expect_labels installed_flow_demos_again_labels "run=none readme=none install=Install uninstall=none"
read_value differing differing_pixels "$offered_row" "$(row_name_picture "$SHOTS/installed_flow_demos_again_labels.png" 1)"
[ "$differing" = 0 ] || fail "the demo's row still looks installed"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
