# Driving the running menu from outside, as a reader would (sourced by the demo, scripts/play
# and the README pictures; needs xdotool, the kit's window_probe.exe and a display, which
# save_first_page makes itself).
PROBE_EXE="$BUILD/i686/tests/e2e/probe/window_probe.exe"

# The X window of the menu and its title: the application's own window has the title too, but no
# size. Sets MENU_WINDOW, MENU_TITLE (as it reads now) and the place X, Y, WIDTH, HEIGHT; false when none shows up.
find_menu_window() { # [tries of 0.1 s]
  local w _
  for _ in $(seq "${1:-100}"); do
    for w in $(xdotool search --onlyvisible --name '^Zarvo' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -ge 640 ]; then
        MENU_WINDOW=$w
        MENU_TITLE=$(xdotool getwindowname "$w")
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Keys go to the window under the pointer: point into the topmost window of that title, press.
press_in() { # title key
  local w
  w=$(xdotool search --onlyvisible --name "^$1\$" | tail -n1) || return 1
  xdotool mousemove --window "$w" 5 5 key "$2"
}

# Answers the first start's questions the way a reader of the edition would: the language the
# box proposes (the edition's), the window rather than full screen, OK to the DirectX advice.
# Returns once the menu has asked nothing for a second.
answer_first_start() {
  local quiet=0 seen _
  for _ in $(seq 150); do
    # The title names the issue only once the catalogue is read; the questions carry that title.
    MENU_TITLE=$(xdotool getwindowname "$MENU_WINDOW" 2>/dev/null) || return 1
    if wine "$PROBE_EXE" Settings >/dev/null 2>&1; then
      press_in Settings Return; quiet=0
    elif seen=$(wine "$PROBE_EXE" "$MENU_TITLE" 2>/dev/null | tr -d '\r') &&
         grep -q '^text: &No$' <<<"$seen"; then
      press_in "$MENU_TITLE" n; quiet=0
    elif grep -q '^text: OK$' <<<"$seen"; then
      press_in "$MENU_TITLE" Return; quiet=0
    else
      quiet=$((quiet + 1))
      [ "$quiet" -ge 5 ] && return 0
    fi
    sleep 0.2
  done
  return 1
}

# Clicks entry k (from 1) of the section menu on the right.
open_menu_entry() { # k
  xdotool mousemove --window "$MENU_WINDOW" 630 $((81 + 21 * ($1 - 1) + 10)) click 1
}

# The menu's 640x480 client area as the reader sees it.
save_menu_picture() { # file
  eval "$(xdotool getwindowgeometry --shell "$MENU_WINDOW")"
  import -silent -window root -crop "640x480+${X}+${Y}" +repage "$1"
}

# Wine's desktop made ready before the menu, which would otherwise race it at its first window.
start_menu_desktop() {
  wine "$PROBE_EXE" --desktop </dev/null >/dev/null 2>&1 || { log "Wine cannot make windows on this display"; return 1; }
}

# Without a display: the menu started on a private one (`wine PROGRAM ARGUMENTS...`), the first
# start's questions answered as a reader would, the first page saved to PICTURE and the menu
# ended through its Exit label, as a reader ends it, so that it saves its settings. False when no
# menu window appeared.
save_first_page() { # picture program [arguments...]
  local picture=$1 program _
  shift
  trap stop_wine_and_display EXIT
  start_display 1024x768x24
  start_wineserver
  start_menu_desktop || return 1
  wine "$@" &
  program=$!
  if ! find_menu_window; then
    log "no menu window appeared"
    kill "$program" 2>/dev/null || true
    return 1
  fi
  answer_first_start || log "the menu kept asking questions; saving what it shows"
  # The DirectX advice of a first start leaves the Drivers page open: go to the first page, as a
  # reader would, and let its pictures settle.
  open_menu_entry 1
  sleep 1
  mkdir -p "$(dirname "$picture")"
  save_menu_picture "$picture"
  xdotool mousemove --window "$MENU_WINDOW" 603 460 click 1
  for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill "$program" 2>/dev/null || true
}
