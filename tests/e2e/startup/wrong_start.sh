#!/usr/bin/env bash
# Started from the CD without "A": the program refuses with its message and opens no window.
source "$(dirname "$0")/../e2e-lib.sh"
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
start_desktop
wine 'E:\ZARVO.EXE' a &
program=$!
seen=$(wait_for_window "Zarvo CD") || fail "no message appeared"
echo "$seen"
grep -qx 'text: Please, run ZARVO.EXE!' <<<"$seen" || fail "wrong message"
press_key "Zarvo CD" Return
expect_exit "$program" "the program did not end after the message"
