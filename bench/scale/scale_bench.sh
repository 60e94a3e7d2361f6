#!/usr/bin/env bash
# Benchmark of the full window repaint at scale 2 against scale 1 under Wine, on the sample CD,
# in one run, as a ratio of medians (goal: at most 2). Runs on a 1920x1080 screen of its own, where
# the doubled window fits. Not part of scripts/test.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/scale/scale_bench.sh [repetitions]
source "$(dirname "$0")/../in-process-bench.sh"
source "$ROOT/scripts/lib.sh"
source "$ROOT/scripts/wine-lib.sh"
unset DISPLAY
start_display 1920x1080x24
trap stop_wine_and_display EXIT
(run_in_process_bench scale scale_repaint "${1:-301}")
