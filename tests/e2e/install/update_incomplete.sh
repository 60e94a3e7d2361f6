#!/usr/bin/env bash
# An update of install method 2 (Orbital Station 1.05) into the game's folder, which holds the
# game and a save, from an archive with an entry that climbs out of the folder: that entry is
# named, no success is claimed, and the question offers only what the update created. Yes takes
# that away; the save, the game and a file the update wrote over stay.
source "$(dirname "$0")/install-lib.sh"
UPDATE_RAR="$CD/Updates/ORBITAL/ORB105.RAR"
GAME="$WINEPREFIX/drive_c/ORBITAL"
mkdir -p "$(dirname "$UPDATE_RAR")" "$GAME/SAVES"
printf 'MZ version 1.04' >"$GAME/ORBITAL.EXE"
printf 'slot 1' >"$GAME/SAVES/SLOT1.SAV"
python3 - "$UPDATE_RAR" "$ROOT/tools" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from sample_cd import rar_writer
entries = [rar_writer.Entry("ORBITAL.EXE", b"MZ version 1.05"),
           rar_writer.Entry("MAPS\\STATION.MAP", b"a new map"),
           rar_writer.Entry("..\\OUTSIDE.TXT", b"not for here"),
           rar_writer.Entry("README.TXT", b"what 1.05 mends")]
with open(sys.argv[1], "wb") as out:
    out.write(rar_writer.write(entries))
PY
install_orbital_update
wait_for_text 'File create error: \.\.\\OUTSIDE\.TXT' >/dev/null || fail "the entry that was not written is not named"
shot not_written
key Return
wait_for_text 'Would you like to delete the files this installation unpacked into C:\\ORBITAL ?' >/dev/null ||
  fail "no question about what the update unpacked"
shot delete_question
key Return
gone "Installing Orbital Station" || fail "the unpacking window stayed"
sleep 1
! probe "$SAMPLE_TITLE" | grep -q 'succesfully installed' || fail "an incomplete update was called installed"
[ "$(cat "$GAME/SAVES/SLOT1.SAV")" = "slot 1" ] || fail "the save is gone"
[ "$(cat "$GAME/ORBITAL.EXE")" = "MZ version 1.05" ] || fail "the game's program, written over, is gone"
[ ! -e "$GAME/MAPS" ] && [ ! -e "$GAME/README.TXT" ] || fail "what the update created is left: $(ls -R "$GAME")"
[ ! -e "$WINEPREFIX/drive_c/OUTSIDE.TXT" ] || fail "an entry was written outside the game's folder"
quit_menu
