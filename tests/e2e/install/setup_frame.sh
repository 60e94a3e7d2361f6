#!/usr/bin/env bash
# The cursor frame around a setup program's install, on the Czech menu: Bolt & Nut Racing's
# Install label is clicked and the pointer rests on it while its setup program runs and the menu
# finds the demo installed, which takes the label away. Once the pointer has gone to the
# background, the action labels' area shows exactly what a later start of the menu shows for the
# installed demo: no pixel of the frame is left where the label's edge was.
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/../launch/launch-lib.sh"
source "$(dirname "$0")/../uninstall/uninstall-lib.sh"

# The action labels (Run, Readme, Install, Uninstall) and their frames' places.
labels_shot() { # png
  import -silent -window root -crop "$(scaled 150)x$(scaled 64)+$((X + $(scaled 240)))+$((Y + $(scaled 262)))" \
    +repage "$1"
}
# Bolt & Nut Racing, row 2, selected with the pointer on the background afterwards.
select_demo() {
  start_menu
  await_menu
  xdotool mousemove --window "$window" 300 20
  sleep 1
  click_row 2
  xdotool mousemove --window "$window" 300 20
  sleep 0.5
}

returning_reader 1
select_demo
click_label install
wait_for_file "$DRIVE_C/Games/BOLTNUT/UNINST.LOG" "its setup program did not run"
# The menu's poll finds the demo installed within a few seconds and records it; the pointer stays
# on the label meanwhile. (The catalogue doubles the "&" of its names.)
for _ in $(seq 100); do settings_have "Bolt && Nut Racing=" && break; sleep 0.1; done
settings_have "Bolt && Nut Racing=" || fail "the menu did not find the demo installed: $(tr -d "\r" <"$SETTINGS")"
sleep 1
xdotool mousemove --window "$window" 300 20
sleep 0.8
screenshot install_setup_frame_after "$X" "$Y"
labels_shot "$E2E_DIR/after.png"
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the menu"

# The same demo on a fresh start of the menu: nothing was ever framed there.
select_demo
screenshot install_setup_frame_fresh "$X" "$Y"
labels_shot "$E2E_DIR/fresh.png"
xdotool mousemove --window "$window" 603 460 click 1
expect_exit "$program" "the Exit label did not end the menu the second time"
stale=$(differing_pixels "$E2E_DIR/fresh.png" "$E2E_DIR/after.png" 10% "$SHOTS/install_setup_frame_difference.png")
[ "$stale" = 0 ] || fail "$stale pixels of the action labels' area differ from a fresh start (see $SHOTS/install_setup_frame_difference.png)"
