#!/usr/bin/env bash
# The destination dialog over the menu, driven with real keys and clicks: the Install label of
# the RALLY demo opens it at its place over the menu with the proposal C:\RALLY, which Ctrl+A and
# typing replace; Tab moves to the drive box, where a drive whose folder is missing says "Drive
# not ready!" and gives the old drive back; Esc cancels; Enter asks the confirmation question,
# whose No keeps the dialog open. The Dungeon of Ice demo, whose folder the catalogue prescribes,
# is asked about without a key.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
DIALOG_TITLE="Directory selection"
# Drive Q: of this prefix copy points at a folder that does not exist.
ln -sfn "$E2E_DIR/missing-drive" "$WINEPREFIX/dosdevices/q:"

step=0
shot() { # what
  step=$((step + 1))
  LAST="$SHOTS/destination_${step}_$1.png"
  screenshot "destination_${step}_$1" "$X" "$Y"
}
key() { xdotool key --delay 150 "$@"; sleep 0.6; }
probe() { wine "$PROBE" "$1" 2>/dev/null | tr -d '\r'; }
gone() { # title
  local _
  for _ in $(seq 25); do probe "$1" >/dev/null || return 0; sleep 0.2; done
  return 1
}
open_dialog() {
  xdotool mousemove --window "$window" 270 302 click 1
  seen=$(wait_for_window "$DIALOG_TITLE" 25) || fail "the Install label opened no destination dialog"
  dialog=$(xdotool search --onlyvisible --name "^$DIALOG_TITLE\$" | head -n1)
  # The pointer on the dialog's picture, away from its controls: the keys go to the dialog.
  xdotool mousemove --window "$dialog" 10 190
  sleep 0.5
}
# No to the question about C:\folder keeps the dialog open; Esc then closes it. Neither creates it.
no_then_escape() { # folder
  key n
  sleep 0.5
  probe "$DIALOG_TITLE" >/dev/null || fail "No closed the dialog about C:\\$1"
  [ ! -e "$WINEPREFIX/drive_c/$1" ] || fail "No created C:\\$1"
  key Escape
  gone "$DIALOG_TITLE" || fail "Esc did not close the dialog about C:\\$1"
  [ ! -e "$WINEPREFIX/drive_c/$1" ] || fail "Esc created C:\\$1"
}

returning_reader 0
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
open_dialog
# Another program reads no edit box, so the proposal shows in the question further down.
grep -qx 'text: &OK' <<<"$seen" && grep -qx 'text: &Cancel' <<<"$seen" || fail "no OK and Cancel buttons: $seen"
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/DIALOG_/')"
[ "$DIALOG_X" = $((X + $(scaled 158))) ] && [ "$DIALOG_Y" = $((Y + $(scaled 129))) ] ||
  fail "the dialog is at $DIALOG_X,$DIALOG_Y, not at the menu's $X,$Y + 158,129"
shot open

# Ctrl+A in the path box selects the whole proposal, so what is typed replaces it.
key ctrl+a
xdotool type --delay 80 'C:\FRESH'
key Return
wait_for_text 'Would you like to install this demo in C:\\FRESH ?' >/dev/null ||
  fail "Ctrl+A and typing did not replace the proposal: $(probe "$SAMPLE_TITLE" | grep 'install this demo')"
shot typed_over
no_then_escape FRESH
open_dialog

# Edit box, directory list, drive box: the letter q there chooses drive Q:.
key Tab Tab q
wait_for_text 'Drive not ready!' >/dev/null || fail "choosing Q: gave no 'Drive not ready!'"
shot drive_not_ready
key Return
probe "$DIALOG_TITLE" >/dev/null || fail "the dialog closed with the message"
shot drive_restored
# Enter in the drive box confirms: the question names C:\RALLY, so drive C: and the proposal
# came back, and OK is available there.
key Return
wait_for_text 'Would you like to install this demo in C:\\RALLY ?' >/dev/null ||
  fail "Enter asked no question about C:\\RALLY"
shot question
no_then_escape RALLY
probe "$SAMPLE_TITLE" >/dev/null || fail "the menu went with the dialog"

# Row 6: the Dungeon of Ice demo, prescribed C:\DUNGEON. Its dialog asks by itself.
xdotool mousemove --window "$window" 40 163 click 1
sleep 1
open_dialog
wait_for_text 'Would you like to install this demo in C:\\DUNGEON ?' >/dev/null ||
  fail "the prescribed folder was not asked about by itself"
shot prescribed_question
no_then_escape DUNGEON

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
echo "screenshots: $SHOTS/destination_*.png"
