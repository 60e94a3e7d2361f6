#!/usr/bin/env bash
# Esc during a large demo's unpacking, then Yes: the question to delete what was unpacked, Yes
# again, and nothing is left of C:\RALLY or of its record.
source "$(dirname "$0")/install-lib.sh"
begin_large_rally_install
key Escape
wait_for_text 'Do you really want to quit this installation?' >/dev/null || fail "Esc asked nothing"
key Return
wait_for_text 'Would you like to delete all files in C:\\RALLY ?' >/dev/null || fail "no delete question"
shot delete_question
key Return
gone "$UNPACK_TITLE" || fail "the unpacking window stayed"
sleep 1
[ ! -e "$WINEPREFIX/drive_c/RALLY" ] || fail "C:\\RALLY is left: $(ls -R "$WINEPREFIX/drive_c/RALLY" | head)"
[ -z "$(recorded_folder "$RALLY_NAME")" ] || fail "a record is left"
quit_menu
