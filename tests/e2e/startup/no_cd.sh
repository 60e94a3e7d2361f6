#!/usr/bin/env bash
# A copy on drive C: with no CD in any drive says so and ends, without showing the menu's window
# behind the message (also on a 640-wide screen, where the window would open maximised).
source "$(dirname "$0")/../e2e-lib.sh"
rm -f "$WINEPREFIX/dosdevices/e:"
mkdir -p "$WINEPREFIX/drive_c/Menu"
cp "$1" "$WINEPREFIX/drive_c/Menu/ZARVO.EXE"
cd "$WINEPREFIX/drive_c/Menu"
start_desktop
wine 'C:\Menu\ZARVO.EXE' &
program=$!
seen=$(wait_for_window "Zarvo CD") || fail "no message appeared"
echo "$seen"
grep -qx 'text: There is no ZARVO CD in any drive...' <<<"$seen" || fail "wrong message"
screenshot "no_cd_${E2E_SCREEN:-1024x768x24}"
for w in $(xdotool search --onlyvisible --name '^Zarvo CD$'); do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  [ "$WIDTH" -lt 640 ] || fail "the menu's window (${WIDTH}x$HEIGHT) shows behind the message"
done
press_key "Zarvo CD" Return
expect_exit "$program" "the program did not end after the message"
