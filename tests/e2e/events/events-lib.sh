# Shared steps of the device-change scripts: the menu started from the CD in E: over a settings
# file whose FullScreen is written "0x0", which reads as off, so that an exit that saves the mode
# (it writes "0") changes the file's bytes and one that saves nothing leaves them.
source "$(dirname "$0")/../e2e-lib.sh"
SENDER=$3
SETTINGS="$WINEPREFIX/drive_c/windows/zarvo.ini"
printf '[Main]\r\nFullScreen=0x0\r\n' >"$SETTINGS"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine 'E:\ZARVO.EXE' A &
PROGRAM=$!
wait_for_window "Zarvo CD" >/dev/null || fail "no main window appeared"
# Start-up has written its keys by now; what follows must not touch the file.
cp "$SETTINGS" "$E2E_DIR/settings-before"

remove_medium() { # drive letter
  wine "$SENDER" "Zarvo CD" "$1" | tr -d '\r' || fail "no window to send the removal to"
}
