#!/usr/bin/env bash
# Every end-to-end test of the usual screen again with the menu at scale 2 (E2E_AT_SCALE, see
# e2e-lib.sh), in a ctest of its own. Passes only when tests were found and each one ran and
# passed: a test skipped in there would show outside as part of one passing entry, so it is named
# and fails the suite. Usage: scale_suite.sh <ctest> <tests folder of the build>
set -euo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
# The tests of screens and scales of their own are left out: they choose their screen themselves.
"$1" --test-dir "$2" -R '^e2e_' -E '^e2e_(scale|display)_|_small_screen$' -j 3 --output-on-failure \
  --no-tests=error | tee "$output" || status=$?
if grep -E '\*\*\*(Skipped|Not Run)' "$output" >"$output.skipped"; then
  echo "FAIL: tests that did not run at scale 2:" >&2
  cat "$output.skipped" >&2
  status=1
fi
rm -f "$output.skipped"
exit "$status"
