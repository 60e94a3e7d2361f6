#!/usr/bin/env bash
# A medium taken out of another drive changes nothing: the menu runs on, and its Exit label then
# ends it the normal way, which saves the display mode (the file's FullScreen becomes "0").
source "$(dirname "$0")/events-lib.sh"
remove_medium D
sleep 1
kill -0 "$PROGRAM" 2>/dev/null || fail "the menu ended when another drive's medium was removed"
cmp "$E2E_DIR/settings-before" "$SETTINGS" || fail "the settings file changed"
window=$(main_window "$SAMPLE_TITLE") || fail "the main window is gone"
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$PROGRAM" "the Exit label did not end the program"
tr -d '\r' <"$SETTINGS" | grep -qx 'FullScreen=0' || fail "the normal exit did not save FullScreen"
