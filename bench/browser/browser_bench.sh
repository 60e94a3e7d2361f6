#!/usr/bin/env bash
# Benchmarks of the browser window under Wine, on the sample CD:
# - start-up to the first painted Demos page against a minimal 640x480 window of ours, both started
#   the same way (wine, from the test prefix, with the CD as E:), as a ratio of medians;
# - the start-up broken down into its steps, from the timing log the program writes on request;
# - in-process, the time of a page switch and of one list step against a full repaint.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/browser_bench.sh [runs]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
RUNS=${1:-7}
BUILD="$ROOT/build"
BENCH="$BUILD/bench-browser-i686"
if [ ! -f "$BENCH/CMakeCache.txt" ]; then
  cmake -S "$ROOT/bench/browser" -B "$BENCH" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$BUILD/deps/i686" >/dev/null
fi
cmake --build "$BENCH" -j "${JOBS:-8}" --target minimal_window browser_start browser_ops >/dev/null

# Started from C:, the programs look for the CD in the drives (E: of the test prefix), as a copy of
# the menu on the hard disk does; from Z: they would take Z: itself for the CD.
exec "$ROOT/scripts/with-wine" bash -c '
set -euo pipefail
RUNS=$2
work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
cp "$1"/minimal_window.exe "$1"/browser_start.exe "$1"/browser_ops.exe "$work/"
BENCH=$work
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# One start: prints "wall-clock-ms in-process-ms".
start_once() { # program
  local figure="$work/figure" start
  rm -f "$figure"
  start=$(now_ms)
  wine "$1" "$(winepath -w "$figure")" &
  local pid=$!
  while [ ! -s "$figure" ]; do sleep 0.005; kill -0 $pid 2>/dev/null || [ -s "$figure" ] || { echo "$1 ended early" >&2; exit 1; }; done
  echo "$(( $(now_ms) - start )) $(cat "$figure")"
  wait $pid || true
}
median() { sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
start_once "$BENCH/minimal_window.exe" >/dev/null  # warm the caches once
for program in minimal_window browser_start; do
  : >"$work/$program"
  for _ in $(seq "$RUNS"); do
    # Only the browser logs its steps; the variable changes nothing else it does.
    ZARVO_TIMING_LOG=$(winepath -w "$work/steps.log") start_once "$BENCH/$program.exe" >>"$work/$program"
  done
done
mw=$(cut -d" " -f1 "$work/minimal_window" | median); mp=$(cut -d" " -f2 "$work/minimal_window" | median)
bw=$(cut -d" " -f1 "$work/browser_start" | median); bp=$(cut -d" " -f2 "$work/browser_start" | median)
echo "start-up, median of $RUNS runs       wall clock    since process creation"
printf "  minimal 640x480 window      %8s ms   %8s ms\n" "$mw" "$mp"
printf "  browser, first Demos page   %8s ms   %8s ms\n" "$bw" "$bp"
awk -v a="$bw" -v b="$mw" -v c="$bp" -v d="$mp" "BEGIN { printf \"  ratio                       %8.2f      %8.2f\n\", a / b, c / d }"
python3 "$3" "$work/steps.log" "$mp"
echo "in-process operations"
wine "$BENCH/browser_ops.exe" | tr -d "\r" | sed "s/^/  /"
' bash "$BENCH" "$RUNS" "$ROOT/bench/browser/start_steps.py"
