#!/usr/bin/env bash
# A PDF readme of the Drivers page opened with real clicks. On a computer without a PDF reader
# the reader's installer from the CD runs first and is waited for; the document then opens with
# the reader that installer registered. The next click opens the document at once.
source "$(dirname "$0")/../e2e-lib.sh"
MENU_PROBE=$3
KIT_PROGRAM=$4
source "$(dirname "$0")/launch-lib.sh"

# The stand-in installer runs a while, as a real one does; the reader is registered meanwhile.
export ZARVO_KIT_RUN_MS=2000
# Wine hands PDF files to its browser: this computer has no reader.
wine reg delete 'HKCR\.pdf' /f >/dev/null 2>&1
! wine reg query 'HKCR\.pdf' >/dev/null 2>&1 || fail "the PDF association could not be removed"
returning_reader 1
start_menu
await_menu
open_page 12
click_row 4
screenshot launch_pdf_selected "$X" "$Y"

click_label readme
wait_trace "the PDF reader's installer from the CD" 'started=' 'ar40eng.exe' 'cwd=E:\Shareware\Acrobat Reader'
wine reg add 'HKCR\.pdf' /ve /d ZarvoKitDocument /f >/dev/null 2>&1
wine reg add 'HKCR\ZarvoKitDocument\shell\open\command' /ve \
  /d "\"Z:${KIT_PROGRAM//\//\\}\" \"%1\"" /f >/dev/null 2>&1
wait_trace "the document opened with the reader" 'started=' 'args="E:\Drivers\PLAYER\PLAYER.PDF"'
# Waited for: the reader opened the document only after its installer had ended.
installer_end=$(grep -an $'^ended=[0-9]*\t.*ar40eng.exe' "$TRACE" | cut -d: -f1)
opened=$(grep -an 'PLAYER.PDF' "$TRACE" | head -n1 | cut -d: -f1)
[ -n "$installer_end" ] && [ "$installer_end" -lt "$opened" ] ||
  fail "the document was opened before the reader's installer ended: $(cat "$TRACE")"
screenshot launch_pdf_opened "$X" "$Y"

# With a reader there, the document opens without the installer.
wait_trace "the reader's end" 'ended' "${KIT_PROGRAM##*/}"
click_label readme
for _ in $(seq 100); do [ "$(grep -ac 'PLAYER.PDF' "$TRACE")" -ge 2 ] && break; sleep 0.1; done
[ "$(grep -ac 'PLAYER.PDF' "$TRACE")" -ge 2 ] || fail "the second click did not open the document"
[ "$(grep -ac $'^started=.*ar40eng.exe' "$TRACE")" = 1 ] || fail "the reader's installer ran again: $(cat "$TRACE")"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
