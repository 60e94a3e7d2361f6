#!/usr/bin/env bash
# One item of every install type that the sample CD offers for uninstalling, installed through
# its own Install (or Run) label and uninstalled from its own page, all with real clicks and keys
# on the English menu. Each uninstall asks exactly the questions its type calls for, answered
# Yes; afterwards the detail panel offers no Uninstall, the disk, the registry and the shortcuts
# hold nothing of the item, and after a new start the settings file records none of them.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
GAMES="$DRIVE_C/Games"
SIERRA_FOLDER="$DRIVE_C/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Sierra"

# How each item installs, by the label it offers.
install_by() { # how: dialog (the destination dialog), forced (a prescribed folder), copy (the
  #                   dialog, then "Hotovo..."), setup (a setup program), dos (a DOS installer),
  #                   run (a program on the CD that writes its test file)
  case $1 in
    dialog) click_label install; accept_destination "uninstall_types_destination" >/dev/null ;;
    forced) click_label install; wait_for_text 'Would you like' >/dev/null || fail "no question"
      press_key "$SAMPLE_TITLE" Return ;;
    copy) click_label install; accept_destination "uninstall_types_destination" >/dev/null
      wait_for_text 'Hotovo' >/dev/null || fail "no Hotovo... after the copy"
      press_key "$SAMPLE_TITLE" Return ;;
    setup | dos) click_label install ;;
    run) click_label run ;;
  esac
}

# The fingerprint of the detail panel's Uninstall label.
uninstall_label() { region_sum 250 312 100 16; }

# page row | type | how it installs | the file that shows it installed | the questions its
# uninstall asks, by the folder each names (";" between them) | what else must be gone
ITEMS=(
  "1 1|2|dialog|$DRIVE_C/RALLY/RALLY.EXE|C:\\\\RALLY|"
  "1 4|0|run|$DRIVE_C/windows/HRAD.INI||"
  "1 6|3|forced|$DRIVE_C/DUNGEON/DUNGEON.EXE|C:\\\\DUNGEON|"
  "1 11|5|setup|$GAMES/PUCK/PUCK.EXE|C:\\\\GAMES\\\\PUCK|"
  "1 13|5|setup|$GAMES/KITE/KITE.EXE|C:\\\\GAMES\\\\KITE|"
  "1 15|6|setup|$GAMES/CROWN/CROWN.EXE||$SIERRA_FOLDER"
  "1 10|7|setup|$GAMES/CHEF/CHEF.EXE|C:\\\\GAMES\\\\CHEF|"
  # Last of the demos: reaching it scrolls the list, which a click on the open page's own menu
  # entry leaves as it is.
  "1 16|1|dos|$GAMES/Château/CHATEAU.EXE|C:\\\\GAMES\\\\CH|"
  "11 2|11|copy|$DRIVE_C/FULL/RANGER/RANGER.EXE|C:\\\\FULL\\\\RANGER|"
)

returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
# Nothing installed yet: the first demo's panel shows the Uninstall label's place empty.
click_row 1
read_value no_uninstall uninstall_label

# Rows past the fifteenth are reached with the Down key from the last one.
select_row() { # n
  if [ "$1" -le 15 ]; then click_row "$1"; return; fi
  click_row 15
  xdotool mousemove --window "$window" 300 20 key --delay 300 $(printf 'Down %.0s' $(seq $(($1 - 15))))
  sleep 0.8
}

wait_for_uninstall_label() {
  local _
  local now _
  for _ in $(seq 100); do
    read_value now uninstall_label
    [ "$now" != "$no_uninstall" ] && return 0
    sleep 0.1
  done
  return 1
}

# Install type 4 is not waited for: the poll makes it runnable a moment after its installer ends.
click_row 2
click_label install
wait_for_file "$GAMES/BOLTNUT/UNINST.LOG" "the installer of type 4 did not run"
wait_for_uninstall_label || fail "Bolt & Nut Racing did not become uninstallable"
registry_has "Bolt & Nut Racing Demo" || fail "the Bolt & Nut setup left no uninstall entry"
click $UNINSTALL_X $UNINSTALL_Y
answer_box 'C:\\GAMES\\BOLTNUT' Return "type 4: the leftovers of its uninstaller"
wait_until "type 4: C:\\Games\\BOLTNUT is still there" test ! -e "$GAMES/BOLTNUT"
! registry_has "Bolt & Nut Racing Demo" || fail "type 4: its uninstaller did not run"
read_value label uninstall_label
[ "$label" = "$no_uninstall" ] || fail "type 4: the panel still offers Uninstall"

for entry in "${ITEMS[@]}"; do
  IFS='|' read -r place type how installed questions gone <<<"$entry"
  read -r page row <<<"$place"
  if [ "$page" = 1 ]; then click 630 91; else open_page "$page" 0; fi  # Demos: the first entry
  select_row "$row"
  install_by "$how"
  wait_for_file "$installed" "type $type: $installed did not appear"
  # The install ends with detection and the page's refresh, which shows the Uninstall label.
  wait_for_uninstall_label || fail "type $type: installed, but no Uninstall label"
  [ -z "$gone" ] || [ -e "$gone" ] || fail "type $type: the install left no $gone"
  screenshot "uninstall_types_${type}_row${row}_installed" "$X" "$Y" >/dev/null
  click $UNINSTALL_X $UNINSTALL_Y
  IFS=';' read -ra asked <<<"$questions"
  for question in "${asked[@]}"; do answer_box "$question" Return "type $type: the question about $question"; done
  sleep 1.5
  ! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q '^text: .' || fail "type $type: one more question came"
  screenshot "uninstall_types_${type}_row${row}_uninstalled" "$X" "$Y" >/dev/null
  [ ! -e "$installed" ] || fail "type $type: $installed is still there"
  # The folder goes with the item, but for one that runs from the CD: its test file lies in the
  # Windows folder.
  [ "$type" = 0 ] || [ ! -e "$(dirname "$installed")" ] || fail "type $type: its folder was left"
  [ -z "$gone" ] || [ ! -e "$gone" ] || fail "type $type: $gone is still there"
  read_value label uninstall_label
  [ "$label" = "$no_uninstall" ] || fail "type $type: the panel still offers Uninstall"
  log "type $type: installed and uninstalled"
done
for entry in KiteRunnerDemo QuestForTheCrownDemo MadChefDemo; do
  ! registry_has "$entry" || fail "the uninstall entry $entry is still there"
done
! wine reg query 'HKCU\Software\Paper Sky\Kite Runner' >/dev/null 2>&1 || fail "Kite Runner's own key is still there"
[ -z "$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/sierra.ini" 2>/dev/null | grep -i '^SierraDir=.')" ] ||
  fail "sierra.ini still names a folder"
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"

# A new start detects every item again: no record of any of them is left. (The record of an
# item that runs from the CD stays: it names its test file, which is gone.)
start_menu
await_menu
sleep 2
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program after the new start"
for name in "Rally Fever 2000" "Bolt & Nut Racing" "Dungeon of Ice" "Puck Masters" "Kite Runner" \
  "Quest for the Crown" "Mad Chef" "Space Ranger Gold"; do
  ! settings_have "$name=" || fail "$name is still recorded: $(tr -d '\r' <"$SETTINGS")"
done
