#!/usr/bin/env bash
# Taking the CD out of its drive ends the menu at once, with exit code 0, and nothing is saved.
source "$(dirname "$0")/events-lib.sh"
remove_medium E
expect_exit "$PROGRAM" "the menu still runs after its CD was removed"
cmp "$E2E_DIR/settings-before" "$SETTINGS" || fail "the settings file changed"
grep -q '^FullScreen=0x0' "$SETTINGS" || fail "FullScreen was rewritten"
