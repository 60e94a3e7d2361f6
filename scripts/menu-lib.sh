# Driving the running menu from outside, as a reader would (sourced by the demo and the README
# pictures; needs a display, xdotool and the kit's window_probe.exe).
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
