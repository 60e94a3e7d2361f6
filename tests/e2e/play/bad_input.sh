#!/usr/bin/env bash
# What scripts/play refuses, each with its message and exit code, before any Wine prefix is
# made: no such path, a folder or image without the catalogue, files that are no ISO 9660 image,
# an image cut short, a .bin/.cue missing one half, and a disk that fills up while unpacking.
# After each, the cache holds no unpacked image, whole or half.
set -euo pipefail
: "${WINEPREFIX:?run through scripts/with-wine}"
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
BUILD=$(dirname "$WINEPREFIX")
SAMPLE=$(readlink -f "$WINEPREFIX/dosdevices/e:")
ZARVO=$1
mkdir -p "$BUILD/e2e-tmp"
DIR=$(mktemp -d "$BUILD/e2e-tmp/zarvo-play.XXXXXX")
SMALL="$DIR/small"
cleanup() {
  mountpoint -q "$SMALL" && umount "$SMALL"
  chmod -R u+w "$DIR"
  rm -rf "$DIR"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache"

mkdir -p "$DIR/empty" "$DIR/not-a-cd/ZARVO"
echo "[Main]" >"$DIR/not-a-cd/ZARVO/OTHER.INI"
xorriso -as mkisofs -quiet -J -V NOTZARVO -o "$DIR/not-a-cd.iso" "$DIR/not-a-cd" 2>/dev/null
xorriso -as mkisofs -quiet --norock -J -V ZARVO0700 -m '.windows-*' -o "$DIR/sample.iso" "$SAMPLE" 2>/dev/null
head -c $(($(stat -c %s "$DIR/sample.iso") / 2)) "$DIR/sample.iso" >"$DIR/cut.iso"
head -c 100000 /dev/urandom >"$DIR/noise.iso"
: >"$DIR/empty.iso"
(cd "$SAMPLE" && bsdtar -cf "$DIR/tar.iso" ZARVO)
printf 'FILE "GONE.BIN" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n' >"$DIR/gone.cue"
cp "$DIR/sample.iso" "$DIR/LONELY.BIN"

# path | exit code | what the message says
CASES=(
  "$DIR/missing.iso|2|no such file or folder"
  "$DIR/empty|3|is not a Zarvo CD: it has no catalogue ZARVO\\\\ZARVO95.INI"
  "$DIR/not-a-cd|3|is not a Zarvo CD"
  "$DIR/not-a-cd.iso|3|is not a Zarvo CD"
  "$DIR/noise.iso|4|is not an ISO 9660 image"
  "$DIR/empty.iso|4|is not an ISO 9660 image"
  "$DIR/tar.iso|4|is not an ISO 9660 image"
  "$DIR/cut.iso|4|cut.iso cannot be read"
  "$DIR/gone.cue|2|names GONE.BIN, which is not beside it"
  "$DIR/LONELY.BIN|4|has no .cue sheet beside it"
)
for case in "${CASES[@]}"; do
  IFS='|' read -r path code message <<<"$case"
  status=0
  out=$(ZARVO_EXE=$ZARVO "$ROOT/scripts/play" "$path" 2>&1) || status=$?
  [ "$status" = "$code" ] || fail "$path: exit code $status instead of $code: $out"
  grep -q "$message" <<<"$out" || fail "$path: no \"$message\" in: $out"
  # A refused path may never have made the cache folder; one that exists must be listed whole.
  left=
  if [ -d "$XDG_CACHE_HOME" ]; then left=$(find "$XDG_CACHE_HOME" -mindepth 3); fi
  [ -z "$left" ] || fail "$path left in the cache: $left"
  echo "ok: $path: $status: $out"
done

# A disk of 1 MB for the cache: the sample CD does not fit.
mkdir -p "$SMALL"
mount -t tmpfs -o size=1m tmpfs "$SMALL" 2>/dev/null || { echo "SKIP: no tmpfs can be mounted here"; exit 77; }
status=0
out=$(XDG_CACHE_HOME=$SMALL ZARVO_EXE=$ZARVO "$ROOT/scripts/play" "$DIR/sample.iso" 2>&1) || status=$?
[ "$status" = 5 ] || fail "a full disk: exit code $status instead of 5: $out"
grep -q "is full: .*sample.iso did not fit" <<<"$out" || fail "a full disk: no message: $out"
left=$(find "$SMALL/zarvo/images" -mindepth 1)
[ -z "$left" ] || fail "a full disk left in the cache: $left"
echo "ok: a full disk: $status: $out"
[ ! -e "$XDG_DATA_HOME/zarvo/prefix" ] || fail "a prefix was made for a CD that was refused"
