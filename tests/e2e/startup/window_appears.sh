#!/usr/bin/env bash
# Started from the CD with "A", the menu opens a 640x480 window captioned with the issue; its Exit
# label ends it, and the settings file then holds what start-up and the end wrote.
source "$(dirname "$0")/../e2e-lib.sh"
returning_reader
start_menu
await_menu
echo "$seen"
grep -q "^client: $(scaled 640)x$(scaled 480)\$" <<<"$seen" || fail "client area is not 640x480 at scale $SCALE"
sleep 0.5
screenshot startup_window "$X" "$Y"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
settings="$WINEPREFIX/drive_c/windows/zarvo.ini"
[ -f "$settings" ] || fail "no settings file was written"
written=$(tr -d '\r' <"$settings")
grep -qx 'Language=1' <<<"$written" || fail "Language=1 missing from the settings"
grep -qx 'FullScreen=0' <<<"$written" || fail "FullScreen=0 missing from the settings"
