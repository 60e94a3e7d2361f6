#!/usr/bin/env bash
# Benchmark of the key handler under Wine, on the sample CD: in-process, the time from a Down key
# in the list to the refreshed detail panel on the screen, against one full window repaint of the
# same run, as a ratio of medians. Not part of scripts/test.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/keys/keys_bench.sh [repetitions]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
REPETITIONS=${1:-501}
BUILD="$ROOT/build"
BENCH="$BUILD/bench-keys-i686"
if [ ! -f "$BENCH/CMakeCache.txt" ]; then
  cmake -S "$ROOT/bench/keys" -B "$BENCH" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$BUILD/deps/i686" >/dev/null
fi
cmake --build "$BENCH" -j "${JOBS:-8}" --target key_step >/dev/null

# Started from C:, the program looks for the CD in the drives (E: of the test prefix); from Z: it
# would take Z: itself for the CD.
exec "$ROOT/scripts/with-wine" bash -c '
set -euo pipefail
work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
cp "$1" "$work/"
# The first program after a server start lends its output to background services: not ours.
wine cmd /c exit </dev/null >/dev/null 2>&1
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine "$work/key_step.exe" "$2" | tr -d "\r"
' bash "$BENCH/key_step.exe" "$REPETITIONS"
