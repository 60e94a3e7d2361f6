# Wine prefix, CD drive and display handling shared by the test harness and the demo (sourced).
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
CD_LETTER=${CD_LETTER:-e}
SAMPLE_CD="$BUILD/sample-cd"

# A prefix with the sample CD as a CD-ROM drive and the fix for running without a window manager.
make_prefix() { # prefix-dir cd-dir
  local prefix=$1 cd=$2
  [ -f "$prefix/.zarvo-ready" ] && return 0
  rm -rf "$prefix"; mkdir -p "$(dirname "$prefix")"
  WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
  ln -sfn "$cd" "$prefix/dosdevices/$CD_LETTER:"
  WINEPREFIX=$prefix wine reg add 'HKLM\Software\Wine\Drives' /v "$CD_LETTER:" /t REG_SZ /d cdrom /f /reg:64 >/dev/null 2>&1
  WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -k || true
  WINEPREFIX=$prefix wineserver -w
  touch "$prefix/.zarvo-ready"
}

XVFB_PID=
# A private X server when there is none; the screen size can be chosen for display-mode tests.
start_display() { # [geometry]
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 && return 0
  # Xvfb picks a free display number itself and writes it to the pipe, so parallel runs never race.
  local fifo number
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/zarvo-xvfb.XXXXXX")
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { log "Xvfb did not start"; return 1; }
  export DISPLAY=":$number"
}

WINESERVER_OWNED=
# A persistent server for the prefix; when another run already keeps one, that one serves and is
# left running at the end.
start_wineserver() {
  if wineserver -p 2>/dev/null; then WINESERVER_OWNED=1; fi
  # The first program starts Wine's services, which inherit its output: keep them off our pipes.
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

stop_wine_and_display() {
  if [ -n "$WINESERVER_OWNED" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
}
