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

# Confirms the destination dialog's proposal with Enter and the question after it with Yes.
# Its caption asks where to install or where the game is: it is found by being the one dialog.
accept_destination() {
  local dialog= w _ X Y WIDTH HEIGHT SCREEN
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w")" != "$SAMPLE_TITLE" ] || continue
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -gt "$(scaled 100)" ] && [ "$WIDTH" -lt "$(scaled 640)" ]; then dialog=$w; break 2; fi
    done
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no destination dialog"
  log "destination dialog: $(xdotool getwindowname "$dialog")"
  xdotool mousemove --window "$dialog" 10 190
  sleep 0.5
  screen_shot "launch_copies_$1_destination"
  xdotool key Return
  wait_for_text 'Would you like' >/dev/null || fail "no question about the proposed folder"
  press_key "$SAMPLE_TITLE" Return
}

returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1

# A full version copied from the CD.
open_page 11 0
click_row 2
click_label install

accept_destination full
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
accept_destination update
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
