# Steps shared by the uninstall scripts: the menu's questions answered, the Uninstall label and
# the list rows clicked, and what the settings file, the registry and the disk hold afterwards.
# Needs e2e-lib.sh and launch-lib.sh first.
SETTINGS="$WINEPREFIX/drive_c/windows/zarvo.ini"
DRIVE_C="$WINEPREFIX/drive_c"

# Waits for a message box whose text holds the pattern, then answers it with a key.
answer_box() { # pattern key what
  local out _
  for _ in $(seq 75); do
    out=$(wine "$PROBE" "$SAMPLE_TITLE" | tr -d '\r')
    if grep -q "$1" <<<"$out"; then
      press_key "$SAMPLE_TITLE" "$2"
      return 0
    fi
    sleep 0.2
  done
  import -silent -window root "$SHOTS/uninstall_no_question.png"
  fail "$3: no question came ($out)"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.6; }
registry_has() { wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" >/dev/null 2>&1; }
settings_have() { tr -d '\r' <"$SETTINGS" | grep -q "^$1"; }
# Where the Uninstall label and the list rows are in the window.
UNINSTALL_X=270 UNINSTALL_Y=319
row_y() { echo $((74 + 18 * ($1 - 1))); }
# Whether list row n of a screenshot shows a name: light letters on the rows' dark stripes
# (ROW_TOPS of launch-lib.sh).
row_named() { # png n
  local lit
  read_value lit convert "$1" -crop "140x10+24+$((ROW_TOPS[$2] + 3))" +repage -colorspace gray -threshold 60% \
    -format '%[fx:mean > 0]' info:
  [ "$lit" = 1 ]
}
# Row n's name, inside the frame of a selected row, cut from a screenshot beside it; prints its
# file. Compared pixel for pixel, it tells one name, and a name's installed look (bold), from another.
row_name_picture() { # png n
  local cut="${1%.png}_row$2.png"
  convert "$1" -crop "86x12+24+${ROW_TOPS[$2]}" +repage "$cut" || fail "cannot cut row $2 from $1"
  echo "$cut"
}
# The rows named in a screenshot are exactly the first n.
rows_named() { # png n
  local k
  for k in $(seq 15); do
    if [ "$k" -le "$2" ]; then row_named "$1" "$k" || fail "$1: row $k shows no name"
    else ! row_named "$1" "$k" || fail "$1: row $k shows a name, past the $2 entries"; fi
  done
}
