#!/usr/bin/env bash
# The search for an installed game over the drives C: to K: of a prefix copy: fixed drives D:,
# G: and H: and a CD-ROM drive F:. The CD-ROM drive is passed over even though it holds the
# file, and the search stops at the first drive that gave a folder. (It walks all of C: first.)
source "$(dirname "$0")/../../e2e/e2e-lib.sh"
SEARCH=$3
for drive in d f g h; do mkdir -p "$E2E_DIR/drive-$drive"; ln -sfn "$E2E_DIR/drive-$drive" "$WINEPREFIX/dosdevices/$drive:"; done
wine reg add 'HKLM\Software\Wine\Drives' /v f: /t REG_SZ /d cdrom /f /reg:64 >/dev/null 2>&1
wine reg add 'HKLM\Software\Wine\Drives' /v d: /t REG_SZ /d hd /f /reg:64 >/dev/null 2>&1
wine reg add 'HKLM\Software\Wine\Drives' /v g: /t REG_SZ /d hd /f /reg:64 >/dev/null 2>&1
wine reg add 'HKLM\Software\Wine\Drives' /v h: /t REG_SZ /d hd /f /reg:64 >/dev/null 2>&1
wineserver -k || true
wineserver -w
mkdir -p "$E2E_DIR/settings"
SETTINGS="$(winepath -w "$E2E_DIR/settings")\\"
TANKS=TANKSXYZ.EXE  # a name nothing else on C: has
put() { mkdir -p "$(dirname "$1")"; printf '%s' "$2" >"$1"; }

search() { # expected-folder what
  local out
  rm -f "$E2E_DIR/settings/zarvo.ini"
  out=$(wine "$SEARCH" "$SETTINGS" "$TANKS,7,C:\\Nowhere" | tr -d '\r')
  log "$2: $out"
  grep -qxF "found=$1" <<<"$out" || fail "$2: expected $1"
  grep -qxF "recorded=$1" <<<"$out" || fail "$2: the record does not hold $1"
}

# The CD-ROM drive F: holds the file, D: one of another size, G: and H: the right one. Drive
# letters are searched as c: to k:, in that order.
put "$E2E_DIR/drive-f/Games/$TANKS" 1234567
put "$E2E_DIR/drive-d/Tank Brigade/$TANKS" 12345
put "$E2E_DIR/drive-g/Deep/Tank Brigade/$TANKS" 1234567
put "$E2E_DIR/drive-h/Other/$TANKS" 1234567
search 'g:\Deep\Tank Brigade' "the CD-ROM drive passed over, the search ended at the first drive with the file"
