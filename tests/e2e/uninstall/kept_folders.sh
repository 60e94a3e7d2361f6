#!/usr/bin/env bash
# Uninstalling from the Installed page never deletes what the item did not install, with real
# clicks and keys on the English menu. An earlier issue's record of Hrad Šedé Vrány, which runs
# from the CD and keeps its test file in the Windows folder, uninstalls by its command list alone:
# no question, the test file goes, the Windows folder and the reader's file in it stay. Puck
# Masters, installed by its setup program into the reader's Documents folder among the reader's
# own files, is not offered for deletion, from the Installed page nor from the Demos page: the
# reader is told the folder is kept, and the files are byte for byte as before.
source "$(dirname "$0")/../e2e-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../display/display-lib.sh"
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/uninstall-lib.sh"
returning_reader 0
WINDOWS="$DRIVE_C/windows"
# Wine links the profile's Documents to the Linux home folder: this prefix gets a folder of its own.
DOCUMENTS="$DRIVE_C/users/$(id -un)/Documents"
rm -f "$DOCUMENTS"
mkdir -p "$DOCUMENTS"
printf 'Dear reader,\r\n' >"$DOCUMENTS/LETTER.TXT"
printf '[Hrad]\r\nLevel=3\r\n' >"$WINDOWS/HRAD.INI"
printf 'kept\r\n' >"$WINDOWS/READER.TXT"
before=$(cd "$DRIVE_C" && sha1sum "windows/READER.TXT" "users/$(id -un)/Documents/LETTER.TXT")
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine 'E:\DEMOS\PUCK\SETUP.EXE' "C:\\users\\$(id -un)\\Documents" || fail "the Puck Masters setup failed"
[ -f "$DOCUMENTS/PUCK.EXE" ] || fail "the setup put no PUCK.EXE into Documents"
# As the menu of issue 03-99 recorded them; an item run from the CD always records its CD number.
printf '%s\r\n' '[CD0399]' 'Hrad Šedé Vrány=C:\windows' 'Hrad Šedé Vrány_=HRAD.INI,,FWHRAD.INI,11' \
  "Puck Masters=C:\\users\\$(id -un)\\Documents" 'Puck Masters_=PUCK.EXE,,,' | iconv -t CP1252 >>"$SETTINGS"

start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
open_page 9 0
screenshot uninstall_kept_page "$X" "$Y"

# Row 1: Hrad Šedé Vrány. Its uninstall asks nothing.
click 40 "$(row_y 1)"
click $UNINSTALL_X $UNINSTALL_Y
sleep 2
! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q '^text: .' || fail "the item run from the CD asked: $(wine "$PROBE" "$SAMPLE_TITLE")"
screenshot uninstall_kept_cd_item_done "$X" "$Y"
[ ! -e "$WINDOWS/HRAD.INI" ] || fail "its command list did not delete HRAD.INI"
[ -f "$WINDOWS/win.ini" ] || fail "the Windows folder lost its files"
# (The current issue's detection keeps its own record of the item, as it does for every item run
# from the CD.)
issue_0399() { tr -d '\r' <"$SETTINGS" | sed -n '/^\[CD0399\]/,/^\[/p'; }
! issue_0399 | grep -q '^Hrad' || fail "its record is still there: $(issue_0399)"

# The reader told why Documents stays, and nothing else asked or changed: what the reader keeps
# there, Puck Masters with it.
expect_documents_kept() { # where, screenshot name
  answer_box 'DOCUMENTS holds system folders or your own files and is kept' Return "Puck Masters $1"
  sleep 1.5
  ! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q '^text: .' || fail "one more question came $1"
  screenshot "uninstall_kept_documents_${2}" "$X" "$Y"
  [ "$(cd "$DRIVE_C" && sha1sum "windows/READER.TXT" "users/$(id -un)/Documents/LETTER.TXT")" = "$before" ] ||
    fail "the reader's files changed $1"
  [ -f "$DOCUMENTS/PUCK.EXE" ] || fail "Documents lost Puck Masters $1"
}

# Now row 1: Puck Masters in Documents.
click 40 "$(row_y 1)"
click $UNINSTALL_X $UNINSTALL_Y
expect_documents_kept "on the Installed page" installed_page
issue_0399 | grep -q '^Puck Masters=' || fail "Puck Masters lost its record although it stayed"

# The same from the Demos page, where detection finds Puck Masters in Documents by its own
# configuration file: row 11, the folder question of its install type.
click 630 91
click_row 11
click $UNINSTALL_X $UNINSTALL_Y
wait_for_text 'is kept' >/dev/null || fail "no word about Documents on the Demos page"
import -silent -window root "$SHOTS/uninstall_kept_message.png"
expect_documents_kept "on the Demos page" demos_page
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
