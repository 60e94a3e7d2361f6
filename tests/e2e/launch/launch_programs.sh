#!/usr/bin/env bash
# Installs and runs items of the sample CD with real clicks and keys, and checks what really
# started through the trace of the kit's programs: a setup program waited for, the version
# question answered by keys, a program from the CD that writes its test file, an installer not
# waited for whose item the poll turns runnable, a DOS installer through the batch file and
# WRITEINI, a trailer without and with a player, a theme handed to the CD's themes program, and
# an update of method 0.
source "$(dirname "$0")/../e2e-lib.sh"
MENU_PROBE=$3
KIT_PROGRAM=$4
source "$(dirname "$0")/launch-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
source "$(dirname "$0")/../labels-lib.sh"
DRIVE_C="$WINEPREFIX/drive_c"

returning_reader 1
start_menu
await_menu
xdotool mousemove --window "$window" 300 20
sleep 1
screenshot launch_start "$X" "$Y"

# A setup program from the CD, waited for; then the version question, answered by keys.
click_row 7
click_label install
wait_for_file "$DRIVE_C/Games/ORBITAL/ORB3DFX.EXE" "the Orbital Station setup did not install"
sleep 1.5
screenshot launch_orbital_installed "$X" "$Y"
expect_labels launch_orbital_labels "run=Spust readme=Cti-me install=none uninstall=Odinstaluj"
click_label run
question=$(small_window "$SAMPLE_TITLE") || fail "no version question appeared"
sleep 0.5
screen_shot launch_version_question
xdotool mousemove --window "$question" 5 5 key Tab Return
wait_trace "the chosen version" 'ORB3DFX.EXE' 'cwd=C:\Games\ORBITAL'
xdotool mousemove --window "$window" 300 20
sleep 0.5

# A program on the CD that writes its test file: waited for, then the item shows as installed.
rm -f "$DRIVE_C/windows/HRAD.INI"
click_row 4
click_label run
wait_trace "the program on the CD" 'HRAD.EXE' 'cwd=E:\DEMOS\HRAD'
wait_trace "the end of the program on the CD" 'ended' 'HRAD.EXE'
[ -f "$DRIVE_C/windows/HRAD.INI" ] || fail "the program did not write its test file"
sleep 1
screenshot launch_hrad_after_run "$X" "$Y"
expect_labels launch_hrad_labels "run=Spust readme=Cti-me install=none uninstall=Odinstaluj"

# An installer that is not waited for: the poll makes the item runnable a moment after it ends.
click_row 2
read_value run_before region_sum 256 265 60 14
click_label install
wait_trace "the end of the installer of type 4" 'installed' 'BOLTNUT\SETUP.EXE'
installed_at=$(date +%s.%N)
runnable_at=
for _ in $(seq 100); do
  read_value run_now region_sum 256 265 60 14
  if [ "$run_now" != "$run_before" ]; then runnable_at=$(date +%s.%N); break; fi
  sleep 0.1
done
[ -n "$runnable_at" ] || fail "the Run label did not appear after the installer of type 4 ended"
log "type 4: Run appeared $(awk "BEGIN { printf \"%.1f\", $runnable_at - $installed_at }") s after the installer's end"
screenshot launch_boltnut_runnable "$X" "$Y"
expect_labels launch_boltnut_labels "run=Spust readme=Cti-me install=none uninstall=Odinstaluj"

# A DOS installer through INSTALL.BAT: WRITEINI records where it went, and the item is installed.
click_row 15
xdotool mousemove --window "$window" 300 20 key Down
sleep 0.8
click_label install
for _ in $(seq 150); do grep -qa 'CD0700' "$DRIVE_C/windows/zarvo.ini" && grep -qa 'Ch.*teau Noir' "$DRIVE_C/windows/zarvo.ini" && break; sleep 0.1; done
[ -f "$DRIVE_C/Games/Château/CHATEAU.EXE" ] || fail "the DOS installer did not run"
grep -qa 'C:\\Games\\Ch' "$DRIVE_C/windows/zarvo.ini" || fail "WRITEINI did not record the folder"
sleep 1
screenshot launch_chateau_installed "$X" "$Y"
expect_labels launch_chateau_labels "run=Spust readme=none install=none uninstall=Odinstaluj"

# A trailer without a player: the message; with one registered, the trailer opens.
open_page 4
click_row 1
click_label run
message=$(small_window "$SAMPLE_TITLE") || fail "no message about the missing player"
text=$(wait_for_text 'QuickTime') || fail "the message does not name the missing player"
grep -qxF 'text: Musíte si nainstalovat QuickTime (je v sekci "Ovladače")!' <<<"$text" ||
  fail "not the missing player's message: $text"
screen_shot launch_trailer_message
xdotool mousemove --window "$message" 5 5 key Return
sleep 0.5
wine reg add 'HKCR\.mov' /ve /d ZarvoKitMovie /f >/dev/null 2>&1
wine reg add 'HKCR\ZarvoKitMovie\shell\open\command' /ve \
  /d "\"Z:${KIT_PROGRAM//\//\\}\" \"%1\"" /f >/dev/null 2>&1
xdotool mousemove --window "$window" 300 20
click_label run
wait_trace "the trailer" 'RALLY.MOV'

# A theme without an installed themes program goes to the CD's themes program as its argument.
open_page 13
click_row 2
click_label install
wait_trace "the theme" 'Desktop Themes.exe' 'args="E:\Themes\Rally\Rally Fever.Theme"'
click_row 1
click_label run
wait_trace "the themes program" 'Desktop Themes.exe' $'args=\tcwd=E:\\Themes\\Desktop Themes'

# An update of method 0 runs from the CD.
open_page 3
click_row 1
click_label install
wait_trace "the update" 'RALLY11.EXE' 'cwd=E:\Updates\RALLY'
screenshot launch_end "$X" "$Y"

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
