#!/usr/bin/env bash
# Benchmark of the key handler under Wine, on the sample CD: in-process, the time from a Down key
# in the list to the refreshed detail panel on the screen, against one full window repaint of the
# same run, as a ratio of medians. Not part of scripts/test.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/keys/keys_bench.sh [repetitions]
source "$(dirname "$0")/../in-process-bench.sh"
run_in_process_bench keys key_step "${1:-501}"
