#!/usr/bin/env bash
# Benchmarks of the browser window under Wine, on the sample CD:
# - start-up to the first painted Demos page against a minimal 640x480 window of ours, both started
#   the same way (wine, from the test prefix, with the CD as E:, a settings file in place), as a
#   ratio of medians, and the working set of each once painted;
# - both starts broken down into their steps, from the timing logs both write on request (so the
#   yardstick's own steps, and its logging, are there to compare with the browser's);
# - in-process, page switches, a list step and a Down key against a full repaint;
# - in-process, installed-state detection per demo and per detection method.
# The last block prints every goal with its ratio, one line each.
# Needs scripts/build i686 (which writes the sample CD) first. Usage: bench/browser/browser_bench.sh [runs]
# The starts of one run spread by a few tens of milliseconds on a shared machine; even with 21 of
# each, the start-up's ratio moved by about 0.08 from run to run.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
RUNS=${1:-21}
BUILD="$ROOT/build"
BENCH="$BUILD/bench-browser-i686"
if [ ! -f "$BENCH/CMakeCache.txt" ]; then
  cmake -S "$ROOT/bench/browser" -B "$BENCH" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$BUILD/deps/i686" >/dev/null
fi
cmake --build "$BENCH" -j "${JOBS:-8}" --target minimal_window browser_start browser_ops detection_ops >/dev/null

# Started from C:, the programs look for the CD in the drives (E: of the test prefix), as a copy of
# the menu on the hard disk does; from Z: they would take Z: itself for the CD.
exec "$ROOT/scripts/with-wine" bash -c '
set -euo pipefail
RUNS=$2
work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
cp "$1"/minimal_window.exe "$1"/browser_start.exe "$1"/browser_ops.exe "$1"/detection_ops.exe "$work/"
BENCH=$work
# The first program after a server start lends its output to background services: not ours.
wine cmd /c exit </dev/null >/dev/null 2>&1
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# One start: prints "wall-clock-ms in-process-ms working-set-KiB".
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
wine "$BENCH/browser_start.exe" --settings
start_once "$BENCH/minimal_window.exe" >/dev/null  # warm the caches once
# The two programs take turns, so that a change of load on the machine falls on both alike.
: >"$work/minimal_window"; : >"$work/browser_start"
for _ in $(seq "$RUNS"); do
  for program in minimal_window browser_start; do
    # Each program logs its steps to a log of its own; the variable changes nothing else they do.
    ZARVO_TIMING_LOG=$(winepath -w "$work/$program.steps") start_once "$BENCH/$program.exe" >>"$work/$program"
  done
done
figure() { cut -d" " -f"$2" "$work/$1" | median; }
mw=$(figure minimal_window 1); mp=$(figure minimal_window 2); mm=$(figure minimal_window 3)
bw=$(figure browser_start 1); bp=$(figure browser_start 2); bm=$(figure browser_start 3)
ratio() { awk -v a="$1" -v b="$2" "BEGIN { printf \"%.2f\", a / b }"; }
echo "start-up, median of $RUNS runs       wall clock    since process creation   working set"
printf "  minimal 640x480 window      %8s ms   %8s ms              %8s KiB\n" "$mw" "$mp" "$mm"
printf "  browser, first Demos page   %8s ms   %8s ms              %8s KiB\n" "$bw" "$bp" "$bm"
printf "  ratio                       %8s      %8s                 %8s\n" "$(ratio "$bw" "$mw")" "$(ratio "$bp" "$mp")" \
  "$(ratio "$bm" "$mm")"
for program in minimal_window browser_start; do
  echo "$program:"
  python3 "$3" "$work/$program.steps" "$mp"
done
echo "in-process operations"
wine "$BENCH/browser_ops.exe" | tr -d "\r" >"$work/ops"
grep -v "^goal: " "$work/ops" | sed "s/^/  /"
echo "installed-state detection"
wine "$BENCH/detection_ops.exe" | tr -d "\r" | sed "s/^/  /"
verdict() { awk -v r="$1" -v g="$2" "BEGIN { print (r <= g ? \"met\" : \"NOT met\") }"; }
echo "goals (ratios of this run)"
for clock in "since process creation:$(ratio "$bp" "$mp")" "wall clock:$(ratio "$bw" "$mw")"; do
  r=${clock##*:}
  printf "  %-44s %6s   goal at most 1.50: %s\n" "start-up to first Demos page, ${clock%%:*}" "$r" "$(verdict "$r" 1.5)"
done
grep "^goal: " "$work/ops" | sed "s/^goal: /  /"
printf "  %-44s %6s   (no goal: reported)\n" "working set after start-up" "$(ratio "$bm" "$mm")"
' bash "$BENCH" "$RUNS" "$ROOT/bench/browser/start_steps.py"
