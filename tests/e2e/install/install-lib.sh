# Shared steps of the install scripts: the RALLY demo of the sample CD installed through its
# Install label, the destination dialog and the unpacking window, with real clicks and keys. The
# test's CD is a copy of the sample CD of its own, so a script may put a large archive on it.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
source "$(dirname "$0")/../labels-lib.sh"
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

# Writes a real archive of `count` files of `kilobytes` each, in folders of 100, and the game's
# program onto the test's CD; prints the total of its files. Many small files keep an unpacking
# busy for seconds without filling the disk: creating files is what costs time under Wine.
write_archive() { # path count kilobytes program
  python3 - "$1" "$2" "$3" "$4" "$ROOT/tools" <<'PY'
import sys
sys.path.insert(0, sys.argv[5])
from sample_cd import rar_writer
archive, count, size, game = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) << 10, sys.argv[4]
entries = [rar_writer.Entry(f"DATA{n // 100:02}\\PART{n:04}.DAT", bytes([65 + n % 26]) * size)
           for n in range(count)]
entries.append(rar_writer.Entry(game, b"MZ the game"))
with open(archive, "wb") as out:
    out.write(rar_writer.write(entries))
print(sum(len(e.data) for e in entries))
PY
}

# RALLY.RAR of the test's CD replaced by such an archive, its total written as the demo's
# UnpackedSize.
large_rally() { # count kilobytes
  local total
  total=$(write_archive "$RALLY_RAR" "$1" "$2" RALLY.EXE)
  python3 - "$CD/ZARVO/ZARVO95.INI" "$total" <<'PY'
import re, sys
catalogue, total = sys.argv[1], int(sys.argv[2])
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

# The Install label of the selected item, then the dialog's proposal confirmed: Enter for OK,
# Enter for Yes. The dialog's caption and its question differ by page.
install_selected() { # dialog caption, question, [keys in the dialog first]
  xdotool mousemove --window "$window" 270 302 click 1
  wait_for_window "$1" 25 >/dev/null || fail "the Install label opened no destination dialog"
  local dialog pattern=${1//\?/\\?}  # xdotool takes a regular expression
  dialog=$(xdotool search --onlyvisible --name "^$pattern\$" | head -n1)
  xdotool mousemove --window "$dialog" 10 190
  sleep 0.3
  [ $# -gt 2 ] && key "${@:3}"
  key Return
  wait_for_text "$2" >/dev/null || fail "no question: $2"
  key Return
}

# The selected demo (RALLY, the first) into a folder as the question names it, e.g. C:\\RALLY.
install_rally_into() { # folder, [keys in the dialog first]
  install_selected "$DIALOG_TITLE" "Would you like to install this demo in $1 ?" "${@:2}"
}

# Waits until the unpacking window shows and points at it, so that keys go there.
await_unpacking() { # [title]
  wait_for_window "${1:-$UNPACK_TITLE}" 50 >/dev/null || fail "no unpacking window appeared"
  unpacking=$(xdotool search --onlyvisible --name "^${1:-$UNPACK_TITLE}\$" | head -n1)
  xdotool mousemove --window "$unpacking" 20 100
}

# A large RALLY on its way into C:\RALLY: long enough to press keys while it unpacks.
begin_large_rally_install() {
  # Creating files is what takes time under Wine: eight thousand keep the window up for seconds
  # even on a fast machine.
  large_rally 8000 1
  open_menu
  install_rally_into 'C:\\RALLY'
  await_unpacking
  sleep 0.5
}

# Real archives from the samples folder beside the repository in place of RALLY.RAR on the test's
# CD, the first named by the catalogue, with the demo's UnpackedSize.
SAMPLES=${ZARVO_RAR_SAMPLES:-$ROOT/../shared/rar-samples}
real_rally() { # unpacked size, archive files (the first is the one the catalogue names)
  local total=$1
  shift
  rm -f "$RALLY_RAR"
  cp "${@/#/$SAMPLES/}" "$CD/DEMOS/RALLY/" || fail "no samples in $SAMPLES"
  python3 - "$CD/ZARVO/ZARVO95.INI" "$total" "$1" <<'PY'
import re, sys
catalogue, total, name = sys.argv[1], int(sys.argv[2]), sys.argv[3].encode()
text = open(catalogue, "rb").read()
section = re.search(rb"\[Demo1\][^\[]*", text)
body = re.sub(rb"(?im)^UnpackedSize=\d+", b"UnpackedSize=%d" % total, section.group(0))
body = re.sub(rb"(?im)^InstallName=.*$", b"InstallName=" + name, body)
open(catalogue, "wb").write(text[:section.start()] + body + text[section.end():])
PY
}

# Every file an archive's listing names lies in the folder with its size and CRC32; a name the
# listing marks as 8-bit without a Unicode form may differ (the system reads it in its own code
# page), its data may not.
matches_listing() { # folder, listing (*.exp)
  python3 - "$1" "$2" <<'PY'
import os, sys, zlib
folder, listing = sys.argv[1], sys.argv[2]
entries, entry = [], None
for line in open(listing, encoding="utf-8"):
    text = line.strip()
    if line.startswith(("FILE:", "R5_FILE:")):
        entry = {"file": " is=F" in line, "legacy": line.startswith("FILE:")}
        entries.append(entry)
    elif entry is not None:
        for field in text.split():
            key, _, value = field.partition("=")
            if key == "dec":
                entry["size"] = int(value)
            if key == "crc":
                entry["crc"] = int(value, 16)
        if text.startswith("name="):
            entry["name"] = text[5:]
        if text.startswith("flags=") and "UNICODE" in text:
            entry["legacy"] = False
found = {}
for root, _, files in os.walk(folder):
    for name in files:
        data = open(os.path.join(root, name), "rb").read()
        found[os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")] = (len(data), zlib.crc32(data))
bad = []
for e in (e for e in entries if e["file"]):
    want = (e["size"], e["crc"])
    if found.get(e["name"]) != want and not (e["legacy"] and not e["name"].isascii() and want in found.values()):
        bad.append(e["name"])
if bad:
    sys.exit("not as listed: " + ", ".join(bad) + f" (found {sorted(found)})")
PY
}

# Waits up to 15 s for the unpacking window to have gone and the folder to match the listing.
unpacked_as_listed() { # folder, listing
  local _ why
  for _ in $(seq 75); do
    if ! probe "$UNPACK_TITLE" >/dev/null && why=$(matches_listing "$1" "$2" 2>&1); then return 0; fi
    sleep 0.2
  done
  fail "$1 is not as $(basename "$2") lists it: ${why:-the unpacking window stayed}"
}

# The files of an archive, unpacked by the system's own tool.
expected_files() { # archive
  local folder
  folder=$(mktemp -d "$E2E_DIR/expected.XXXX")
  (cd "$folder" && bsdtar -xf "$1")
  echo "$folder"
}
expected_rally() { expected_files "$RALLY_RAR"; }

menu_click() { xdotool mousemove --window "$window" 630 $((81 + 21 * ($1 - 1) + 10)) click 1; sleep 1; }

# The menu opened, and the Orbital Station update (install method 2, the third on the Updates
# page) into C:\ORBITAL, typed into the dialog's edit box.
install_orbital_update() {
  open_menu
  menu_click 7  # the English menu: Demos, Full versions, Hot shots, Themes, Shareware, Trailers, Updates
  xdotool mousemove --window "$window" 25 109 click 1
  sleep 1
  # The edit box has the keyboard: its text replaced by the game's folder.
  install_selected "Where is this game installed?" 'Would you like to install this update to C:\\ORBITAL ?' \
    End shift+Home C colon backslash O R B I T A L
}

# The settings file is in the system's ANSI code page (1252 in the test prefix).
recorded_folder() { # name: the value of its key in the issue's section, or nothing
  iconv -f cp1252 -t utf-8 "$SETTINGS" | tr -d '\r' | awk -v key="$1" '
    /^\[/ { inside = (tolower($0) == "[cd0700]") }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }'
}

# Waits up to 10 s for the issue's section to record `folder` for `name`. The menu rewrites the
# whole settings file for each key it writes (the folder, then the details): a look at the file
# may meet it half written, so each look is judged on its own and never read again.
wait_for_record() { # name folder
  local _
  for _ in $(seq 50); do
    [ "$(recorded_folder "$1")" = "$2" ] && return 0
    sleep 0.2
  done
  return 1
}

quit_menu() {
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program"
}
