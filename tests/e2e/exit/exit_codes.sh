#!/usr/bin/env bash
# The menu ends cleanly however it is closed: several copies start side by side (each worker in
# a prefix and a wineserver of its own), each start is ended in turn by the Exit label or by
# WM_CLOSE, and every exit code is counted. Any code but 0, or a menu that stays, fails.
#   exit_codes.sh <ZARVO.EXE> <window_probe> <close_window>
# ZARVO_EXIT_WORKERS (default 2) and ZARVO_EXIT_STARTS (starts per worker, default 4) make the
# run longer on demand; the codes seen are printed as "code count" lines.
source "$(dirname "$0")/../e2e-lib.sh"
CLOSE=$3
workers=${ZARVO_EXIT_WORKERS:-2}
starts=${ZARVO_EXIT_STARTS:-4}
results="$E2E_DIR/results"
: >"$results"

# Worker 1 uses the prefix copied for this test; each further one gets a copy of its own.
worker_prefix() { [ "$1" = 1 ] && echo "$E2E_DIR/prefix" || echo "$E2E_DIR/w$1"; }
stop_workers() {
  local k
  for k in $(seq 2 "$workers"); do WINEPREFIX=$(worker_prefix "$k") wineserver -k 2>/dev/null || true; done
  e2e_cleanup
}
trap stop_workers EXIT

# One worker: start, wait for the window, close it, note the code; again and again.
worker() { # number
  WINEPREFIX=$(worker_prefix "$1")
  export WINEPREFIX
  [ -d "$WINEPREFIX" ] || copy_prefix "$WINEPREFIX"
  cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
  start_desktop
  local i how code pid
  for i in $(seq "$starts"); do
    returning_reader
    wine 'E:\ZARVO.EXE' A &
    pid=$!
    if ! wait_for_window "$SAMPLE_TITLE" 150 >/dev/null; then
      echo "no-window" >>"$results"
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      continue
    fi
    how=$([ $((i % 2)) = 0 ] && echo close || echo exit)
    # The close request may find the window already gone; what counts is the menu's exit code.
    wine "$CLOSE" "$SAMPLE_TITLE" "$how" || true
    code=stays
    for _ in $(seq 100); do
      if ! kill -0 "$pid" 2>/dev/null; then
        code=0
        wait "$pid" || code=$?
        break
      fi
      sleep 0.1
    done
    if [ "$code" = stays ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
    echo "$how:$code" >>"$results"
  done
}

pids=()
for k in $(seq "$workers"); do
  worker "$k" &
  pids+=($!)
done
# Only the workers: the display is a background job of this shell too.
wait "${pids[@]}"
sort "$results" | uniq -c | awk '{print $2, $1}'
total=$(wc -l <"$results")
[ "$total" = $((workers * starts)) ] || fail "only $total of $((workers * starts)) starts reported"
# grep -c exits 1 when it counts none: the count decides.
bad=$(grep -vc ':0$' "$results" || true)
[ "$bad" = 0 ] || fail "$bad of $total starts did not end with exit code 0"
