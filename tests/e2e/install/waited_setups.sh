#!/usr/bin/env bash
# The two demos whose setup programs the menu waits for under install types 8 and 9, installed
# from the Demos page with real clicks and keys. Each setup program starts from its folder on the
# CD and is held until the test lets it go: meanwhile the menu shows the hourglass and the user
# opens another page; once it ends, the menu shows the Demos page again with the demo selected.
# Nothing the menu examines for these types tells it where the game went, so the demo is still
# offered for install, without Run, and no record of it stays in the settings file, although its
# setup program left its game and its traces on the disk.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
EXE=$1
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/../uninstall/uninstall-lib.sh"
source "$(dirname "$0")/cursor-lib.sh"

CD="$E2E_DIR/cd"
use_cd_variant czech-waited-setups "$CD" "$EXE"
# Each kit setup program, its work done, waits for this file before it ends.
HOLD="$E2E_DIR/setup-may-end"
export ZARVO_KIT_HOLD="Z:${HOLD//\//\\}"

returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
# Demos 18 and 19 lie past the fifteenth row: the Down key from the last row reaches them.
click_row 15
xdotool mousemove --window "$window" 300 20 key --delay 300 Down Down Down
sleep 0.8

# demo | its folder below DEMOS | what its setup program leaves that another install type's
# detection would find
for demo in "Ferry Captain|FERRY|uninstall" "Windmill Tycoon|WINDMILL|vendor"; do
  IFS='|' read -r name folder trace <<<"$demo"
  rm -f "$HOLD"
  xdotool mousemove --window "$window" 262 302
  sleep 0.5
  idle_cursor=$(cursor)
  read_value before panel
  screenshot "waited_${folder}_before" "$X" "$Y" >/dev/null
  click_label install

  wait_trace "$name: its setup program" 'started=' "program=E:\\DEMOS\\$folder\\SETUP.EXE" \
    $'args=\tcwd=E:\\DEMOS\\'"$folder"
  hourglass=$(other_cursor "$idle_cursor") || fail "$name: no hourglass while its setup program runs"
  log "$name: cursor $idle_cursor, while its setup program runs $hourglass"
  # The user browses on: the Full versions page opens while the setup program runs (the menu's
  # click gives the arrow back, as every click of the section menu does).
  menu_button=$((81 + 21 + 10))
  xdotool mousemove --window "$window" 630 $menu_button click 1
  sleep 1.5
  screenshot "waited_${folder}_meanwhile" "$X" "$Y" >/dev/null
  read_value meanwhile panel
  [ "$meanwhile" != "$before" ] || fail "$name: the Full versions page did not open meanwhile"
  ! grep -qa "^installed.*\\\\$folder\\\\SETUP.EXE" "$TRACE" || fail "$name: the setup program was not held"

  touch "$HOLD"
  wait_trace "$name: the end of its setup program" 'installed' "$folder\\SETUP.EXE"
  xdotool mousemove --window "$window" 262 302
  back=
  for _ in $(seq 50); do
    read_value now panel
    [ "$now" = "$before" ] && { back=1; break; }
    sleep 0.1
  done
  screenshot "waited_${folder}_after" "$X" "$Y" >/dev/null
  [ -n "$back" ] || fail "$name: after its setup program the Demos page does not show it as before"
  [ "$(cursor)" = "$idle_cursor" ] || fail "$name: the hourglass stayed after its setup program ended"

  [ -f "$DRIVE_C/Games/$folder/$folder.EXE" ] || fail "$name: its setup program installed no game"
  case $trace in
    uninstall) registry_has "${name// /}Demo" || fail "$name: its setup program left no uninstall entry" ;;
    vendor) wine reg query 'HKLM\Software\Polder Soft\Windmill Tycoon' /v Path 2>/dev/null | grep -qi 'C:\\Games\\WINDMILL' ||
      fail "$name: its setup program left no vendor key" ;;
  esac
  ! settings_have "$name" || fail "$name: the settings file records it: $(tr -d '\r' <"$SETTINGS")"
  # Where Run would be, a click starts nothing.
  click_label run
  sleep 1
  ! grep -qa "$folder.EXE" "$TRACE" || fail "$name: its game was started"
  log "$name: installer run and waited for; still offered for install"
  xdotool mousemove --window "$window" 300 20 key Down
  sleep 0.8
done

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
