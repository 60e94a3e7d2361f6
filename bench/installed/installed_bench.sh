#!/usr/bin/env bash
# Benchmark of the Installed page under Wine, on the sample CD: in-process, the time from entering
# the page with 48 install records of 20 issues to the page on the screen, against one full window
# repaint of the same run, as a ratio of medians. Not part of scripts/test.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/installed/installed_bench.sh [repetitions]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
REPETITIONS=${1:-501}
BUILD="$ROOT/build"
BENCH="$BUILD/bench-installed-i686"
if [ ! -f "$BENCH/CMakeCache.txt" ]; then
  cmake -S "$ROOT/bench/keys" -B "$BENCH" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$BUILD/deps/i686" >/dev/null
fi
cmake --build "$BENCH" -j "${JOBS:-8}" --target installed_entry >/dev/null

# Started from C:, the program looks for the CD in the drives (E: of the test prefix); from Z: it
# would take Z: itself for the CD.
exec "$ROOT/scripts/with-wine" bash -c '
set -euo pipefail
work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
cp "$1" "$work/"
# The first program after a server start lends its output to background services: not ours.
wine cmd /c exit </dev/null >/dev/null 2>&1
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine "$work/installed_entry.exe" "$2" | tr -d "\r"
' bash "$BENCH/installed_entry.exe" "$REPETITIONS"
