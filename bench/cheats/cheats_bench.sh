#!/usr/bin/env bash
# Benchmark of the cheats pages under Wine: a cheats database of about 2 MB written by the CD kit,
# the last game's cheats opened in-process, against one full window repaint of the same run, as
# ratios of medians; and how soon the window answers a message while it reads. Not part of
# scripts/test. Needs scripts/build i686 first. Usage: bench/cheats/cheats_bench.sh [repetitions]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
REPETITIONS=${1:-41}
BUILD="$ROOT/build"
BENCH="$BUILD/bench-cheats-i686"
if [ ! -f "$BENCH/CMakeCache.txt" ]; then
  cmake -S "$ROOT/bench/cheats" -B "$BENCH" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$BUILD/deps/i686" >/dev/null
fi
cmake --build "$BENCH" -j "${JOBS:-8}" --target cheats_open >/dev/null

# Started from C:, the program looks for the CD in the drives (E: of the test prefix).
exec "$ROOT/scripts/with-wine" bash -c '
set -euo pipefail
work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
cp "$1" "$work/"
(cd "$3/tools" && /usr/bin/python3 -m sample_cd.cheats --size 2097152 "$work/cheater.dat")
echo "cheats database: $(stat -c %s "$work/cheater.dat") bytes"
wine cmd /c exit </dev/null >/dev/null 2>&1
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
wine "$work/cheats_open.exe" "C:\\$(basename "$work")" "$2" | tr -d "\r"
' bash "$BENCH/cheats_open.exe" "$REPETITIONS" "$ROOT"
