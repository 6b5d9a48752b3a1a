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

# Tool bar: eight 16 by 15 pictures side by side (New, Open, Save, Cut,
# Copy, Paste, Print, About).
convert -size 128x15 xc:none -stroke '#202020' \
  -fill white -draw "polygon 3,1 10,1 13,4 13,14 3,14" -draw "line 10,1 10,4" \
  -fill '#e8c050' -draw "polygon 17,4 22,4 23,6 30,6 30,13 17,13" \
  -fill '#3050a0' -draw "rectangle 34,1 45,13" -fill white -draw "rectangle 36,2 43,6" \
  -fill none -draw "circle 52,11 54,11" -draw "circle 58,11 60,11" -draw "line 53,9 59,2" -draw "line 57,9 51,2" \
  -fill white -draw "rectangle 65,1 72,10" -draw "rectangle 69,4 76,13" \
  -fill '#b08040' -draw "rectangle 82,2 93,14" -fill white -draw "rectangle 84,5 91,13" -fill '#808080' -draw "rectangle 85,1 90,3" \
  -fill '#c0c0c0' -draw "rectangle 97,6 110,12" -fill white -draw "rectangle 100,1 107,6" -draw "rectangle 100,11 107,14" \
  -fill '#2060c0' -draw "circle 119,7 119,1" -stroke none -fill white -font Helvetica-Bold -pointsize 11 -annotate +116+11 '?' \
  TOOLBAR.PNG

# Tree pictures: 23 pictures of 20 by 18 on white (white is transparent).
tree_args=()
colours=(white '#c08030' '#e8c050' '#4a8a3a' '#ffffff' '#ffffff' '#e8c050' '#8060c0'
         '#f0e080' white '#3070c0' '#a04080' '#808080' '#60a0a0' '#c06020' '#c03030'
         '#ffffff' '#ffffff' white white white white '#ffffff')
for i in $(seq 0 22); do
  x=$((i * 20)); c=${colours[$i]}
  case $i in
    0|9|18|19|20|21) ;;
    1) tree_args+=(-fill "$c" -draw "rectangle $((x+3)),5 $((x+16)),15" -draw "line $((x+3)),5 $((x+8)),2") ;;
    2|6) tree_args+=(-fill "$c" -draw "polygon $((x+2)),5 $((x+8)),5 $((x+9)),7 $((x+17)),7 $((x+17)),15 $((x+2)),15") ;;
    3) tree_args+=(-fill "$c" -draw "circle $((x+10)),7 $((x+10)),2" -draw "rectangle $((x+9)),11 $((x+11)),16") ;;
    4|5|16|22) tree_args+=(-fill "$c" -draw "polygon $((x+5)),2 $((x+12)),2 $((x+15)),5 $((x+15)),16 $((x+5)),16")
       [ $i -eq 5 ] && tree_args+=(-fill '#2060c0' -draw "polygon $((x+7)),9 $((x+12)),9 $((x+12)),7 $((x+15)),11 $((x+12)),15 $((x+12)),13 $((x+7)),13")
       [ $i -eq 16 ] && tree_args+=(-fill '#3070c0' -draw "rectangle $((x+7)),6 $((x+13)),8" -draw "rectangle $((x+7)),10 $((x+13)),12")
       [ $i -eq 22 ] && tree_args+=(-fill '#a0a0a0' -draw "rectangle $((x+7)),8 $((x+13)),12") ;;
    7) tree_args+=(-fill none -draw "circle $((x+7)),9 $((x+7)),5" -draw "circle $((x+13)),9 $((x+13)),5") ;;
    8) tree_args+=(-fill "$c" -draw "polygon $((x+3)),9 $((x+8)),4 $((x+17)),4 $((x+17)),14 $((x+8)),14") ;;
    17) tree_args+=(-fill '#a0d0f0' -draw "rectangle $((x+2)),3 $((x+17)),15" -fill '#40a040' -draw "polygon $((x+2)),15 $((x+8)),8 $((x+13)),15") ;;
    *) tree_args+=(-fill "$c" -draw "circle $((x+10)),9 $((x+10)),2") ;;
  esac
done
convert -size 460x18 xc:white -stroke '#202020' "${tree_args[@]}" TREE.PNG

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
