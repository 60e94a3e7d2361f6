#!/usr/bin/env bash
# A demo installed into a folder that already holds the reader's own files: Rally Fever 2000 goes
# into C:\RALLY, where a letter of the reader's lies, through the Install label and the destination
# dialog; uninstalled from the Demos page, the question names the files the installation unpacked
# and a Yes takes those. The reader's letter and the folder stay, byte for byte.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
source "$(dirname "$0")/../labels-lib.sh"
RALLY="$DRIVE_C/RALLY"
mkdir -p "$RALLY"
printf 'dear reader' >"$RALLY/LETTER.DOC"

returning_reader 0
start_menu
await_menu
sleep 1
click_row 1
expect_labels reader_folder_offered_labels "run=none readme=none install=Install uninstall=none"
click_label install
accept_destination reader_folder_destination
wait_for_file "$RALLY/RALLY.EXE" "the demo was not unpacked into C:\\RALLY"
wait_for_labels reader_folder_installed_labels "run=Run readme=Readme install=Setup uninstall=Uninstall"

click $UNINSTALL_X $UNINSTALL_Y
answer_box 'delete the files this installation unpacked into C:\\RALLY' Return "the files the demo unpacked"
wait_for_labels reader_folder_done_labels "run=none readme=none install=Install uninstall=none"
[ ! -e "$RALLY/RALLY.EXE" ] || fail "the demo's program is still there"
[ "$(cat "$RALLY/LETTER.DOC")" = 'dear reader' ] || fail "the reader's letter went or changed"
[ -z "$(find "$RALLY" -mindepth 1 ! -name LETTER.DOC)" ] ||
  fail "more than the reader's letter was left: $(find "$RALLY" -mindepth 1)"
! settings_have "Rally Fever 2000" || fail "the demo is still recorded"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
