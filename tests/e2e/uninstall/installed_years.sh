#!/usr/bin/env bash
# Which issues' records the Installed page lists, through the real menu: records of 12-97, 01-98,
# 12-99, 01-00, 07-00 (this CD's own issue) and of a year after this one, each of a program that
# is on the disk. The page lists those of 1998 up to this year, in the order of their names, and
# leaves the records of 1997 and of the year to come as they are.
source "$(dirname "$0")/../e2e-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
returning_reader 0

next_year=$(printf '%02d' $((($(date +%Y) + 1) % 100)))
# issue | item (names that no demo of this CD has, so its detection leaves them alone)
records=("1297|Anvil Old" "0198|Bay First" "1299|Cove Last" "0100|Dune New" "0700|Elm Now"
  "01$next_year|Fjord Later")
for record in "${records[@]}"; do
  IFS='|' read -r issue name <<<"$record"
  folder="Games\\Years\\$issue"
  mkdir -p "$DRIVE_C/Games/Years/$issue"
  touch "$DRIVE_C/Games/Years/$issue/GAME.EXE"
  printf '%s\r\n' "[CD$issue]" "$name=C:\\$folder" "${name}_=GAME.EXE,,," >>"$SETTINGS"
done

start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
open_page 9 0
screenshot uninstall_years_page "$X" "$Y"
# Bay First 01-98, Cove Last 12-99, Dune New 01-00, Elm Now 07-00: four rows.
rows_named "$SHOTS/uninstall_years_page.png" 4
# The first row is 01-98's; stepping down reaches 07-00's label on the fourth.
labels=()
for k in 1 2 3 4; do
  click_row "$k"
  labels+=("$(region_sum 240 150 230 40)")
done
[ "$(printf '%s\n' "${labels[@]}" | sort -u | wc -l)" = 4 ] || fail "the four entries do not show four issues"
for name in "Anvil Old" "Fjord Later"; do settings_have "$name=" || fail "the record of $name was touched"; done

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
