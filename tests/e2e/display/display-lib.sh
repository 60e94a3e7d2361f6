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

geometry_of() { # window: prints x,y,width,height
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X,$Y,$WIDTH,$HEIGHT"
}

# Ends the menu through its Exit label; what it saved is then in $written. (Not in a subshell: the
# exit code can only be read by the shell that started the program.)
exit_and_read_settings() {
  xdotool mousemove --window "$window" 603 460 click 1
  expect_exit "$program" "the Exit label did not end the program"
  written=$(tr -d '\r' <"$WINEPREFIX/drive_c/windows/zarvo.ini")
}
