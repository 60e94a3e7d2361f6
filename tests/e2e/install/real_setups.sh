#!/usr/bin/env bash
# The sample CD's real setup programs (NSIS, tools/kit/nsis), each installed, detected, run and
# uninstalled from the Demos page with real clicks and keys:
# - "Žabí skok" installs below Program Files under a name with blanks and Czech letters; its
#   uninstaller runs from a copy of itself in the temporary folder, and its first process ends at once;
# - "Harbour Pilot" is a bootstrap: the setup on the CD starts the real one from the temporary
#   folder and ends; that one offers to start the game as it ends, and the user says Yes.
# While a setup program runs the menu shows the hourglass; once the last process of the install or
# uninstall has ended, the panel is right at once (Run and Uninstall, or Install again), while the
# game the setup started runs on. Afterwards nothing of either is left on the disk or in the registry.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../display/display-lib.sh"
EXE=$1
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/../uninstall/uninstall-lib.sh"
source "$(dirname "$0")/cursor-lib.sh"

CD="$E2E_DIR/cd"
use_cd_variant czech-waited-setups "$CD" "$EXE"
# The games (kit programs) run this long: long enough to see the menu done while one still runs.
export ZARVO_KIT_RUN_MS=6000

# The X window whose title starts with the setup program's own (its pages add theirs: "Zabi skok
# Setup: Installation Folder"); of several (a page and its question), the narrowest.
setup_window() { # title
  local w best= narrowest=100000 _ X Y WIDTH HEIGHT SCREEN
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name "^$1" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -gt 1 ] && [ "$WIDTH" -lt "$narrowest" ]; then best=$w; narrowest=$WIDTH; fi
    done
    [ -n "$best" ] && { echo "$best"; return 0; }
    sleep 0.1
  done
  return 1
}
answer_setup() { # title key
  local w
  w=$(setup_window "$1") || { screen_shot real_setups_no_window >/dev/null; fail "no window \"$1\""; }
  xdotool mousemove --window "$w" 30 30 key "$2"
}
# Waits up to 10 s for a question of the setup program: a window of its title narrower than its pages.
question_up() { # title
  local w _ X Y WIDTH HEIGHT SCREEN
  for _ in $(seq 100); do
    w=$(setup_window "$1") && eval "$(xdotool getwindowgeometry --shell "$w")" && [ "$WIDTH" -lt 400 ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits up to 10 s until no window's title starts so.
setup_closed() { # title
  local _
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
uninstall_label() { region_sum 250 312 100 16; }
# Waits up to 2 s for the Uninstall label's place to show (or not to show) the label.
panel_within_2s() { # shown|empty
  local _
  for _ in $(seq 20); do
    if [ "$1" = shown ]; then [ "$(uninstall_label)" != "$no_uninstall" ] && return 0
    else [ "$(uninstall_label)" = "$no_uninstall" ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# The settings file is in the system's ANSI code page (1252 in the test prefix).
recorded() { iconv -f cp1252 -t utf-8 "$SETTINGS" | tr -d '\r' | grep -q "^$1="; }
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
# The menu's cursor while nothing runs and during a setup: the pointer stays on the menu where no
# setup window reaches (they open in the middle of the screen).
look_away() { xdotool mousemove --window "$window" 30 30; }

returning_reader 0
start_menu
await_menu
look_away
sleep 1
click_row 1
no_uninstall=$(uninstall_label)
idle_cursor=$(cursor)

# demo | row | setup window | uninstaller window | its game | its folder | its registry keys
DEMOS=(
  "Žabí skok|20|Zabi skok Setup|Zabi skok Uninstall|ZABA.EXE|$DRIVE_C/Program Files (x86)/Kvák Studio|HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Žabí skok"
  "Harbour Pilot|21|Harbour Pilot Setup|Harbour Pilot Uninstall|HARBOUR.EXE|$DRIVE_C/Games/Harbour Pilot|HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Harbour Pilot;HKLM\\Software\\Tidewater"
)
for demo in "${DEMOS[@]}"; do
  IFS='|' read -r name row setup uninstaller game folder keys <<<"$demo"
  short=${game%.EXE}
  click_row 15
  xdotool mousemove --window "$window" 300 20 key --delay 300 $(printf 'Down %.0s' $(seq $((row - 15))))
  sleep 0.8
  [ "$(uninstall_label)" = "$no_uninstall" ] || fail "$name: offered for uninstall before its install"
  screenshot "real_setups_${short}_before" "$X" "$Y" >/dev/null

  click_label install
  setup_window "$setup" >/dev/null || { wine "$PROBE" --list | tr -d "\r" >&2; screen_shot "real_setups_${short}_no_setup" >/dev/null; fail "$name: its setup window did not open"; }
  look_away
  hourglass=$(other_cursor "$idle_cursor") || fail "$name: no hourglass while its setup program runs"
  log "$name: cursor $idle_cursor, while its setup runs $hourglass"
  screen_shot "real_setups_${short}_setup" >/dev/null
  answer_setup "$setup" Return  # Install, in the folder it proposes
  if [ "$short" = HARBOUR ]; then
    # The question at its end: start the game now? Yes.
    question_up "$setup" || fail "$name: its setup did not ask whether to start the game"
    look_away
    [ "$(cursor)" = "$hourglass" ] || fail "$name: the hourglass went while its setup still asked"
    screen_shot "real_setups_${short}_run_now" >/dev/null
    answer_setup "$setup" Return
    wait_trace "$name: the game its setup started" 'started=' "\\$game"
  fi
  setup_closed "$setup" || fail "$name: its setup window stayed"
  xdotool mousemove --window "$window" 262 302
  panel_within_2s shown || { screenshot "real_setups_${short}_not_installed" "$X" "$Y" >/dev/null; fail "$name: the panel does not offer Uninstall after its install"; }
  screenshot "real_setups_${short}_installed" "$X" "$Y" >/dev/null
  [ "$(cursor)" = "$idle_cursor" ] || fail "$name: the hourglass stayed after its install"
  if [ "$short" = HARBOUR ]; then
    ! grep -qa "^ended.*\\\\$game" "$TRACE" || fail "$name: the menu waited for the game its setup started"
    wait_trace "$name: the end of the game its setup started" 'ended' "\\$game"
  fi
  [ -n "$(find "$folder" -name "$game")" ] || fail "$name: no $game in $folder"
  recorded "$name" || fail "$name: not recorded in the settings file"

  click_label run
  wait_trace "$name: its game run from the panel" 'started=' "\\$game" 'cwd=C:\'
  sleep 0.5
  for _ in $(seq 100); do [ "$(grep -ac "^ended.*\\\\$game" "$TRACE")" -ge "$([ "$short" = HARBOUR ] && echo 2 || echo 1)" ] && break; sleep 0.1; done

  click_label uninstall
  setup_window "$uninstaller" >/dev/null || fail "$name: its uninstaller's window did not open"
  look_away
  [ "$(other_cursor "$idle_cursor")" = "$hourglass" ] || fail "$name: no hourglass while its uninstaller runs"
  answer_setup "$uninstaller" Return  # Uninstall
  setup_closed "$uninstaller" || fail "$name: its uninstaller's window stayed"
  xdotool mousemove --window "$window" 262 302
  panel_within_2s empty || { screenshot "real_setups_${short}_not_uninstalled" "$X" "$Y" >/dev/null; fail "$name: the panel still offers Uninstall"; }
  screenshot "real_setups_${short}_uninstalled" "$X" "$Y" >/dev/null
  sleep 1
  ! wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r' | grep -q '^text: .' || fail "$name: a question came after its uninstall"
  [ ! -e "$folder" ] || fail "$name: $folder is still there: $(find "$folder")"
  IFS=';' read -ra left <<<"$keys"
  for key in "${left[@]}"; do ! key_exists "$key" || fail "$name: $key is still there"; done
  log "$name: installed, run and uninstalled"
done

xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program"
# A new start detects both again: no record of either is left.
start_menu
await_menu
sleep 2
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the program after the new start"
for demo in "${DEMOS[@]}"; do
  ! recorded "${demo%%|*}" || fail "${demo%%|*} is still recorded: $(tr -d '\r' <"$SETTINGS")"
done
