#!/usr/bin/env bash
# The installs that go through the destination dialog, and a driver's installer, with real
# clicks and keys on the English menu of the sample CD: a full version copied from the CD into
# the proposed folder ("Hotovo..." at the end), an update of method 1 run in the game's folder and
# removed afterwards, and a driver of install type 10 waited for.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/launch-lib.sh"
DRIVE_C="$WINEPREFIX/drive_c"

returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1

# A full version copied from the CD.
open_page 11 0
click_row 2
click_label install

accept_destination launch_copies_full_destination
wait_for_text 'Hotovo' >/dev/null || fail "no Hotovo... after the copy"
screen_shot launch_copies_done
press_key "$SAMPLE_TITLE" Return
copied=$(find "$DRIVE_C" -maxdepth 3 -name RANGER.EXE -not -path '*/windows/*' | head -n1)
[ -n "$copied" ] || fail "the full version was not copied"
log "copied into ${copied%/*}"
[ -f "${copied%/*}/RANGER.TXT" ] || fail "the copy lacks the readme"
sleep 1
screenshot launch_copies_full_installed "$X" "$Y"

# An update of method 1: copied into the game's folder, run there and waited for, removed again.
open_page 3 0
click_row 2
click_label install
accept_destination launch_copies_update_destination
wait_trace "the update of method 1" 'MINER102.EXE' 'ended'
folder=$(grep -a 'MINER102.EXE' "$TRACE" | head -n1 | sed 's/.*cwd=//')
log "update ran in $folder"
[[ $folder == C:\\* ]] || fail "the update ran in $folder, not in a folder of drive C:"
sleep 1
[ -z "$(find "$DRIVE_C" -maxdepth 3 -name MINER102.EXE -not -path '*/windows/*')" ] ||
  fail "the update's copy was left behind"

# A driver's installer of type 10, waited for.
open_page 12 0
click_row 2
click_label install
wait_for_file "$DRIVE_C/Games/KLAVESNICE/UNINST.LOG" "the driver's installer did not run"
sleep 1
screenshot launch_copies_driver "$X" "$Y"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
