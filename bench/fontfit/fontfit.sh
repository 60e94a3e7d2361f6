#!/usr/bin/env bash
# Counts, on the sample CD under Wine, how many list names, headings and texts fit their boxes
# with the menu face and with free condensed faces from Debian's font packages
# (fonts-dejavu-extra, fonts-liberation, fonts-roboto-unhinted), for each of the six languages.
# Each candidate is first made as the build makes the menu face (renamed, its ascent raised the
# same way), so it is measured as it would be shipped. Not part of scripts/test.
# Needs scripts/build i686 and scripts/sample-cd first. Usage: bench/fontfit/fontfit.sh
source "$(dirname "$0")/../in-process-bench.sh"
CANDIDATES="$ROOT/build/bench-fontfit-i686/candidates"
mkdir -p "$CANDIDATES"
faces=()
# A face is taken from where Debian installs it, or else from FONT_ROOT, a folder where its
# package was unpacked (dpkg-deb -x) without installing it: an installed font is one Wine offers
# every program, the tests' included.
add_face() { # family regular bold
  local root="" style file made=()
  [ -f "$2" ] || root=${FONT_ROOT:-}
  if [ ! -f "$root$2" ] || [ ! -f "$root$3" ]; then
    echo "skipped $1: $2 is not installed" >&2
    return 0
  fi
  for style in Regular Bold; do
    file="$CANDIDATES/$(echo "$1" | tr -d ' ')-$style.ttf"
    [ "$style" = Regular ] && source_file=$root$2 || source_file=$root$3
    /usr/bin/python3 -B -c 'import sys; sys.path.insert(0, sys.argv[1]); import menu_font
menu_font.renamed_font(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])' \
      "$ROOT/resources/artwork" "$file" "$style" "$source_file" "Fit $1"
    made+=("Z:$(echo "$file" | tr / '\\')")
  done
  faces+=("Fit $1" "${made[@]}")
}
add_face "DejaVu Sans Condensed" /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf
add_face "Liberation Sans Narrow" /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf \
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf
add_face "Roboto Condensed" /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf \
  /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
run_in_process_bench fontfit font_fit "${faces[@]}"
