# Steps shared by the launching scripts: rows, action labels and menu pages clicked as a user
# does, the kit program's trace, and the small windows (questions, messages) of the menu.
# Needs e2e-lib.sh first; MENU_PROBE names the menu probe.
ROW_TOPS=(0 68 86 103 121 139 157 174 192 210 227 245 263 281 298 316)
# Every kit program the menu starts appends its start and end to this file.
TRACE="$E2E_DIR/trace.txt"
export ZARVO_KIT_TRACE="Z:${TRACE//\//\\}"

click_row() { xdotool mousemove --window "$window" 40 $((ROW_TOPS[$1] + 6)) click 1; sleep 0.7; }

click_label() { # run|readme|install|uninstall
  local top
  case $1 in run) top=265 ;; readme) top=281 ;; install) top=296 ;; uninstall) top=312 ;; esac
  xdotool mousemove --window "$window" 262 $((top + 6)) click 1
}

# Clicks the menu button that opens page, wherever the menu of this CD puts it.
open_page() { # page [display language]
  local pages k=0 p found=
  pages=$(wine "$MENU_PROBE" 'E:\ZARVO\ZARVO95.INI' "${2:-1}" | tr -d '\r')
  for p in $pages; do
    k=$((k + 1))
    if [ "$p" = "$1" ]; then found=$k; break; fi
  done
  [ -n "$found" ] || fail "the menu has no entry for page $1 ($pages)"
  [ "$found" -le 11 ] || fail "page $1 is entry $found, past the last button"
  xdotool mousemove --window "$window" 630 $((81 + 21 * (found - 1) + 10)) click 1
  sleep 0.8
}

# Waits up to 10 s for a file that an installer writes.
wait_for_file() { # path what
  local _
  for _ in $(seq 100); do [ -f "$1" ] && return 0; sleep 0.1; done
  fail "$2"
}

# Waits until a line of the trace holds every given text.
wait_trace() { # what text...
  local what=$1 _ line
  shift
  for _ in $(seq 100); do
    [ -f "$TRACE" ] || { sleep 0.1; continue; }
    while IFS= read -r line; do
      local all=1 text
      for text in "$@"; do [[ $line == *"$text"* ]] || all=; done
      [ -n "$all" ] && return 0
    done <"$TRACE"
    sleep 0.1
  done
  fail "$what: no trace line with $*"
}

# The X window of a question or message of the menu: same title, smaller than the menu.
small_window() { # title
  local w _
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -gt 0 ] && [ "$WIDTH" -lt "$(scaled 640)" ]; then echo "$w"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}

# A screenshot of the whole screen, where a centred question may stand beside the menu.
screen_shot() { # name
  import -silent -window root "$SHOTS/$1.png"
  echo "screenshot: $SHOTS/$1.png"
}

# Fingerprint of a region of the menu window, to see a label appear.
region_sum() { # x y w h
  import -silent -window root -crop "$(scaled "$3")x$(scaled "$4")+$((X + $(scaled "$1")))+$((Y + $(scaled "$2")))" \
    +repage png:- | convert - -format '%#' info:
}

# Confirms the destination dialog's proposal with Enter and the question after it with Yes.
# Its caption asks where to install or where the game is: it is found by being the one dialog.
# Needs display-lib.sh (wait_for_text).
accept_destination() { # screenshot name
  local dialog= w _ X Y WIDTH HEIGHT SCREEN
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w")" != "$SAMPLE_TITLE" ] || continue
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -gt "$(scaled 100)" ] && [ "$WIDTH" -lt "$(scaled 640)" ]; then dialog=$w; break 2; fi
    done
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no destination dialog"
  log "destination dialog: $(xdotool getwindowname "$dialog")"
  xdotool mousemove --window "$dialog" 10 190
  sleep 0.5
  screen_shot "$1"
  xdotool key Return
  wait_for_text 'Would you like' >/dev/null || fail "no question about the proposed folder"
  press_key "$SAMPLE_TITLE" Return
}

# A returning English reader's menu with the first shareware item selected (Disk Explorer, whose
# readme is a text file).
open_first_shareware() {
  returning_reader 0
  start_menu
  await_menu
  xdotool mousemove --window "$window" 300 20
  sleep 1
  open_page 2 0
  click_row 1
}
