#!/usr/bin/env bash
# Benchmark of the Installed page under Wine, on the sample CD: in-process, the time from entering
# the page with 48 install records of 20 issues to the page on the screen, against one full window
# repaint of the same run, as a ratio of medians. Not part of scripts/test.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/installed/installed_bench.sh [repetitions]
source "$(dirname "$0")/../in-process-bench.sh"
run_in_process_bench installed installed_entry "${1:-201}"
