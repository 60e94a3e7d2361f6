#!/usr/bin/env bash
# A demo in volumes whose second volume is missing from the CD: "File open error" names it, the
# part unpacked is offered for deletion, and no install is recorded.
source "$(dirname "$0")/install-lib.sh"
real_rally 207050 rar3-vols.part1.rar rar3-vols.part3.rar
open_menu
install_rally_into 'C:\\RALLY'
wait_for_text 'File open error' >/dev/null || fail "no open error was shown"
probe "$SAMPLE_TITLE" | grep -qi 'rar3-vols.part2.rar' || fail "the error does not name the missing volume: $(probe "$SAMPLE_TITLE")"
shot open_error
key Return
wait_for_text 'Would you like to delete all files in C:\\RALLY ?' >/dev/null || fail "no delete question"
key Return
gone "$UNPACK_TITLE" || fail "the unpacking window stayed"
sleep 1
[ ! -e "$WINEPREFIX/drive_c/RALLY/vols/bigfile.txt" ] || fail "the file cut short is left"
[ -z "$(recorded_folder "$RALLY_NAME")" ] || fail "an install was recorded"
quit_menu
