#!/usr/bin/env bash
# The first start asks for the language (English chosen with the mouse), offers full screen
# (declined with the keyboard) and recommends the CD's DirectX once; the answers last. The settings
# box of the question matches its golden screenshot (golden-lib.sh).
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../golden-lib.sh"
start_menu
wait_for_window "Settings" >/dev/null || fail "the language question did not appear"
window=$(main_window "$SAMPLE_TITLE") || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 0.3
screenshot first_start_language "$X" "$Y"
# The language choice is made of native radio buttons, at (244, 142) and 118x58 in the window.
match_golden "$SHOTS/first_start_language.png" settings_box 118x58+244+142
# The box sits at (240, 79) in the window; its "English" label at (27, 85) and "O.K" at (193, 156).
xdotool mousemove --window "$window" $((240 + 35)) $((79 + 90)) click 1
xdotool mousemove --window "$window" $((240 + 205)) $((79 + 163)) click 1

seen=$(wait_for_window "$SAMPLE_TITLE" >/dev/null; for _ in $(seq 50); do
  out=$(wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r'); grep -q '^text: &No$' <<<"$out" && { echo "$out"; break; }
  sleep 0.2; done)
grep -q 'fullscreen mode' <<<"$seen" || fail "the full-screen question did not come in English: $seen"
screenshot first_start_fullscreen_question "$X" "$Y"
press_key "$SAMPLE_TITLE" n

seen=$(for _ in $(seq 50); do
  out=$(wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r'); grep -q 'DirectX' <<<"$out" && { echo "$out"; break; }
  sleep 0.2; done)
grep -q 'newer version of DirectX' <<<"$seen" || fail "no DirectX recommendation"
grep -qF "text: On this CD you'll find newer version of DirectX" <<<"$seen" ||
  fail "the DirectX recommendation does not read as written: $(grep DirectX <<<"$seen")"
press_key "$SAMPLE_TITLE" Return
sleep 0.5
screenshot first_start_menu "$X" "$Y"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
written=$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")
for line in Language3=0 FullScreenQuestion=1 DXCheck0700=1 FullScreen=0; do
  grep -qx "$line" <<<"$written" || fail "$line missing from the settings: $written"
done
