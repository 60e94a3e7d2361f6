#!/usr/bin/env bash
# The arguments scripts/play starts ZARVO.EXE with, read from the CD's AUTORUN.INF as Windows
# reads it: the open= line of [autorun], names and keys in any case, CRLF lines; "A" when the
# file, the section or the line is missing, or when the line starts another program.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
source "$ROOT/scripts/lib.sh"
source "$ROOT/scripts/cd-drive.sh"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# file name | its lines, separated by ; | the arguments expected
CASES=(
  "AUTORUN.INF|[autorun];open=ZARVO.EXE A;icon=ZARVO.EXE|A"
  "autorun.inf|[AutoRun];OPEN = zarvo.exe A T|A T"
  "Autorun.Inf|[autorun];open=\\ZARVO.EXE A|A"
  "AUTORUN.INF|[autorun];open=ZARVO.EXE|"
  "AUTORUN.INF|[other];open=ZARVO.EXE T;[autorun];icon=x|A"
  "AUTORUN.INF|[autorun];open=SETUP.EXE /s|A"
  "AUTORUN.INF|[autorun];open=ZARVO\\ZARVO.EXE T|A"
  "README.TXT|open=ZARVO.EXE T|A"
)
for case in "${CASES[@]}"; do
  IFS='|' read -r name lines expected <<<"$case"
  rm -rf "$DIR/cd"; mkdir "$DIR/cd"
  tr ';' '\n' <<<"$lines" | sed 's/$/\r/' >"$DIR/cd/$name"
  autorun_arguments "$DIR/cd" 2>/dev/null
  [ "${START_ARGS[*]}" = "$expected" ] || fail "$name \"$lines\": \"${START_ARGS[*]}\" instead of \"$expected\""
done
echo "ok: ${#CASES[@]} AUTORUN.INF files"
