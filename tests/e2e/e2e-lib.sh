# Helpers for end-to-end scripts: each test runs the real program in its own copy of the test
# prefix (its own wineserver), so tests never share settings, and stops everything it started.
set -euo pipefail
: "${WINEPREFIX:?run through scripts/with-wine}"
export WINEDEBUG=-all
TEMPLATE_PREFIX=$WINEPREFIX
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=$(dirname "$TEMPLATE_PREFIX")
source "$ROOT/scripts/wine-lib.sh"
# Each test's prefix copy (over a gigabyte) lives below the build folder, where scripts/test
# clears what a test killed at its timeout could not remove itself.
mkdir -p "$BUILD/e2e-tmp"
E2E_DIR=$(mktemp -d "$BUILD/e2e-tmp/zarvo-e2e.XXXXXX")
e2e_cleanup() {
  stop_wine_and_display
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT
SHOTS=${ZARVO_SHOTS:-$BUILD/e2e-shots}
# E2E_AT_SCALE=2 (or 3) runs a test written for the menu at scale 1 on a screen where the menu
# opens at that scale, its screenshots in a folder of their own (see the end of this file). Tests
# that choose their own screen keep it.
AT_SCALE=
if [ "${E2E_AT_SCALE:-1}" -gt 1 ] && [ -z "${E2E_SCREEN:-}" ]; then
  AT_SCALE=$E2E_AT_SCALE
  case $AT_SCALE in
    2) E2E_SCREEN=1920x1080x24 ;;
    3) E2E_SCREEN=3840x2160x24 ;;
    *) echo "FAIL: no screen for scale $AT_SCALE" >&2; exit 1 ;;
  esac
  E2E_SCALE=$AT_SCALE
  SHOTS=${ZARVO_SHOTS:-$BUILD/e2e-shots-x$AT_SCALE}
fi
mkdir -p "$SHOTS"
export WINEPREFIX="$E2E_DIR/prefix"
# A copy of the template without its temporary files: the in-process tests running beside this
# one create and remove their scratch folders there, and a file gone mid-copy would fail cp. Exit
# status 1 of tar is a file that changed while it was read (the registry being saved), which a
# copy at any other moment would have caught as well.
# The system folders, nine tenths of the prefix, hold only Wine's own programs and libraries,
# which nothing writes once the prefix is made: hard links to them make the copy cheap.
copy_prefix() { # destination
  mkdir -p "$1"
  { tar -C "$TEMPLATE_PREFIX" --exclude='./drive_c/users/*/Temp/*' --exclude=./drive_c/windows/system32 \
      --exclude=./drive_c/windows/syswow64 --warning=no-file-changed -cf - . ||
    [ $? -eq 1 ]; } | tar -C "$1" -xf -
  cp -al "$TEMPLATE_PREFIX/drive_c/windows/system32" "$TEMPLATE_PREFIX/drive_c/windows/syswow64" \
    "$1/drive_c/windows/"
}
copy_prefix "$WINEPREFIX"
PROBE=$2

# A display of its own too: xdotool finds windows by title across the whole display.
log() { echo "$*" >&2; }
# The copied prefix gets a server of its own, started by its first program: this test owns it.
WINESERVER_OWNED=1
unset DISPLAY
start_display "${E2E_SCREEN:-1024x768x24}"

# Wine's desktop process (explorer) started, and able to make windows, right before the test starts
# a program of ours: after the test has set up the prefix's drives, which a running server would
# not all see. Started by the menu's first window instead, it raced the menu under a loaded
# parallel run: now and then the menu read the display's devices while explorer was still writing
# them ("Driver reported devices, but we failed to read them"; a display mode then could not be
# restored), or explorer could not load Wine's X11 driver ("The explorer process failed to start"),
# so the menu ran without a single X window. 6 of 1,306 starts of 12 to 14 such tests side by side
# failed so; none of 840 with the desktop started first. The services the first program starts
# inherit its output: kept off the test's pipes.
start_desktop() {
  wine "$PROBE" --desktop </dev/null >/dev/null 2>&1 ||
    fail "Wine's desktop cannot make windows: its display driver did not load"
  # The prefix was copied from one made on another display: until the desktop process has written
  # this display's modes, a program that starts reads the old screen size (a menu at scale 1 on a
  # screen meant for scale 2 was seen once in a loaded run). Started programs wait for the size.
  local want seen= _
  want=$(xdotool getdisplaygeometry | tr ' ' x)
  for _ in $(seq 50); do
    seen=$(wine "$PROBE" --screen </dev/null 2>/dev/null | tr -d '\r')
    [ "$seen" = "screen: $want" ] && return 0
    sleep 0.2
  done
  fail "Wine sees the screen as '${seen#screen: }', the display is $want"
}

# The whole-number scale the menu is expected at on that screen (1 on the default one).
SCALE=${E2E_SCALE:-1}
# A position or size of the 640x480 menu in screen pixels at that scale.
scaled() { echo $(($1 * SCALE)); }

fail() { echo "FAIL: $*" >&2; exit 1; }

# Writes the sample CD's issue `variant` (with the kit's programs) into folder and makes it drive E:.
use_cd_variant() { # variant folder exe
  "$ROOT/tools/mkcd" --exe "$3" --out "$2" --variant "$1" --kit "$(dirname "$3")/../../tools/kit" ||
    fail "mkcd $1"
  rm -f "$WINEPREFIX/dosdevices/e:"
  ln -s "$2" "$WINEPREFIX/dosdevices/e:"
}

