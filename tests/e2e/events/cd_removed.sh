#!/usr/bin/env bash
# Taking the CD out of its drive ends the menu at once, with exit code 0, and nothing is saved.
source "$(dirname "$0")/events-lib.sh"
remove_medium E
for _ in $(seq 50); do kill -0 "$PROGRAM" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PROGRAM" 2>/dev/null && fail "the menu still runs after its CD was removed"
code=0
wait "$PROGRAM" || code=$?
[ "$code" = 0 ] || fail "exit code $code instead of 0"
cmp "$E2E_DIR/settings-before" "$SETTINGS" || fail "the settings file changed"
grep -q '^FullScreen=0x0' "$SETTINGS" || fail "FullScreen was rewritten"
