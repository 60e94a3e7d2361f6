#!/usr/bin/env bash
# A copy on drive C: with no CD in any drive says so and ends.
source "$(dirname "$0")/../e2e-lib.sh"
rm -f "$WINEPREFIX/dosdevices/e:"
mkdir -p "$WINEPREFIX/drive_c/Menu"
cp "$1" "$WINEPREFIX/drive_c/Menu/ZARVO.EXE"
cd "$WINEPREFIX/drive_c/Menu"
wine 'C:\Menu\ZARVO.EXE' &
program=$!
seen=$(wait_for_window "Zarvo CD") || fail "no message appeared"
echo "$seen"
grep -qx 'text: There is no ZARVO CD in any drive...' <<<"$seen" || fail "wrong message"
press_key "Zarvo CD" Return
expect_exit "$program" "the program did not end after the message"
