#!/usr/bin/env bash
# Draws the tool bar and tree picture strips with ImageMagick, each at its
# own size (NAME.PNG) and at twice that size for screens of scale 2
# (NAME@2.PNG), on a transparent background. A soft light rim around every
# shape keeps the dark outlines readable on a dark theme, and keeps a
# disabled (faded) button visible. The results are committed, so this only
# needs running again after a change here. make_pictures.sh calls it.
set -euo pipefail
cd "$(dirname "$0")"

# strip SCALE WIDTH HEIGHT OUTPUT DRAWING...: the drawing is given in the
# strip's own pixels; at scale 2 every coordinate, line and letter doubles.
strip() {
  local scale=$1 width=$2 height=$3 output=$4
  shift 4
  convert -size $((width * scale))x$((height * scale)) xc:none \
    -affine "$scale,0,0,$scale,0,0" -strokewidth 1 "$@" \
    \( +clone -alpha extract -morphology Dilate "Disk:$scale" \
       -fill 'rgba(255,255,255,0.45)' -opaque white -transparent black \) \
    +swap -compose over -composite -define png:color-type=6 "$output"
}

# Tool bar: eight 16 by 15 pictures side by side (New, Open, Save, Cut,
# Copy, Paste, Print, About).
toolbar=(-stroke '#202020'
  -fill white -draw "polygon 3,1 10,1 13,4 13,14 3,14" -draw "line 10,1 10,4"
  -fill '#e8c050' -draw "polygon 17,4 22,4 23,6 30,6 30,13 17,13"
  -fill '#3050a0' -draw "rectangle 34,1 45,13" -fill white -draw "rectangle 36,2 43,6"
  -fill none -draw "circle 52,11 54,11" -draw "circle 58,11 60,11" -draw "line 53,9 59,2" -draw "line 57,9 51,2"
  -fill white -draw "rectangle 65,1 72,10" -draw "rectangle 69,4 76,13"
  -fill '#b08040' -draw "rectangle 82,2 93,14" -fill white -draw "rectangle 84,5 91,13" -fill '#808080' -draw "rectangle 85,1 90,3"
  -fill '#c0c0c0' -draw "rectangle 97,6 110,12" -fill white -draw "rectangle 100,1 107,6" -draw "rectangle 100,11 107,14"
  -fill '#2060c0' -draw "circle 119,7 119,1")
# Letters are placed in the strip's pixels of the scale itself.
about_mark() {
  local s=$1
  echo +affine -stroke none -fill white -font DejaVu-Sans-Bold -pointsize $((10 * s)) \
    -annotate +$((116 * s))+$((11 * s)) '?'
}
for s in 1 2; do
  name=TOOLBAR.PNG
  [ "$s" -eq 2 ] && name=TOOLBAR@2.PNG
  # shellcheck disable=SC2046
  strip "$s" 128 15 "$name" "${toolbar[@]}" $(about_mark "$s")
done

# Tree pictures: 23 pictures of 20 by 18.
tree_args=(-stroke '#202020')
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
strip 1 460 18 TREE.PNG "${tree_args[@]}"
strip 2 460 18 TREE@2.PNG "${tree_args[@]}"
