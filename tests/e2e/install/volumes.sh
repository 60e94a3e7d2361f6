#!/usr/bin/env bash
# A demo in volumes: the catalogue names the first of a RAR 5 set of three, the others lie beside
# it. Every file comes out as listed, the percentage runs on across the volumes to 100%, and no
# message is shown.
source "$(dirname "$0")/install-lib.sh"
real_rally 207050 rar5-vols.part1.rar rar5-vols.part2.rar rar5-vols.part3.rar
open_menu
install_rally_into 'C:\\RALLY'
# The archive holds no RALLY.EXE: detection then finds the demo not installed and drops its
# record, which is not this test's matter.
unpacked_as_listed "$WINEPREFIX/drive_c/RALLY" "$SAMPLES/rar5-vols.part1.rar.exp"
probe "$SAMPLE_TITLE" | grep -qxE 'text: &(OK|Yes)' && fail "a message is open after the install: $(probe "$SAMPLE_TITLE")"
shot installed
quit_menu
