#!/usr/bin/env bash
# The CD taken out while a demo unpacks: the menu ends at once and the settings file is as it was.
source "$(dirname "$0")/install-lib.sh"
begin_large_rally_install
wine "$SENDER" "$SAMPLE_TITLE" E | tr -d '\r' || fail "no window to send the removal to"
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the menu still runs after its CD was removed"
wait "$program" || true
cmp "$E2E_DIR/settings-before" "$SETTINGS" || fail "the settings file changed"
