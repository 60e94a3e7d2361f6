#!/usr/bin/env bash
# The issue whose demos also come as real archives: Comet Courier, whose catalogue names the
# first of three RAR 5 volumes, installed from the Demos page with real clicks and keys. Every
# file comes out as listed, the install is recorded, and detection, finding a file the archive
# holds, shows the demo installed.
source "$(dirname "$0")/install-lib.sh"
"$ROOT/tools/mkcd" --exe "$1" --out "$CD" --variant czech-real-archives \
  --kit "$(dirname "$1")/../../tools/kit" || fail "mkcd czech-real-archives"
NAME="Comet Courier"
UNPACK_TITLE="Installing $NAME"
open_menu
# Demo 18 lies past the fifteenth row (its top at 316): the Down key from the last row reaches it.
xdotool mousemove --window "$window" 40 $((316 + 6)) click 1
sleep 0.7
xdotool mousemove --window "$window" 300 20 key --delay 300 Down Down Down
sleep 0.8
shot selected
install_rally_into 'C:\\COMET'
unpacked_as_listed "$WINEPREFIX/drive_c/COMET" "$SAMPLES/rar5-vols.part1.rar.exp"
wait_for_record "$NAME" 'C:\COMET' || fail "no record of C:\\COMET: $(tr -d '\r' <"$SETTINGS")"
probe "$SAMPLE_TITLE" | grep -qxE 'text: &(OK|Yes)' && fail "a message is open after the install: $(probe "$SAMPLE_TITLE")"
shot installed
quit_menu
