# Golden screenshots (sourced after e2e-lib.sh): a screenshot must match its picture in
# tests/e2e/golden but for a stray pixel or two. With ZARVO_UPDATE_GOLDENS=1 (scripts/update-goldens
# sets it) a screenshot that no longer matches replaces its golden, and leaves a difference picture
# in build/golden-diffs for review: the old golden, the new one, and the changed pixels in red.
GOLDEN="$ROOT/tests/e2e/golden"
GOLDEN_DIFFS="$BUILD/golden-diffs"
# Pixels that may differ beyond a 2 % colour difference: the screen is the same from run to run,
# so this only forgives a stray pixel or two.
GOLDEN_TOLERANCE=20

# Prints how many pixels differ; a size mismatch prints the two sizes instead of a number.
golden_difference() { # png golden diff-png
  differing_pixels "$1" "$2" 2% "$3"
}

# Native controls (a dialog's radio buttons, say) take the system's look at the screen's
# resolution, so a run at a larger scale leaves their area (WxH+X+Y, at scale 1) out of the match.
match_golden() { # png golden-name [native-controls-area]
  local golden="$GOLDEN/$2.png" differing
  if [ -n "${ZARVO_UPDATE_GOLDENS:-}" ]; then
    update_golden "$1" "$2"
    return 0
  fi
  [ -f "$golden" ] || fail "no golden $golden (scripts/update-goldens makes it)"
  local diff="${1%.png}_golden_diff.png"
  if [ -n "${3:-}" ] && [ -n "${AT_SCALE:-}" ]; then
    convert "$1" -fill black -draw "rectangle $(native_area_corners "$3")" "$E2E_DIR/shot-masked.png"
    convert "$golden" -fill black -draw "rectangle $(native_area_corners "$3")" "$E2E_DIR/golden-masked.png"
    differing=$(golden_difference "$E2E_DIR/shot-masked.png" "$E2E_DIR/golden-masked.png" "$diff")
  else
    differing=$(golden_difference "$1" "$golden" "$diff")
  fi
  [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le "$GOLDEN_TOLERANCE" ] ||
    fail "$1 differs from $golden in ${differing} pixels (see $diff)"
  rm -f "$diff"
}

native_area_corners() { # WxH+X+Y: "x0,y0 x1,y1" for ImageMagick's rectangle
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "$x,$y $((x + w - 1)),$((y + h - 1))"
}

update_golden() { # png golden-name
  local golden="$GOLDEN/$2.png" review="$GOLDEN_DIFFS/$2.png" differing
  mkdir -p "$GOLDEN_DIFFS"
  if [ ! -f "$golden" ]; then
    cp "$1" "$golden"
    cp "$1" "$review"
    echo "$2: new" >>"$GOLDEN_DIFFS/changed.txt"
    return 0
  fi
  differing=$(golden_difference "$1" "$golden" "$E2E_DIR/changed.png")
  if [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le "$GOLDEN_TOLERANCE" ]; then return 0; fi
  if [[ $differing =~ ^[0-9]+$ ]]; then
    convert "$golden" "$1" "$E2E_DIR/changed.png" +append "$review"
  else
    convert "$golden" "$1" +append "$review"  # another size: no pixel difference to show
  fi
  cp "$1" "$golden"
  echo "$2: $differing pixels" >>"$GOLDEN_DIFFS/changed.txt"
}
