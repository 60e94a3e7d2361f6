#!/usr/bin/env bash
# An update of install method 2 (Orbital Station 1.05, the third on the Updates page) unpacked
# into the game's folder that the user types into the dialog: every file as its archive holds
# it, and the success message names the folder.
source "$(dirname "$0")/install-lib.sh"
UPDATE_RAR="$CD/Updates/ORBITAL/ORB105.RAR"
mkdir -p "$(dirname "$UPDATE_RAR")" "$WINEPREFIX/drive_c/ORBITAL"
write_archive "$UPDATE_RAR" 3 100 ORBITAL.EXE >/dev/null
install_orbital_update
wait_for_text 'Update was succesfully installed in C:\\ORBITAL' >/dev/null || fail "no success message"
shot installed
key Return
diff -r "$(expected_files "$UPDATE_RAR")" "$WINEPREFIX/drive_c/ORBITAL" || fail "C:\\ORBITAL differs from the archive"
quit_menu
