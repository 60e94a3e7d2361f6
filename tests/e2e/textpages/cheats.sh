#!/usr/bin/env bash
# The cheats database with real mouse input on the sample CD: the Cheats page's index, a letter's
# games, a game's cheats, printing them on the default printer (a PostScript printer of this
# test's prefix that prints into a file), and the way back to the index row just left.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/textpages-lib.sh"
ADD_PRINTER=$3
PPD=$4

PRINTED="$E2E_DIR/printed.ps"
cp "$PPD" "$E2E_DIR/test.ppd"
wine "$ADD_PRINTER" "Z:$E2E_DIR/test.ppd" "$PRINTED" || fail "the test printer could not be added"

returning_reader 1
start_menu
await_menu
sleep 1
entry=$(find_entry is_cheats_page cheats) || fail "no menu entry opens the Cheats page"
index=$(shot cheats_index)
[ "$(text_line_ink "$index" 0)" -gt 20 ] || fail "$index: the info text is not shown"
row_framed "$index" 1 || fail "$index: row 1 has no grey frame"

# Row 3 is "A": its games are ".." and "age of empires"; the game's cheats fill the text area.
row_click 3
letters=$(shot cheats_letter_a)
row_framed "$letters" 1 || fail "$letters: '..' is not selected"
row_click 2 1
game=$(shot cheats_game)
for n in 0 2 3 4; do [ "$(text_line_ink "$game" $n)" -gt 20 ] || fail "$game: line $((n + 1)) of the cheats is missing"; done
[ "$(text_line_ink "$game" 1)" = 0 ] || fail "$game: the empty line is not blank"
[ "$(count_colour "$game" "$WHITE" 50 13 116 350)" -gt 5 ] || fail "$game: no print label"

click 130 356 3
for _ in $(seq 50); do [ -s "$PRINTED" ] && break; sleep 0.2; done
[ -s "$PRINTED" ] || fail "nothing was printed"
cp "$PRINTED" "$SHOTS/cheats_printed.ps"
/usr/bin/python3 "$(dirname "$0")/printed_text.py" "$PRINTED" "age of empires" 07-00 ||
  fail "the printed page is not the game's cheats"

# Selecting ".." empties the text area and hides the print label; choosing it again leads back
# to the Cheats page with "A" selected.
row_click 1
dots=$(shot cheats_dots)
[ "$(text_line_ink "$dots" 0)" = 0 ] || fail "$dots: the game's text is still shown"
[ "$(count_colour "$dots" "$WHITE" 50 13 116 350)" = 0 ] || fail "$dots: the print label still shows"
row_click 1
xdotool mousemove --window "$window" 300 20
sleep 0.3
back=$(shot cheats_back)
# "A" is row 3 of 28: with more than 14 rows after it, it heads the list.
row_framed "$back" 1 || fail "$back: the index row of the letter is not selected at the top"
[ "$(text_line_ink "$back" 0)" -gt 20 ] || fail "$back: the info text is not shown again"

click 603 460 0
expect_exit "$program" "the Exit label did not end the program"
echo "cheats: entry $entry, printed $(wc -c <"$PRINTED") bytes"
