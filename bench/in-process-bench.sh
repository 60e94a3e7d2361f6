# The steps of an in-process benchmark: build its program in a project of its own beside the
# program's build, then run it under Wine from C: on the sample CD. Sourced by the run scripts.
#   run_in_process_bench <bench folder> <target> [arguments...]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

run_in_process_bench() {
  local name=$1 target=$2
  shift 2
  local build="$ROOT/build" bench="$ROOT/build/bench-$name-i686"
  if [ ! -f "$bench/CMakeCache.txt" ]; then
    cmake -S "$ROOT/bench/$name" -B "$bench" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DZARVO_DEPS_DIR="$build/deps/i686" >/dev/null
  fi
  cmake --build "$bench" -j "${JOBS:-8}" --target "$target" >/dev/null

  # Started from C:, the program looks for the CD in the drives (E: of the test prefix); from Z: it
  # would take Z: itself for the CD.
  exec "$ROOT/scripts/with-wine" bash -c '
  set -euo pipefail
  work=$(mktemp -d "$WINEPREFIX/drive_c/zarvo-bench.XXXXXX"); trap "rm -rf $work" EXIT
  cp "$1" "$work/"
  # The first program after a server start lends its output to background services: not ours.
  wine cmd /c exit </dev/null >/dev/null 2>&1
  cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
  program=$work/$(basename "$1")
  shift
  wine "$program" "$@" | tr -d "\r"
  ' bash "$bench/$target.exe" "$@"
}
