#!/usr/bin/env bash
# A demo unpacked onto a drive too small for it: the write error is shown, the unpacked part is
# offered for deletion, and no install is recorded. Drive S: of this prefix copy is a 4 MB tmpfs
# that Wine takes for a hard disk.
source "$(dirname "$0")/install-lib.sh"
SMALL="$E2E_DIR/small"
mkdir -p "$SMALL"
# Like the other tests of unwritable disks, it needs root: without the mount it fails, never skips.
mount -t tmpfs -o size=4m tmpfs "$SMALL" || fail "no 4 MB tmpfs could be mounted (the test needs root)"
trap 'umount "$SMALL"; e2e_cleanup' EXIT
ln -sfn "$SMALL" "$WINEPREFIX/dosdevices/s:"
wine reg add 'HKLM\Software\Wine\Drives' /v s: /t REG_SZ /d hd /f /reg:64 >/dev/null 2>&1
wineserver -w
large_rally 30 300
open_menu
# Tab to the drive box, where the letter s picks drive S:.
install_rally_into 'S:\\RALLY' Tab Tab s
wait_for_text 'Write error' >/dev/null || fail "no write error was shown"
shot write_error
key Return
wait_for_text 'Would you like to delete all files in S:\\RALLY ?' >/dev/null || fail "no delete question"
key Return
gone "$UNPACK_TITLE" || fail "the unpacking window stayed"
sleep 1
[ ! -e "$SMALL/RALLY" ] || fail "S:\\RALLY is left"
[ -z "$(recorded_folder "$RALLY_NAME")" ] || fail "an install was recorded"
quit_menu
