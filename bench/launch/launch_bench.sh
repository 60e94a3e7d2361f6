#!/usr/bin/env bash
# Benchmarks of launching under Wine (see launch_bench.cpp): the menu's processor time while it
# waits for a program and the repaint answer meanwhile, and the Run label's click to the started
# program's first instruction against CreateProcess directly.
# Needs scripts/build i686 first. Usage: bench/launch/launch_bench.sh [seconds] [repetitions] [rounds]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_WAITED=${1:-10}
REPETITIONS=${2:-15}
ROUNDS=${3:-3}
BUILD="$ROOT/build"
BENCH="$BUILD/bench-launch-i686"
if [ ! -f "$BENCH/CMakeCache.txt" ]; then
  cmake -S "$ROOT/bench/launch" -B "$BENCH" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$BUILD/deps/i686" >/dev/null
fi
cmake --build "$BENCH" -j "${JOBS:-4}" --target launch_bench kit_program >/dev/null

exec "$ROOT/scripts/with-wine" bash -c '
set -euo pipefail
work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
cp "$1/launch_bench.exe" "$1/zarvo/tools/kit/kit_program.exe" "$work/"
wine "$work/launch_bench.exe" "$(winepath -w "$work/kit_program.exe")" "$(winepath -w "$work")\\" "$2" "$3" "$4" |
  tr -d "\r"
' bash "$BENCH" "$SECONDS_WAITED" "$REPETITIONS" "$ROUNDS"
