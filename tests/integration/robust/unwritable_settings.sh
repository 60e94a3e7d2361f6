#!/usr/bin/env bash
# Settings files that cannot be written, even by root (who writes read-only files at will): one
# on a file system mounted read-only, one on a full one. Mounts both (needs root), runs the test
# that uses them, unmounts. Usage: unwritable_settings.sh <robust_tests.exe>
set -euo pipefail
: "${WINEPREFIX:?run through scripts/with-wine}"
[ "$(id -u)" = 0 ] || { echo "FAIL: mounting the test file systems needs root" >&2; exit 1; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-unwritable.XXXXXX")
cleanup() {
  umount "$dir/readonly" 2>/dev/null || true
  umount "$dir/full" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir "$dir/readonly" "$dir/full"
# A settings file whose every change needs one more page than it has: a full disk cannot take it.
settings() {
  printf '[Main]\r\nFullScreenQuestion=1\r\nDraggable=0\r\n[CD0500]\r\nOld=C:\\OLD\r\n'
  head -c 3990 /dev/zero | tr '\0' 'x' | sed 's/^/[Padding]\r\nKeep=/'
  printf '\r\n'
}
mount -t tmpfs -o size=64k tmpfs "$dir/readonly"
settings >"$dir/readonly/zarvo.ini"
mount -o remount,ro "$dir/readonly"
mount -t tmpfs -o size=64k tmpfs "$dir/full"
settings >"$dir/full/zarvo.ini"
dd if=/dev/zero of="$dir/full/filler" bs=4k 2>/dev/null || true
windows_path() { echo "Z:$1" | tr / '\\'; }
export ZARVO_UNWRITABLE_SETTINGS="$(windows_path "$dir/readonly/zarvo.ini");$(windows_path "$dir/full/zarvo.ini")"
# A filter that matched no test would pass having checked nothing: the test must have run and passed.
TEST=SettingsFileTest.UnwritableFileIsToldOnceAndKeepsItsContent
wine "$1" --gtest_filter="$TEST" | tee "$dir/output"
tr -d '\r' <"$dir/output" | grep -qF "[       OK ] $TEST (" ||
  { echo "FAIL: $TEST did not run" >&2; exit 1; }
