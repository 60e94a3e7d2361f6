#!/usr/bin/env bash
# The RALLY demo installed into the proposed C:\RALLY: every file as the archive holds it, the
# folder recorded in the issue's section of the settings file, and the row shown installed.
source "$(dirname "$0")/install-lib.sh"
large_rally 20 50
open_menu
install_rally_into 'C:\\RALLY'
# The record is written once the unpacking window has closed.
wait_for_record "$RALLY_NAME" 'C:\RALLY' || fail "no record of C:\\RALLY: $(tr -d '\r' <"$SETTINGS")"
gone "$UNPACK_TITLE" || fail "the unpacking window stayed"
diff -r "$(expected_rally)" "$WINEPREFIX/drive_c/RALLY" || fail "C:\\RALLY differs from the archive"
probe "$SAMPLE_TITLE" | grep -qx 'text: &OK' && fail "a message is open after the install"
shot installed
# Shown installed: it runs, its readme opens, Install became Setup, and it can be uninstalled.
expect_labels install_demo_installed_labels "run=Run readme=Readme install=Setup uninstall=Uninstall"
quit_menu