# Waits up to 10 s for a command to succeed, else fails with the message: for what the menu does
# after a question is answered (a folder deleted, a record dropped), which under a loaded machine
# can take longer than any fixed pause.
wait_until() { # what command [arguments...]
  local _
  for _ in $(seq 100); do "${@:2}" && return 0; sleep 0.1; done
  fail "$1"
}

# Reads a value to compare (a fingerprint or a pixel of the screen or of a screenshot) into the
# variable: a reader that fails or answers nothing fails the test here, where its empty text would
# differ from any other reading, or equal another failed one.
read_value() { # variable reader [arguments...]
  local _value
  _value=$("${@:2}") && [ -n "$_value" ] || fail "could not read ${*:2}"
  printf -v "$1" '%s' "$_value"
}

# How many pixels of two pictures differ beyond FUZZ (a number), or "size WxH WxH" when their
# sizes differ: compare then matches only where they overlap. compare exits 1 when pixels differ,
# which is the answer asked for; a picture it cannot read (exit 2) fails the test.
differing_pixels() { # png png [fuzz] [difference-png]
  local sizes out status=0
  sizes=$(identify -format '%wx%h\n' "$1" "$2") || fail "cannot read $1 or $2"
  if [ "$(sed -n 1p <<<"$sizes")" != "$(sed -n 2p <<<"$sizes")" ]; then
    echo "size" $sizes
    return 0
  fi
  out=$(compare -metric AE -fuzz "${3:-0}" "$1" "$2" "${4:-null:}" 2>&1) || status=$?
  [ "$status" -le 1 ] || fail "cannot compare $1 with $2: $out"
  echo "$out"
}

# Waits until a visible window with this exact title exists; prints what window_probe saw.
wait_for_window() { # title [tries of 0.2 s]
  local i
  for i in $(seq "${2:-75}"); do
    if wine "$PROBE" "$1" 2>/dev/null | tr -d '\r'; [ "${PIPESTATUS[0]}" = 0 ]; then return 0; fi
    sleep 0.2
  done
  return 1
}

screenshot() { # name x y
  import -silent -window root -crop "$(scaled 640)x$(scaled 480)+${2:-0}+${3:-0}" +repage "$SHOTS/$1.png"
  echo "screenshot: $SHOTS/$1.png"
}

# Keys go to the window under the pointer: point at the window, then press.
press_key() { # title key
  local w
  w=$(xdotool search --onlyvisible --name "^$1\$" | head -n1) || return 1
  xdotool mousemove --window "$w" 5 5 key "$2"
}

# Waits up to 5 s for a process to end with the exit code the user's path gives (0 unless said);
# fails when it does not end, or ends otherwise (a crash on the way out included).
expect_exit() { # pid what [exit code]
  local _ code
  for _ in $(seq 50); do
    if ! kill -0 "$1" 2>/dev/null; then
      code=0
      wait "$1" || code=$?
      [ "$code" = "${3:-0}" ] || fail "$2: exit code $code instead of ${3:-0}"
      return 0
    fi
    sleep 0.1
  done
  fail "$2"
}

# The X window of the menu: the application's own window has the same title but no size. The X
# side may lag a moment behind the window that Wine already reports.
main_window() { # title
  local w _
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -ge 640 ]; then echo "$w"; return 0; fi
    done
    sleep 0.1
  done
  # Only to tell why: the window was not found, and that is the answer whatever the listing does.
  log "no X window of 640 or more titled \"$1\"; the prefix's windows:"
  wine "$PROBE" --list | tr -d '\r' >&2
  return 1
}

# A returning reader: the language is chosen and the one-time questions of the first start were
# answered, so the menu opens straight on its first page.
returning_reader() { # [language]
  printf '[Main]\r\nLanguage3=%s\r\nFullScreenQuestion=1\r\nDXCheck0700=1\r\n' "${1:-1}" \
    >"$WINEPREFIX/drive_c/windows/zarvo.ini"
}

# The caption of the sample CD's issue.
SAMPLE_TITLE="Zarvo CD 7-2000"

# Starts the menu from the sample CD in E:, with "A" as the CD's autorun does; its pid is $program.
start_menu() {
  cd "$(readlink -f "$WINEPREFIX/dosdevices/e:")"
  start_desktop
  wine 'E:\ZARVO.EXE' A &
  program=$!
}

# Waits for the menu's window: what window_probe read is $seen, the X window $window, and its
# place X, Y, WIDTH and HEIGHT.
await_menu() {
  seen=$(wait_for_window "$SAMPLE_TITLE") || fail "no main window appeared"
  window=$(main_window "$SAMPLE_TITLE") || fail "no 640-wide window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# A test run at a larger scale (E2E_AT_SCALE): the pointer goes to the window pixel of the menu's
# position that the test names, and the pictures of the menu are reduced back to 640x480, one
# pixel of each square, so every check reads the pixels it reads at scale 1.
if [ -n "$AT_SCALE" ]; then
  xdotool() {
    local args=()
    while [ $# -gt 0 ]; do
      if [ "$1" = mousemove ] && [ "${2:-}" = --window ] && [ $# -ge 5 ]; then
        args+=(mousemove --window "$3" $(($4 * AT_SCALE)) $(($5 * AT_SCALE)))
        shift 5
      else
        args+=("$1")
        shift
      fi
    done
    command xdotool "${args[@]}"
  }
  screenshot() { # name x y
    import -silent -window root -crop "$(scaled 640)x$(scaled 480)+${2:-0}+${3:-0}" +repage png:- |
      convert - -sample 640x480 "$SHOTS/$1.png"
    echo "screenshot: $SHOTS/$1.png"
  }
fi
