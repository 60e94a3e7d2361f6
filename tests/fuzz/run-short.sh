#!/usr/bin/env bash
# One short fuzz run: a fresh working corpus (libFuzzer adds what it finds to its first folder),
# the seed folders read beside it, a fixed seed and count so every run tries the same inputs.
# Usage: run-short.sh <target binary> <work folder> <runs> <max length> <seed folder>...
set -euo pipefail
target=$1 work=$2 runs=$3 max_len=$4
shift 4
rm -rf "$work"
mkdir -p "$work"
exec "$target" -seed=1 -runs="$runs" -max_len="$max_len" -timeout=10 "$work" "$@"
