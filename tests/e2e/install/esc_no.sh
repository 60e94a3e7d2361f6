#!/usr/bin/env bash
# Esc during a large demo's unpacking asks whether to quit; No lets the unpacking carry on to a
# complete install. The window is looked at while it works: background, lines, animation and
# percentage.
source "$(dirname "$0")/install-lib.sh"
begin_large_rally_install
shot unpacking
key Escape
wait_for_text 'Do you really want to quit this installation?' >/dev/null || fail "Esc asked nothing"
shot question
key n
gone "$UNPACK_TITLE" 150 || fail "the unpacking did not end"
sleep 1
diff -r "$(expected_rally)" "$WINEPREFIX/drive_c/RALLY" || fail "C:\\RALLY differs from the archive"
wait_for_record "$RALLY_NAME" 'C:\RALLY' || fail "no record of C:\\RALLY"
expect_labels install_esc_no_labels "run=Run readme=Readme install=Setup uninstall=Uninstall"
quit_menu
