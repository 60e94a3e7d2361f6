#!/usr/bin/env bash
# Where DirectDraw can't set 640x480 (a 1024x768 screen at 24 bits), Yes to the full-screen
# question brings the error message; the menu stays windowed in the middle and saves FullScreen=0.
export E2E_SCREEN=1024x768x24
source "$(dirname "$0")/../e2e-lib.sh"
source "$(dirname "$0")/display-lib.sh"
first_start_to_full_screen
seen=$(wait_for_text 'DirectX Init Failed') || fail "no error message"
grep -qx 'text: DirectX Init Failed - fullscreen mode not available!' <<<"$seen" || fail "wrong message: $seen"
screenshot full_screen_refused 192 144
press_key "$SAMPLE_TITLE" Return
answer_directx
sleep 0.5
[ "$(geometry_of "$window")" = "192,144,640,480" ] || fail "the window moved: $(geometry_of "$window")"
grep -q 'dimensions: *1024x768 pixels' <<<"$(xdpyinfo)" || fail "the screen changed"
screenshot full_screen_refused_menu 192 144
exit_and_read_settings
grep -qx 'FullScreen=0' <<<"$written" || fail "FullScreen=0 was not saved: $written"
