# The X server's cursor and the detail panel, for the install scripts that look at the menu while
# a setup program runs. Needs e2e-lib.sh and launch-lib.sh first.
CURSOR_PROBE="$(dirname "${BASH_SOURCE[0]}")/x_cursor.py"

# The X server's cursor (size, hot spot, pixels), as the window under the pointer sets it.
cursor() { "$CURSOR_PROBE" || echo "no cursor image from the X server"; }
# Waits up to 5 s for a cursor other than the given one, and prints it.
other_cursor() { # cursor
  local now _
  for _ in $(seq 50); do
    now=$(cursor)
    [ "$now" != "$1" ] && { echo "$now"; return 0; }
    sleep 0.1
  done
  return 1
}
# The detail panel: heading, firm, picture, the action labels and the technical note.
panel() { region_sum 240 40 200 290; }
