#!/usr/bin/env bash
# The CD taken out while a demo unpacks: the menu ends at once, with exit code 0, and the settings
# file is as it was.
source "$(dirname "$0")/install-lib.sh"
begin_large_rally_install
wine "$SENDER" "$SAMPLE_TITLE" E | tr -d '\r' || fail "no window to send the removal to"
expect_exit "$program" "the menu still runs after its CD was removed"
cmp "$E2E_DIR/settings-before" "$SETTINGS" || fail "the settings file changed"
