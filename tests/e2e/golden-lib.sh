# Golden screenshots (sourced after e2e-lib.sh): a screenshot must match its picture in
# tests/e2e/golden pixel for pixel. With ZARVO_UPDATE_GOLDENS=1 (scripts/update-goldens sets it) a
# screenshot that no longer matches replaces its golden once the test has passed otherwise, and
# leaves a difference picture in build/golden-diffs for review: the old golden, the new one, and
# the changed pixels in red.
GOLDEN="$ROOT/tests/e2e/golden"
GOLDEN_DIFFS="$BUILD/golden-diffs"
# The screen is the same from run to run and every pixel of the menu is drawn by the program: a
# dropped full stop or a lost accent is one to six pixels, so none may differ.
golden_difference() { # png golden diff-png
  differing_pixels "$1" "$2" 0 "$3"
}

# Goldens to replace, kept until the test ends: a test that fails after a screenshot changes no
# golden.
PENDING_GOLDENS="$E2E_DIR/pending-goldens"
golden_exit() {
  local status=$?
  if [ "$status" = 0 ] && [ -d "$PENDING_GOLDENS" ]; then
    apply_pending_goldens || status=1
  fi
  e2e_cleanup
  exit "$status"
}
trap golden_exit EXIT

# Native controls (a dialog's radio buttons, say) are not drawn by the program: the system draws
# them at the screen's resolution, so a run at a larger scale leaves their area (WxH+X+Y, at scale
# 1) out of the match. The caller says what the area holds. At scale 1 they match like the rest.
match_golden() { # png golden-name [native-controls-area]
  local golden="$GOLDEN/$2.png" differing
  local diff="${1%.png}_golden_diff.png" shot=$1 expected=$golden
  if [ -n "${3:-}" ] && [ -n "${AT_SCALE:-}" ]; then
    [ -f "$golden" ] || fail "no golden $golden (scripts/update-goldens makes it)"
    convert "$1" -fill black -draw "rectangle $(native_area_corners "$3")" "$E2E_DIR/shot-masked.png"
    convert "$golden" -fill black -draw "rectangle $(native_area_corners "$3")" "$E2E_DIR/golden-masked.png"
    shot=$E2E_DIR/shot-masked.png expected=$E2E_DIR/golden-masked.png
  fi
  # Goldens are pictures of the menu at scale 1: a run at a larger scale only compares.
  if [ -n "${ZARVO_UPDATE_GOLDENS:-}" ] && [ -z "${AT_SCALE:-}" ]; then
    stage_golden "$shot" "$1" "$2" "$expected"
    return 0
  fi
  [ -f "$golden" ] || fail "no golden $golden (scripts/update-goldens makes it)"
  differing=$(golden_difference "$shot" "$expected" "$diff")
  [ "$differing" = 0 ] || fail "$1 differs from $golden in ${differing} pixels (see $diff)"
  rm -f "$diff"
}

native_area_corners() { # WxH+X+Y: "x0,y0 x1,y1" for ImageMagick's rectangle
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "$x,$y $((x + w - 1)),$((y + h - 1))"
}

# Notes a screenshot that differs from its golden (or has none) for replacement at the test's end.
stage_golden() { # compared-png png golden-name compared-golden
  local golden="$GOLDEN/$3.png" differing
  mkdir -p "$PENDING_GOLDENS"
  if [ ! -f "$golden" ]; then
    cp "$2" "$PENDING_GOLDENS/$3.png"
    echo "new" >"$PENDING_GOLDENS/$3.txt"
    return 0
  fi
  differing=$(golden_difference "$1" "$4" "$PENDING_GOLDENS/$3.diff.png")
  [ "$differing" != 0 ] || return 0
  cp "$2" "$PENDING_GOLDENS/$3.png"
  echo "$differing pixels" >"$PENDING_GOLDENS/$3.txt"
}

# Replaces each staged golden and leaves its review picture: old, new and (same size) the
# changed pixels.
apply_pending_goldens() {
  local staged name
  mkdir -p "$GOLDEN_DIFFS"
  for staged in "$PENDING_GOLDENS"/*.txt; do
    [ -e "$staged" ] || continue
    name=$(basename "$staged" .txt)
    if [ ! -f "$GOLDEN/$name.png" ]; then
      cp "$PENDING_GOLDENS/$name.png" "$GOLDEN_DIFFS/$name.png"
    elif [ -f "$PENDING_GOLDENS/$name.diff.png" ]; then
      convert "$GOLDEN/$name.png" "$PENDING_GOLDENS/$name.png" "$PENDING_GOLDENS/$name.diff.png" +append \
        "$GOLDEN_DIFFS/$name.png"
    else
      convert "$GOLDEN/$name.png" "$PENDING_GOLDENS/$name.png" +append "$GOLDEN_DIFFS/$name.png"
    fi
    cp "$PENDING_GOLDENS/$name.png" "$GOLDEN/$name.png"
    echo "$name: $(cat "$staged")" >>"$GOLDEN_DIFFS/changed.txt"
  done
}
