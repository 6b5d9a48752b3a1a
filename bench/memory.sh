#!/usr/bin/env bash
# Memory of a large QTI file:
#   - peak resident memory of pellmark-cli open, items and page on a file
#     of about 200 MB, as a multiple of the file's size;
#   - proportional memory (PSS) of the viewer with the item list of a file
#     of about 46 MB shown, against a bare WebKitGTK window showing one
#     page, each summed over the program and its WebKit processes.
# Usage: bench/memory.sh BUILD_DIR
# BUILD_DIR holds pellmark-scripted, pellmark-cli and bench/minimal_webkit_window
# (configure with -DPELLMARK_BUILD_BENCHMARKS=ON).
set -euo pipefail
build=$(cd "${1:?usage: bench/memory.sh BUILD_DIR}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A QTI file of $1 items, each with a question text of $2 bytes, written
# by one process.
generate() {
  awk -v items="$1" -v size="$2" 'BEGIN {
    filler = sprintf("%" size "s", ""); gsub(/ /, "x", filler)
    print "<?xml version=\"1.0\" encoding=\"UTF-8\"?><questestinterop>"
    for (i = 1; i <= items; i++)
      printf "<item ident=\"item%d\" title=\"Question %d\"><presentation><material><mattext>Which of these is right? %s</mattext></material><response_lid ident=\"R\"><render_choice><response_label ident=\"A\"><material><mattext>First answer</mattext></material></response_label><response_label ident=\"B\"><material><mattext>Second answer</mattext></material></response_label></render_choice></response_lid></presentation><resprocessing><outcomes><decvar/></outcomes><respcondition><conditionvar><varequal respident=\"R\">A</varequal></conditionvar><setvar action=\"Set\">1</setvar></respcondition></resprocessing></item>\n", i, i, filler
    print "</questestinterop>"
  }'
}
# Short texts: a block of the reader for every 15 bytes or so, as in files
# written by LMSs.
generate 200000 400 > "$work/big.xml"
# The start-up benchmark's file.
generate 10000 4000 > "$work/list.xml"
size_kb=$(( $(stat -c %s "$work/big.xml") / 1024 ))

# Peak resident memory of "$@" in kB; the output goes nowhere.
peak_kb() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" > /dev/null 2> "$work/err" ||
    { echo "failed: $* ($(tail -n 2 "$work/err" | tr '\n' ' '))" >&2; echo 0; return; }
  cat "$work/peak"
}
echo "pellmark-cli on a $((size_kb / 1024)) MB QTI file: peak resident memory / file size"
for command in "open" "items" "page list" "page preview"; do
  args=($command)
  [ "$command" = "page preview" ] && args+=("$work/big.xml" item1) || args+=("$work/big.xml")
  peak=$(peak_kb "$build/pellmark-cli" "${args[@]}")
  awk -v c="$command" -v p="$peak" -v s="$size_kb" \
    'BEGIN {printf "  %-13s %7d MB  %.2f (goal at most 1.9)\n", c, p / 1024, p / s}'
done

descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    echo "$child"
    descendants "$child"
  done
}
# PSS in kB of process $1 and all its descendants.
pss_tree_kb() {
  local total=0 pid kb
  for pid in "$1" $(descendants "$1"); do
    kb=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
    total=$((total + ${kb:-0}))
  done
  echo "$total"
}
# Starts "$@" in the background, waits for "time shown" in its output,
# lets it settle and prints the PSS of its process tree in kB.
pss_when_shown() {
  "$@" > "$work/out" 2>&1 &
  local pid=$! waited=0
  until grep -q 'time shown' "$work/out"; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "failed: $* ($(tail -n 2 "$work/out" | tr '\n' ' '))" >&2
      kill "$pid" 2>/dev/null || true
      echo 0
      return
    fi
  done
  sleep 2
  pss_tree_kb "$pid"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
export HOME="$work/home" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$TMPDIR"
# print-js rather than print-time, so that older builds can be measured too.
printf 'wait Question 10000\nprint-js "time shown"\nsleep 60000\nquit\n' > "$work/script"
bare=$(MINIMAL_WINDOW_STAY=1 pss_when_shown "$build/bench/minimal_webkit_window")
viewer=$(PELLMARK_TEST_SCRIPT="$work/script" pss_when_shown "$build/pellmark-scripted" "$work/list.xml")
echo "PSS, program and its WebKit processes:"
echo "  bare WebKitGTK window, one page: $((bare / 1024)) MB"
awk -v v="$viewer" -v b="$bare" -v s="$(du -m "$work/list.xml" | cut -f1)" \
  'BEGIN {printf "  viewer, list of a %d MB file:   %d MB  ratio %.2f (goal at most 1.5)\n", s, v / 1024, (b > 0 ? v / b : 0)}'
