# Shared steps of the install scripts: the RALLY demo of the sample CD installed through its
# Install label, the destination dialog and the unpacking window, with real clicks and keys. The
# test's CD is a copy of the sample CD of its own, so a script may put a large archive on it.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
SENDER=${3:-}
SETTINGS="$WINEPREFIX/drive_c/windows/zarvo.ini"
RALLY_NAME="Rally Fever 2000"
UNPACK_TITLE="Installing $RALLY_NAME"
DIALOG_TITLE="Directory selection"
CD="$E2E_DIR/cd"
cp -a "$(readlink -f "$WINEPREFIX/dosdevices/e:")" "$CD"
ln -sfn "$CD" "$WINEPREFIX/dosdevices/e:"
RALLY_RAR="$CD/DEMOS/RALLY/RALLY.RAR"

step=0
shot() { # what
  step=$((step + 1))
  screenshot "install_$(basename "$0" .sh)_${step}_$1" "$X" "$Y" >/dev/null
  echo "$SHOTS/install_$(basename "$0" .sh)_${step}_$1.png"
}
key() { xdotool key --delay 100 "$@"; sleep 0.4; }
probe() { wine "$PROBE" "$1" 2>/dev/null | tr -d '\r'; }
gone() { # title [tries of 0.2 s]
  local _
  for _ in $(seq "${2:-50}"); do probe "$1" >/dev/null || return 0; sleep 0.2; done
  return 1
}

# Replaces RALLY.RAR of the test's CD by one of `count` files of `megabytes` each and the game,
# and writes their total as the demo's UnpackedSize.
large_rally() { # count megabytes
  python3 - "$RALLY_RAR" "$CD/ZARVO/ZARVO95.INI" "$1" "$2" "$ROOT/tools" <<'PY'
import re, sys
sys.path.insert(0, sys.argv[5])
from sample_cd import rar_writer
archive, catalogue, count, size = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]) << 20
entries = [rar_writer.Entry(f"DATA\\PART{n:02}.DAT", bytes([65 + n]) * size) for n in range(count)]
entries.append(rar_writer.Entry("RALLY.EXE", b"MZ the game"))
with open(archive, "wb") as out:
    out.write(rar_writer.write(entries))
total = sum(len(e.data) for e in entries)
text = open(catalogue, "rb").read()
section = re.search(rb"\[Demo1\][^\[]*", text)
body = re.sub(rb"(?im)^UnpackedSize=\d+", b"UnpackedSize=%d" % total, section.group(0))
open(catalogue, "wb").write(text[:section.start()] + body + text[section.end():])
PY
}

# The menu in English from the test's CD, with start-up's writes to the settings file done; a
# copy of that file is kept as settings-before.
open_menu() {
  returning_reader 0
  start_menu
  await_menu
  for _ in $(seq 50); do grep -q '^DXCheck0999=' "$SETTINGS" && break; sleep 0.1; done
  sleep 0.3
  cp "$SETTINGS" "$E2E_DIR/settings-before"
  xdotool mousemove --window "$window" 300 20
}

# The Install label of the selected demo (RALLY, the first), then the dialog's proposal
# confirmed: Enter for OK, Enter for Yes.
install_rally_into() { # folder as the question names it, e.g. C:\\RALLY; [keys in the dialog first]
  xdotool mousemove --window "$window" 270 302 click 1
  wait_for_window "$DIALOG_TITLE" 25 >/dev/null || fail "the Install label opened no destination dialog"
  local dialog
  dialog=$(xdotool search --onlyvisible --name "^$DIALOG_TITLE\$" | head -n1)
  xdotool mousemove --window "$dialog" 10 190
  sleep 0.3
  [ $# -gt 1 ] && key "${@:2}"
  key Return
  wait_for_text "Would you like to install this demo in $1 ?" >/dev/null || fail "no question about $1"
  key Return
}

# Waits until the unpacking window shows and points at it, so that keys go there.
await_unpacking() {
  wait_for_window "$UNPACK_TITLE" 50 >/dev/null || fail "no unpacking window appeared"
  unpacking=$(xdotool search --onlyvisible --name "^$UNPACK_TITLE\$" | head -n1)
  xdotool mousemove --window "$unpacking" 20 100
}

# The files of the test CD's RALLY.RAR, unpacked by the system's own tool.
expected_rally() {
  mkdir -p "$E2E_DIR/expected"
  (cd "$E2E_DIR/expected" && bsdtar -xf "$RALLY_RAR")
  echo "$E2E_DIR/expected"
}

recorded_folder() { # name: the value of its key in the issue's section, or nothing
  tr -d '\r' <"$SETTINGS" | awk -v key="$1" '
    /^\[/ { inside = (tolower($0) == "[cd0700]") }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }'
}

quit_menu() {
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program"
}
