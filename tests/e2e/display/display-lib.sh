# The first start up to the full-screen question, shared by the display tests: English chosen in
# the language question with the mouse, then the question answered Yes.
first_start_to_full_screen() {
  start_menu
  wait_for_window "Settings" >/dev/null || fail "the language question did not appear"
  window=$(main_window "$SAMPLE_TITLE") || fail "no main window"
  # The box sits at (240, 79) in the window; its "English" label at (27, 85) and "O.K" at (193, 156).
  xdotool mousemove --window "$window" $((240 + 35)) $((79 + 90)) click 1
  xdotool mousemove --window "$window" $((240 + 205)) $((79 + 163)) click 1
  wait_for_text 'fullscreen mode' >/dev/null || fail "no full-screen question"
  press_key "$SAMPLE_TITLE" Return
}

# Waits until a window with the issue's title shows a text matching the pattern; prints it all.
wait_for_text() { # pattern
  local out _
  for _ in $(seq 50); do
    out=$(wine "$PROBE" "$SAMPLE_TITLE" 2>/dev/null | tr -d '\r') || true
    if grep -q "$1" <<<"$out"; then echo "$out"; return 0; fi
    sleep 0.2
  done
  return 1
}

# The recommendation of the CD's DirectX ends the first start's questions.
answer_directx() {
  wait_for_text 'newer version of DirectX' >/dev/null || fail "no DirectX recommendation"
  press_key "$SAMPLE_TITLE" Return
}

# The place on the screen: xwininfo's absolute corner holds inside a virtual desktop too, where
# xdotool counts the desktop window's offset twice.
geometry_of() { # window: prints x,y,width,height
  xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {x = $2 + 0} /Absolute upper-left Y/ {y = $2 + 0}
    /^ *Width/ {w = $2 + 0} /^ *Height/ {h = $2 + 0} END {print x "," y "," w "," h}'
}

# Ends the menu through its Exit label; what it saved is then in $written. (Not in a subshell: the
# exit code can only be read by the shell that started the program.)
exit_and_read_settings() {
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program"
  written=$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")
}

# Every program of the prefix runs inside one Wine virtual desktop of this size, where a program's
# display-mode change really resizes the screen (a bare Xvfb screen refuses other sizes). The
# desktop is made when the prefix's server starts, so the server is restarted.
use_virtual_desktop() { # width x height
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d "$1" /f >/dev/null 2>&1
  wineserver -k || true
  wineserver -w
}

# The screen's size as another program sees it, and as the desktop's X window has it; fails
# unless both are the expected size.
expect_screen() { # WxH when
  local seen desktop
  seen=$(wine "$PROBE" --screen | tr -d '\r')
  [ "$seen" = "screen: $1" ] || fail "$2: the screen is ${seen#screen: } instead of $1"
  desktop=$(xdotool search --name '^Default - Wine desktop$' | head -n1) || fail "$2: no desktop window"
  eval "$(xdotool getwindowgeometry --shell "$desktop")"
  [ "${WIDTH}x$HEIGHT" = "$1" ] || fail "$2: the desktop window is ${WIDTH}x$HEIGHT instead of $1"
}

# Waits up to 10 s for the screen to reach the size, then checks it as expect_screen does. Under a
# loaded parallel run a display switch came up to 1.1 s after its keys (60 runs of full_screen.sh,
# 20 side by side): a fixed wait of 0.8 s then failed 2 of them with the switch still on its way.
await_screen() { # WxH when
  local _ desktop
  for _ in $(seq 50); do
    if [ "$(wine "$PROBE" --screen | tr -d '\r')" = "screen: $1" ]; then
      # No desktop window yet is one more round of the wait; expect_screen judges at the end.
      if desktop=$(xdotool search --name '^Default - Wine desktop$' | head -n1) && [ -n "$desktop" ]; then
        eval "$(xdotool getwindowgeometry --shell "$desktop")"
        [ "${WIDTH}x$HEIGHT" = "$1" ] && break
      fi
    fi
    sleep 0.2
  done
  expect_screen "$1" "$2"
}
