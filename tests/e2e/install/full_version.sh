#!/usr/bin/env bash
# The first full version (OSTROV) installed from its page into the proposed C:\FULL\OSTROV: every
# file as its archive holds it, the folder recorded, the item then shown installed.
source "$(dirname "$0")/install-lib.sh"
OSTROV_RAR="$CD/FULL/OSTROV/OSTROV.RAR"
write_archive "$OSTROV_RAR" 6 200 OSTROV.EXE >/dev/null
open_menu
menu_click 2
install_selected "Where do you want to install it?" 'Would you like to install this program to C:\\FULL\\OSTROV ?'
wait_for_record "Tajemství Oslího ostrova" 'C:\FULL\OSTROV' ||
  fail "no record of C:\\FULL\\OSTROV: $(tr -d '\r' <"$SETTINGS")"
diff -r "$(expected_files "$OSTROV_RAR")" "$WINEPREFIX/drive_c/FULL/OSTROV" || fail "C:\\FULL\\OSTROV differs from the archive"
shot installed
# A full version has no setup program of its own: no Setup label.
expect_labels install_full_version_labels "run=Run readme=Readme install=none uninstall=Uninstall"
quit_menu
