# Steps shared by the scripts/play tests: the reader's data and cache folders are the test's own,
# scripts/play runs the program under test, and the menu it opens is driven in the reader's
# prefix, which play makes. The test's CD is a copy of the sample CD (install-lib.sh).
source "$(dirname "$0")/../install/install-lib.sh"
source "$ROOT/scripts/menu-lib.sh"
PROBE_EXE=$PROBE
ZARVO=$1
export XDG_DATA_HOME="$E2E_DIR/data" XDG_CACHE_HOME="$E2E_DIR/cache"
READER_PREFIX="$XDG_DATA_HOME/zarvo/prefix"
IMAGES="$XDG_CACHE_HOME/zarvo/images"
# From here on every Wine program of the test (window_probe above all) runs in the reader's
# prefix, beside the menu, and the end of the test stops that prefix's server.
export WINEPREFIX=$READER_PREFIX
SETTINGS="$READER_PREFIX/drive_c/windows/zarvo.ini"
# The unpacked images and the drive's folder are read-only, like the CD. The prefix's server is
# stopped first: one that ended by itself meanwhile, 3 s after the last run, would still be
# saving the registry while the folder is removed.
trap 'stop_wine_and_display; chmod -R u+w "$E2E_DIR" 2>/dev/null; e2e_cleanup' EXIT

play() { ZARVO_EXE=$ZARVO "$ROOT/scripts/play" "$@"; }
shot() { # what
  step=$((step + 1))
  screenshot "play_$(basename "$0" .sh)_${step}_$1" "$X" "$Y"
}

# The test's CD written as an ISO 9660 image with Joliet names and no Rock Ridge, as the
# magazine's discs were, with the volume label its .windows-label gives Wine unless told another.
write_iso() { # image [label]
  xorriso -as mkisofs -quiet --norock -J -V "${2:-$(cat "$CD/.windows-label")}" -m '.windows-*' -o "$1" "$CD" \
    2>"$E2E_DIR/xorriso.log" || fail "xorriso could not write $1: $(cat "$E2E_DIR/xorriso.log")"
}

# Starts scripts/play on a CD with the test's display: its pid is $program, what it says in $PLAY_LOG.
start_play() { # path
  PLAY_LOG=$(mktemp "$E2E_DIR/play.XXXX.log")
  play "$1" >"$PLAY_LOG" 2>&1 &
  program=$!
}

# Waits for the menu that play opened and answers the questions of a first start as a reader
# would. No Wine program of the test may start before play has put the CD in the drive (it
# waits for the last run's server to end, which a program of ours would keep alive) and made
# the prefix (a program of ours would make one of its own there).
await_play_menu() {
  local _
  for _ in $(seq 600); do
    grep -q ' is drive D: ' "$PLAY_LOG" && [ -f "$READER_PREFIX/.zarvo-ready" ] && break
    kill -0 "$program" 2>/dev/null || fail "scripts/play ended before the menu opened: $(cat "$PLAY_LOG")"
    sleep 0.2
  done
  await_menu
  MENU_WINDOW=$window
  answer_first_start || fail "the menu kept asking questions"
  xdotool mousemove --window "$window" 300 20
}

# The label of drive D: as Windows programs see it (asked while the menu runs: the first program
# of a server start would hand its services the pipe).
drive_d_label() { wine cmd /c vol D: 2>/dev/null | tr -d '\r' | sed -n 's/^ *Volume in drive D is //p'; }
