#!/usr/bin/env bash
# A demo packed by RAR 1.5: an archive without an end block, whose comments the library finds
# damaged. The files (one of them compressed) come out as listed, no message is shown, and the
# install is recorded as complete.
source "$(dirname "$0")/install-lib.sh"
real_rally 15 rar15-comment.rar
open_menu
install_rally_into 'C:\\RALLY'
# The archive holds no RALLY.EXE: detection then finds the demo not installed and drops its
# record, which is not this test's matter.
unpacked_as_listed "$WINEPREFIX/drive_c/RALLY" "$SAMPLES/rar15-comment.rar.exp"
probe "$SAMPLE_TITLE" | grep -qxE 'text: &(OK|Yes)' && fail "a message is open after the install: $(probe "$SAMPLE_TITLE")"
quit_menu
