#!/usr/bin/env bash
# Three CDs one after the other through scripts/play, each as drive D: of the same prefix: a
# folder of the CD's files without a .windows-label (the drive takes the folder's name), the
# same with one, and a disc as a .bin/.cue image (the label of its ISO volume).
source "$(dirname "$0")/play-lib.sh"

# Opens the menu on a CD, checks the label that Windows programs see on D:, and quits.
open_and_check_label() { # path label
  start_play "$1"
  await_play_menu
  [ "$(drive_d_label)" = "$2" ] || fail "$1: drive D: is labelled \"$(drive_d_label)\", not \"$2\""
  shot "$(basename "$1" | tr -c '[:alnum:]\n' _)"
  quit_menu
}

FOLDER="$E2E_DIR/July 2000 issue"
cp -a "$CD" "$FOLDER"
rm "$FOLDER/.windows-label" "$FOLDER/.windows-serial"
open_and_check_label "$FOLDER" "July 2000 issue"

open_and_check_label "$CD" "$(cat "$CD/.windows-label")"

# A .bin of raw 2352-byte sectors (sync, header, the 2048 bytes, no error correction) and its
# cue sheet, as CD copying programs write them, of a disc labelled otherwise than the CD before.
write_iso "$E2E_DIR/track.iso" ZARVO0700_RAW
python3 - "$E2E_DIR/track.iso" "$E2E_DIR/DISC.BIN" <<'PY'
import sys
with open(sys.argv[1], "rb") as iso, open(sys.argv[2], "wb") as out:
    n = 0
    while sector := iso.read(2048):
        out.write(b"\0" + b"\xff" * 10 + b"\0" + bytes([n // 4500, n // 75 % 60, n % 75, 1]) + sector + bytes(288))
        n += 1
PY
printf 'FILE "DISC.BIN" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n' >"$E2E_DIR/disc.cue"
rm "$E2E_DIR/track.iso"
open_and_check_label "$E2E_DIR/disc.cue" ZARVO0700_RAW
[ "$(find "$IMAGES" -mindepth 1 -maxdepth 1 -name 'DISC.*' | wc -l)" = 1 ] || fail "the .bin was not unpacked once: $(ls -a "$IMAGES")"
