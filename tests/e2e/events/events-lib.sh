# Shared steps of the device-change scripts: the menu started from the CD in E: over a settings
# file whose FullScreen is written "0x0", which reads as off, so that an exit that saves the mode
# (it writes "0") changes the file's bytes and one that saves nothing leaves them.
source "$(dirname "$0")/../e2e-lib.sh"
SENDER=$3
SETTINGS="$WINEPREFIX/drive_c/windows/zarvo.ini"
returning_reader
printf 'FullScreen=0x0\r\n' >>"$SETTINGS"
start_menu
PROGRAM=$program
await_menu
# The window shows before start-up ends; its last write is the DirectX keys of 1999.
for _ in $(seq 50); do grep -q '^DXCheck0999=' "$SETTINGS" && break; sleep 0.1; done
sleep 0.3
# Start-up has written its keys by now; what follows must not touch the file.
cp "$SETTINGS" "$E2E_DIR/settings-before"

remove_medium() { # drive letter
  wine "$SENDER" "$SAMPLE_TITLE" "$1" | tr -d '\r' || fail "no window to send the removal to"
}
