# Steps the text pages' end-to-end scripts share (sourced after e2e-lib.sh).
ROW_TOPS=(68 86 103 121 139 157 174 192 210 227 245 263 281 298 316)
GREY=192,192,192
WHITE=255,255,255

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-0.5}"; }
menu_click() { click 630 $((81 + 21 * ($1 - 1) + 10)); }
row_click() { click 25 $((ROW_TOPS[$1 - 1] + 6)); }
shot() { screenshot "$1" "$X" "$Y" >/dev/null; echo "$SHOTS/$1.png"; }
pixel() { # png x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# How many pixels of a region have exactly this colour.
count_colour() { # png colour(r,g,b) width height x y
  convert "$1" -crop "${3}x${4}+${5}+${6}" +repage -fill black +opaque "rgb($2)" \
    -fill white -opaque "rgb($2)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# White pixels of the long-text area's line n (from 0), left of the arrows' column.
text_line_ink() { count_colour "$1" "$WHITE" 240 10 220 $((87 + 13 * $2)); }
# The grey selection frame's top-left corner on list row n.
row_framed() { [ "$(pixel "$1" 20 $((ROW_TOPS[$2 - 1] - 1)))" = "$GREY" ]; }
# The mean colour of a picture file or of the small picture's place on a screenshot.
mean_colour() { convert "$1" -resize 1x1\! -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }
picture_mean() { convert "$1" -crop 200x150+255+87 +repage -resize 1x1\! \
  -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:; }
close_colours() { # r,g,b r,g,b: within 12 per channel
  local a b
  IFS=, read -ra a <<<"$1"
  IFS=, read -ra b <<<"$2"
  for i in 0 1 2; do [ $(( (a[i] - b[i]) * (a[i] - b[i]) )) -le 144 ] || return 1; done
}

# The menu entry whose page satisfies the test `is_page <png>`: each entry is clicked in turn,
# so no test depends on where the section-menu table puts a page. Prints the entry's number.
find_entry() { # is_page name
  local k png
  for k in $(seq 11); do
    menu_click "$k"
    png=$(shot "$2_entry_$k")
    if "$1" "$png"; then echo "$k"; return 0; fi
  done
  return 1
}
# The Cheats page is the one menu page that shows a long text: its frame runs down at x 485.
is_cheats_page() { [ "$(pixel "$1" 485 300)" = "$WHITE" ]; }
