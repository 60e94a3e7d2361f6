#!/usr/bin/env bash
# The Installed page on what the menus of earlier issues left: the kit's records of other years,
# a double issue's CD-bound demo and a special issue, each installed by its real setup program.
# The page lists them with their issues' labels; the CD-bound entry cannot run here; two entries
# are uninstalled from the page with the mouse, one by its uninstaller and one by deleting its
# folder. Afterwards the page, the settings file, the registry and the disk agree.
source "$(dirname "$0")/../e2e-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
returning_reader 1
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
while IFS=$'\t' read -r setup folder; do
  wine "$setup" "$folder" || fail "$setup into $folder failed"
done < <(cd "$ROOT/tools" && python3 -B -m sample_cd.earlier_issues "$SETTINGS")

# The page's rows, the same name by its sections' order: Kite Runner of 05-99, 07-00 and 11-99,
# Lighthouse Keeper of 06-98 and 07-00, Mad Chef of 07-00 and 12-98 disc 2, Pinball Planet of
# 07-00 and of the special issue, Puck Masters of 03-99 and 07-00. The 07-00 records are this
# issue's own: its detection found each demo where the earlier issue's setup program put it.
source "$(dirname "$0")/../labels-lib.sh"
# The issue's label that the picture box shows for an entry, and the technical line.
issue_label() { region_sum 256 140 198 40; }
tech_line() { region_sum 240 334 290 16; }

start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
open_page 9
screenshot uninstall_earlier_page "$X" "$Y"
# Eleven entries: the 1997 record is not listed.
rows_named "$SHOTS/uninstall_earlier_page.png" 11
for record in "Kite Runner" "Lighthouse Keeper" "Mad Chef" "Pinball Planet" "Puck Masters" "Tank Brigade"; do
  settings_have "$record=" || fail "the page lost the record of $record"
done

# The double issue's demo needs its own disc: no Run label, the note in the tech line instead.
click_row 1
expect_labels uninstall_earlier_runnable "run=Spust readme=none install=none uninstall=Odinstaluj"
read_value runnable_tech tech_line
read_value label_0599 issue_label
click_row 7
screenshot uninstall_earlier_cd_bound "$X" "$Y"
expect_labels uninstall_earlier_cd_bound_labels "run=none readme=none install=none uninstall=Odinstaluj"
read_value bound_tech tech_line
[ "$bound_tech" != "$runnable_tech" ] || fail "the CD-bound entry has no note in its tech line"
# Each entry shows its own issue's label: the special issue's the one its menu stored.
click_row 9
screenshot uninstall_earlier_special "$X" "$Y"
read_value label_special issue_label
[ "$label_special" != "$label_0599" ] || fail "the special issue's entry shows the label of 05-99"
click_row 3
read_value label_1199 issue_label
[ "$label_1199" != "$label_0599" ] || fail "Kite Runner of 11-99 shows the label of 05-99"

# Kite Runner of 11-99 by its uninstaller, then the question about its own file, answered Yes.
click $UNINSTALL_X $UNINSTALL_Y
answer_box 'C:\\GAMES\\EARLIER\\1199\\KITE' Return "Kite Runner 11-99 leftovers"
wait_until "the Kite Runner 11-99 folder is still there" test ! -e "$DRIVE_C/Games/Earlier/1199/KITE"
record_gone() { ! tr -d '\r' <"$SETTINGS" | grep -q "$1"; }
wait_until "the 11-99 record is still there" record_gone 'Earlier\\1199'
[ -f "$DRIVE_C/Games/Earlier/0599/KITE/KITE.EXE" ] || fail "the Kite Runner 05-99 install went too"
! registry_has KiteRunnerDemo || fail "the Kite Runner uninstaller did not run"
settings_have "Kite Runner=C:\\\\Games\\\\Earlier\\\\0599" || fail "the 05-99 record went too"

# Puck Masters has no uninstaller: the page asks to delete its folder. Its two entries (03-99 and
# 07-00, the same folder) are rows 9 and 10 now: the 07-00 record of Kite Runner named the 11-99
# folder and went with it.
click_row 9
click $UNINSTALL_X $UNINSTALL_Y
answer_box 'C:\\GAMES\\EARLIER\\0399\\PUCK' Return "Puck Masters folder"
# The page built again after the uninstall drops the other entry's record, whose folder went too.
for _ in $(seq 50); do settings_have "Puck Masters" || break; sleep 0.1; done
sleep 0.5
screenshot uninstall_earlier_after "$X" "$Y"
[ ! -e "$DRIVE_C/Games/Earlier/0399/PUCK" ] || fail "the Puck Masters folder is still there"
! settings_have "Puck Masters" || fail "Puck Masters is still recorded"
rows_named "$SHOTS/uninstall_earlier_after.png" 7
settings_have "Tank Brigade=" || fail "the 1997 record was touched"


xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
