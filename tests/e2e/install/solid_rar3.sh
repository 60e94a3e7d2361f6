#!/usr/bin/env bash
# A demo packed as a solid RAR 3 archive (with Cyrillic names written by a Unix RAR): both files
# come out with their listed data, and no message is shown.
source "$(dirname "$0")/install-lib.sh"
real_rally 4 unicode.rar
open_menu
install_rally_into 'C:\\RALLY'
# The archive holds no RALLY.EXE: detection then finds the demo not installed and drops its
# record, which is not this test's matter.
unpacked_as_listed "$WINEPREFIX/drive_c/RALLY" "$SAMPLES/unicode.rar.exp"
probe "$SAMPLE_TITLE" | grep -qxE 'text: &(OK|Yes)' && fail "a message is open after the install: $(probe "$SAMPLE_TITLE")"
quit_menu
