# Shared paths and helpers for the project's scripts (sourced, not run).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
DEPS="$BUILD/deps"
export DEBIAN_FRONTEND=noninteractive
export LANG=C.UTF-8
JOBS=${JOBS:-$(nproc)}

log() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

# Runs a step and records how long it took, so the build notes can be kept honest.
timed() {
  local name=$1; shift
  local start=$SECONDS
  "$@"
  log "$name: $((SECONDS - start)) s"
}
