#!/usr/bin/env bash
# Started from the CD with "A", the menu opens a 640x480 window.
source "$(dirname "$0")/../e2e-lib.sh"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine 'E:\ZARVO.EXE' A &
program=$!
seen=$(wait_for_window "Zarvo CD") || fail "no main window appeared"
echo "$seen"
grep -q '^client: 640x480$' <<<"$seen" || fail "client area is not 640x480"
sleep 0.5
screenshot startup_window "$(( ($(xdpyinfo | awk '/dimensions/{print $2}' | cut -dx -f1) - 640) / 2 ))" \
  "$(( ($(xdpyinfo | awk '/dimensions/{print $2}' | cut -dx -f2) - 480) / 2 ))"
kill "$program" 2>/dev/null || true
