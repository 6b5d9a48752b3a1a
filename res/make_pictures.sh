#!/usr/bin/env bash
# Draws the built-in pictures with ImageMagick. The results are committed, so
# this only needs running again after a change here.
set -euo pipefail
cd "$(dirname "$0")"

# Logo under the item pages: 123 by 47.
convert -size 123x47 xc:'#fffbde' \
  -fill '#4b0082' -draw "roundrectangle 1,1 121,45 6,6" \
  -fill '#fffbde' -draw "roundrectangle 4,4 118,42 4,4" \
  -fill '#7d7d7d' -stroke '#3c3c3c' \
  -draw "polygon 10,38 13,12 19,9 22,38" -draw "polygon 25,38 27,18 33,16 35,38" \
  -stroke none -fill '#4b0082' -font Helvetica-Bold -pointsize 15 \
  -annotate +40+24 'Lorvane' -pointsize 11 -fill '#32a032' -annotate +41+37 'courseware' \
  LORVANE_C_LOGO.GIF

# A photograph-like picture of standing stones at dusk: 449 by 281.
convert -size 449x281 gradient:'#f4c27a'-'#5a78a8' -rotate 180 \
  -fill '#46603a' -draw "polygon 0,200 90,185 200,195 310,178 449,192 449,281 0,281" \
  -fill '#35492c' -draw "polygon 0,235 120,222 260,230 449,218 449,281 0,281" \
  -fill '#6e6a66' -stroke '#403c3a' \
  -draw "polygon 60,226 66,150 78,140 86,228" \
  -draw "polygon 120,224 124,170 134,164 140,226" \
  -draw "polygon 190,230 196,95 212,82 222,232" \
  -draw "polygon 262,226 266,160 278,152 284,228" \
  -draw "polygon 322,222 328,140 340,134 348,224" \
  -draw "polygon 392,220 395,176 404,171 410,222" \
  -stroke none -fill '#fff3c0' -draw "circle 380,70 392,70" \
  -attenuate 0.4 +noise Gaussian -blur 0x0.6 -quality 88 CALLANISH.JPG

# Tool bar and tree strips, at both sizes, with an alpha channel.
./make_strips.sh

# Application icons.
icon_draw=$(python3 - <<'PY'
import math
parts = []
for i in range(9):
    a = math.radians(i * 40)
    x, y = round(24 + 15 * math.cos(a)), round(26 + 11 * math.sin(a))
    parts.append(f"rectangle {x-2},{y-7} {x+2},{y+3}")
print(" ".join(parts))
PY
)
convert -size 48x48 xc:none -fill '#4b0082' -draw "roundrectangle 0,0 47,47 8,8" \
  -fill '#9fbf6f' -draw "ellipse 24,30 20,11 0,360" \
  -fill '#d0d0d0' -stroke '#303030' -draw "$icon_draw" -draw "rectangle 22,16 26,30" PELLMARK.PNG
convert -size 32x32 xc:none -fill '#4b0082' -draw "roundrectangle 0,0 31,31 6,6" \
  -fill white -draw "polygon 9,6 19,6 24,11 24,26 9,26" -fill '#4b0082' \
  -draw "rectangle 12,13 21,14" -draw "rectangle 12,17 21,18" -draw "rectangle 12,21 18,22" DOCUMENT.PNG
