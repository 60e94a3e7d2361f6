#!/usr/bin/env bash
# The Extra page's one item that installs: Berušky, from its archive on the issue with the Extra
# section, installed through its Install label and the destination dialog, run with its Run label
# and uninstalled with its Uninstall label, all with real clicks and keys on the English menu.
# After each step the detail panel's labels, the install record in the settings file and the disk
# agree: offered for install, then runnable and uninstallable from the folder recorded, then
# offered for install again with the folder and the record gone.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
EXE=$1
MENU_PROBE=$3  # for open_page
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/../uninstall/uninstall-lib.sh"
source "$(dirname "$0")/../labels-lib.sh"

CD="$E2E_DIR/cd"
use_cd_variant czech-extras "$CD" "$EXE"
# The record's name is written in the settings file's code page: matched up to its "š".
RECORD="Beru"
recorded_dir() { tr -d '\r' <"$SETTINGS" | LC_ALL=C sed -n "s/^${RECORD}[^=_]*=//p"; }

returning_reader 0
start_menu
await_menu
sleep 1
open_page 19 0
# Berušky is the fourth extra.
click_row 4
expect_labels extra_offered_labels "run=none readme=none install=Install uninstall=none"

click_label install
accept_destination extra_destination
# Into the folder proposed for every extra, which the record then names.
wait_for_file "$DRIVE_C/RUVIDOR/BERUSKY.EXE" "the archive was not unpacked into C:\\RUVIDOR"
folder='C:\RUVIDOR'
wait_for_labels extra_installed_labels "run=Run readme=none install=none uninstall=Uninstall"
[ "$(recorded_dir)" = "$folder" ] || fail "the install record is not $folder: $(tr -d '\r' <"$SETTINGS")"

click_label run
wait_trace "the installed extra" 'started=' "program=$folder\\BERUSKY.EXE"
wait_trace "the end of the installed extra" 'ended' 'BERUSKY.EXE'
wait_for_labels extra_after_run_labels "run=Run readme=none install=none uninstall=Uninstall"
[ "$(recorded_dir)" = "$folder" ] || fail "the run changed the record: $(tr -d '\r' <"$SETTINGS")"

click_label uninstall
answer_box "${folder//\\/\\\\}" Return "the folder of the extra"
# The page is refreshed after the last question of the uninstall: none may be open then.
wait_for_labels extra_uninstalled_labels "run=none readme=none install=Install uninstall=none"
! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q '^text: .' || fail "one more question came"
[ ! -e "$DRIVE_C/RUVIDOR" ] || fail "$folder is still there"
! settings_have "$RECORD" || fail "the extra is still recorded: $(tr -d '\r' <"$SETTINGS")"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
