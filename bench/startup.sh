#!/usr/bin/env bash
# Start-up time of the viewer against a bare WebKitGTK window, interleaved
# in one run under one virtual X server:
#   - process start to the built-in start page shown (no file);
#   - process start to the item list of a 10,000-item QTI file shown.
# Usage: bench/startup.sh BUILD_DIR [ROUNDS]
# BUILD_DIR holds pellmark and bench/minimal_webkit_window (configure with
# -DPELLMARK_BUILD_BENCHMARKS=ON).
set -euo pipefail
build=$(cd "${1:?usage: bench/startup.sh BUILD_DIR [ROUNDS]}" && pwd)
rounds=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait Public Preview Build 2\nquit\n' > "$work/start"
printf 'wait Question 10000\nquit\n' > "$work/list"
{
  echo '<?xml version="1.0" encoding="UTF-8"?><questestinterop>'
  for i in $(seq 1 10000); do
    printf '<item ident="item%d" title="Question %d"><presentation><material><mattext>Which of these is right? %s</mattext></material><response_lid ident="R"><render_choice><response_label ident="A"><material><mattext>First answer</mattext></material></response_label><response_label ident="B"><material><mattext>Second answer</mattext></material></response_label></render_choice></response_lid></presentation><resprocessing><outcomes><decvar/></outcomes><respcondition><conditionvar><varequal respident="R">A</varequal></conditionvar><setvar action="Set">1</setvar></respcondition></resprocessing></item>\n' "$i" "$i" "$(head -c 4000 /dev/zero | tr '\0' x)"
  done
  echo '</questestinterop>'
} > "$work/big.xml"

millis() { date +%s%3N; }
time_run() {  # prints milliseconds from start to exit of "$@"
  local t0 t1
  t0=$(millis)
  "$@" > /dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  t1=$(millis)
  echo $((t1 - t0))
}

export HOME="$work/home"   # a settings file of our own
mkdir -p "$HOME"
declare -a minimal viewer list
for _ in $(seq 1 "$rounds"); do
  minimal+=("$(time_run "$build/bench/minimal_webkit_window")")
  viewer+=("$(PELLMARK_TEST_SCRIPT="$work/start" time_run "$build/pellmark")")
  list+=("$(PELLMARK_TEST_SCRIPT="$work/list" time_run "$build/pellmark" "$work/big.xml")")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m=$(median "${minimal[@]}"); v=$(median "${viewer[@]}"); l=$(median "${list[@]}")
echo "bare WebKitGTK window to first page: ${m} ms (median of $rounds)"
echo "viewer to start page:                ${v} ms"
echo "viewer to list of 10,000 items:      ${l} ms ($(du -m "$work/big.xml" | cut -f1) MB)"
awk -v v="$v" -v m="$m" 'BEGIN {printf "ratio viewer/bare: %.2f (goal at most 1.2)\n", v / m}'
