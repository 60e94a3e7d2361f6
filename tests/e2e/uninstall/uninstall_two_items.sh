#!/usr/bin/env bash
# Two demos of the sample CD installed by their own setup programs: Bolt & Nut Racing from this
# issue, Kite Runner as an earlier issue (11-99) recorded it. Bolt & Nut is uninstalled from the
# Demos page, Kite Runner from the Installed page, each with the mouse, and the question about
# what its uninstaller left behind answered Yes with the keyboard. Afterwards the page, the
# settings file, the registry and the disk agree that both are gone.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
source "$(dirname "$0")/../labels-lib.sh"
returning_reader 1
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine 'E:\DEMOS\BOLTNUT\SETUP.EXE' 'C:\GAMES\BOLTNUT' || fail "the Bolt & Nut setup failed"
wine 'E:\DEMOS\KITE\SETUP.EXE' 'C:\GAMES\KITE' || fail "the Kite Runner setup failed"
# The earlier issue's record, and a stale record of a program deleted by hand: only the Installed
# page removes that one, which tells which menu entry opened it.
printf '%s\r\n' '[CD1199]' 'Kite Runner=C:\GAMES\KITE' 'Kite Runner_=KITE.EXE,KiteRunnerDemo,,' \
  'Kite Runner__="C:\GAMES\KITE\UNINST.EXE" -fC:\GAMES\KITE\UNINST.LOG' \
  '[CD0398]' 'Gone Sentinel=C:\GAMES\GONE' 'Gone Sentinel_=GONE.EXE,,,' >>"$SETTINGS"

registry_has "Bolt & Nut Racing Demo" || fail "the setup left no uninstall entry"
start_menu
await_menu
sleep 1

# Bolt & Nut Racing is the second demo of the sample CD.
click 40 "$(row_y 2)"
screenshot uninstall_demo_selected "$X" "$Y"
expect_labels uninstall_demo_selected_labels "run=Spust readme=Cti-me install=none uninstall=Odinstaluj"
click $UNINSTALL_X $UNINSTALL_Y
answer_box "C:\\\\GAMES\\\\BOLTNUT" Return "Bolt & Nut leftovers"
sleep 1
screenshot uninstall_demo_done "$X" "$Y"
# Offered for install again, with nothing to run or uninstall.
expect_labels uninstall_demo_done_labels "run=none readme=none install=Instaluj uninstall=none"
[ ! -e "$WINEPREFIX/drive_c/GAMES/BOLTNUT" ] || fail "the Bolt & Nut folder is still there"
! registry_has "Bolt & Nut Racing Demo" || fail "the Bolt & Nut uninstaller did not run"

# The Installed page: whichever menu entry removes the stale record.
installed=0
for k in $(seq 15); do
  click 630 $((81 + 21 * (k - 1) + 10))
  if ! settings_have "Gone Sentinel"; then installed=$k; break; fi
done
[ "$installed" != 0 ] || fail "no menu entry opened the Installed page"
screenshot uninstall_installed_page "$X" "$Y"
settings_have "Kite Runner=" || fail "the Installed page lost Kite Runner's record"
click 40 "$(row_y 1)"
expect_labels uninstall_installed_selected_labels "run=Spust readme=none install=none uninstall=Odinstaluj"
click $UNINSTALL_X $UNINSTALL_Y
answer_box "C:\\\\GAMES\\\\KITE" Return "Kite Runner leftovers"
sleep 1
screenshot uninstall_installed_done "$X" "$Y"
# The page lists nothing more and offers nothing.
expect_labels uninstall_installed_done_labels "run=none readme=none install=none uninstall=none"
rows_named "$SHOTS/uninstall_installed_done_labels.png" 0

[ ! -e "$WINEPREFIX/drive_c/GAMES/KITE" ] || fail "the Kite Runner folder is still there"
! registry_has "KiteRunnerDemo" || fail "the Kite Runner uninstaller did not run"
for record in "Kite Runner" "Bolt & Nut Racing" "Gone Sentinel"; do
  ! settings_have "$record" || fail "$record is still recorded: $(tr -d '\r' <"$SETTINGS")"
done
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
