#!/usr/bin/env bash
# A readme whose kind of file no program opens, with real clicks on the English menu: the Readme
# label of the first shareware item says so and names the file. The message is answered with the
# pointer on the message box, away from the Readme label: once the box has closed, the label's
# cursor frame has gone, leaving not a pixel behind.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
MENU_PROBE=$3
source "$(dirname "$0")/../launch/launch-lib.sh"

# No program for text files: the shell answers "no association".
for view in 32 64; do
  if wine reg query 'HKCR\.txt' /reg:$view >/dev/null 2>&1; then
    wine reg delete 'HKCR\.txt' /f /reg:$view >/dev/null 2>&1 || fail "the text-file association ($view-bit view) could not be deleted"
  fi
done
! wine reg query 'HKCR\.txt' >/dev/null 2>&1 || fail "the text-file association could not be removed"

open_first_shareware
xdotool mousemove --window "$window" 300 20
sleep 0.5
# The Readme label and the frame's place around it, above the Install label's frame.
readme_area() { region_sum 250 279 90 16; }
unframed=$(readme_area)
screenshot robust_readme_unframed "$X" "$Y" >/dev/null

click_label readme
text=$(wait_for_text 'No program') || fail "no message about the readme that no program opens"
log "$text"
grep -qxF 'text: No program on this computer opens files of this kind: E:\Shareware\Disk Explorer\README.TXT' \
  <<<"$text" || fail "the message does not read as it should"
! grep -q 'Cannot open file' <<<"$text" || fail "the readme is there, yet called missing"
screen_shot robust_readme_no_program
# Answered on the box: press_key puts the pointer on the box's corner, away from the Readme label.
press_key "$SAMPLE_TITLE" Return
sleep 1
for _ in $(seq 20); do wine "$PROBE" "$SAMPLE_TITLE" 2>/dev/null | grep -q 'No program' || break; sleep 0.2; done
screenshot robust_readme_after_message "$X" "$Y"
[ "$(readme_area)" = "$unframed" ] ||
  fail "the Readme label's frame stayed after the message closed with the pointer elsewhere"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the menu"
