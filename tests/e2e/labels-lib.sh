# The action labels of the detail panel read from the window's pixels (sourced after e2e-lib.sh).
# Each label has its own place under the picture: Run, Readme, Install (or Setup) and Uninstall,
# one above the other. What a place shows is told by matching it pixel for pixel against the
# pictures in tests/e2e/golden/labels/<place>, named after the caption they show ("none": the
# place is empty; the panel's background differs from place to place). scripts/update-goldens does not touch them: a new caption's picture is cut by hand from
# a screenshot that was looked at, with label_place below.
LABEL_PICTURES="$ROOT/tests/e2e/golden/labels"
LABEL_PLACES=(run:266 readme:282 install:297 uninstall:313)

# The place of a label in a 640x480 picture of the window, inside the keyboard cursor's frame.
label_place() { # top
  echo "100x14+256+$1"
}

# What a place shows: the name of the matching picture, or "unknown" (its crop is kept beside the
# screenshot, to look at).
label_at() { # png place-name top
  local crop="${1%.png}_label_$2.png" picture differing
  convert "$1" -crop "$(label_place "$3")" +repage "$crop" || fail "cannot cut the $2 label from $1"
  for picture in "$LABEL_PICTURES/$2"/*.png; do
    differing=$(differing_pixels "$crop" "$picture")
    if [ "$differing" = 0 ]; then
      rm -f "$crop"
      basename "$picture" .png
      return 0
    fi
  done
  echo unknown
}

# The four places of a screenshot, e.g. "run=Run readme=Readme install=Setup uninstall=Uninstall".
panel_labels() { # png
  local entry name top out=()
  for entry in "${LABEL_PLACES[@]}"; do
    IFS=: read -r name top <<<"$entry"
    out+=("$name=$(label_at "$1" "$name" "$top")")
  done
  echo "${out[*]}"
}

# The labels the window shows now: the pointer first goes over the background strip above the
# panel, which takes the keyboard cursor's frame off the labels.
shown_labels() { # screenshot-name
  xdotool mousemove --window "$window" 301 21 mousemove --window "$window" 300 20
  sleep 0.4
  screenshot "$1" "$X" "$Y" >/dev/null
  panel_labels "$SHOTS/$1.png"
}

# Fails unless the window shows exactly these labels.
expect_labels() { # screenshot-name expected ("run=Run readme=none ...")
  local seen
  seen=$(shown_labels "$1")
  [ "$seen" = "$2" ] || fail "$SHOTS/$1.png shows $seen instead of $2"
}

# Waits up to about 10 s for the window to show exactly these labels, for a step whose end shows
# nothing else to wait for (an install's frame closing, a page rebuilt after an uninstall); fails
# with the last labels seen.
wait_for_labels() { # screenshot-name expected
  local seen _
  for _ in $(seq 15); do
    seen=$(shown_labels "$1")
    [ "$seen" = "$2" ] && return 0
    sleep 0.3
  done
  fail "$SHOTS/$1.png shows $seen instead of $2"
}
