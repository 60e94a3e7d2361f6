#!/usr/bin/env bash
# The sample CD as a reader's ISO image with Joliet names, through scripts/play: first without a
# display (the first start answered, the first page saved to the picture it names), then on the
# test's display, where the RALLY demo is installed with real clicks and keys, then once more:
# the image is not unpacked again, and the menu still has RALLY installed. --clean frees the cache.
source "$(dirname "$0")/play-lib.sh"
source "$ROOT/tests/e2e/golden-lib.sh"
ISO="$E2E_DIR/Zarvo CD 07-2000.iso"
write_iso "$ISO"

out=$(DISPLAY='' play "$ISO" 2>&1) || fail "scripts/play without a display failed: $out"
picture=$(sed -n 's/^No display: the menu.s first page is saved in //p' <<<"$out")
[ -n "$picture" ] || fail "no picture named: $out"
# The Czech edition's first page, as the golden of the sample CD in its own drive shows it.
cp "$picture" "$SHOTS/play_image_first_page.png"
match_golden "$SHOTS/play_image_first_page.png" czech_page1
[ "$(find "$IMAGES" -mindepth 1 -maxdepth 1 | wc -l)" = 1 ] || fail "not one unpacked image: $(ls -a "$IMAGES")"
unpacked=$(find "$IMAGES" -mindepth 1 -maxdepth 1)
grep -q '^Language3=' "$SETTINGS" || fail "the first start's language was not kept: $(cat "$SETTINGS")"

# The reader turns the menu to English (the install steps read its English texts).
sed -i 's/^Language3=.*\r$/Language3=0\r/' "$SETTINGS"
start_play "$ISO"
await_play_menu
install_rally_into 'C:\\RALLY'
wait_for_record "$RALLY_NAME" 'C:\RALLY' || fail "no record of C:\\RALLY: $(tr -d '\r' <"$SETTINGS")"
gone "$UNPACK_TITLE" || fail "the unpacking window stayed"
diff -r "$(expected_rally)" "$READER_PREFIX/drive_c/RALLY" || fail "C:\\RALLY differs from the archive"
shot installed
quit_menu

# Again: the same unpacked folder, and the demo installed (its Uninstall label asks about C:\RALLY).
start_play "$ISO"
await_play_menu
[ "$(find "$IMAGES" -mindepth 1 -maxdepth 1)" = "$unpacked" ] || fail "the image was unpacked again: $(ls -a "$IMAGES")"
grep -q 'unpacking' "$PLAY_LOG" && fail "the second run unpacked: $(cat "$PLAY_LOG")"
xdotool mousemove --window "$window" 270 319 click 1
wait_for_text 'delete all files in C:\\RALLY' >/dev/null || fail "RALLY is not installed in the second run"
shot uninstall_question
press_key "$SAMPLE_TITLE" n
sleep 1
[ -f "$READER_PREFIX/drive_c/RALLY/RALLY.EXE" ] || fail "C:\\RALLY went although the reader said No"
quit_menu

out=$(play --clean) || fail "--clean failed: $out"
[ ! -e "$IMAGES" ] || fail "--clean left $(ls -a "$IMAGES")"
echo "ok: $out"
