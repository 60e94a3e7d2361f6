#!/usr/bin/env bash
# One short fuzz run: a fresh working corpus (libFuzzer adds what it finds to its first folder),
# the committed seeds read beside it, a fixed seed and count so every run tries the same inputs.
# Usage: run-short.sh <target binary> <seed folder> <work folder> <runs>
set -euo pipefail
target=$1 seeds=$2 work=$3 runs=$4
rm -rf "$work"
mkdir -p "$work"
exec "$target" -seed=1 -runs="$runs" -max_len=4096 -timeout=10 "$work" "$seeds"
