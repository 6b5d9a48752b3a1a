#!/usr/bin/env bash
# Start-up and quitting time of the viewer against a bare WebKitGTK window,
# interleaved in one run under one virtual X server:
#   - process start to the first page shown: the bare window's page, the
#     viewer's built-in start page, the item list of a 10,000-item QTI file
#     (its first rows on screen, and every row in), and the bare window
#     showing that same list page whole (what WebKit alone takes for it);
#   - File, Exit with a package open to the window gone (as another X
#     client sees it) and to the process ended; its temporary folders must
#     be gone by then.
# Times are read from "time LABEL: MS" lines that the programs print.
# Usage: bench/startup.sh BUILD_DIR [ROUNDS]
# BUILD_DIR holds pellmark-scripted, pellmark-cli and bench/minimal_webkit_window
# (configure with -DPELLMARK_BUILD_BENCHMARKS=ON).
set -euo pipefail
build=$(cd "${1:?usage: bench/startup.sh BUILD_DIR [ROUNDS]}" && pwd)
rounds=${2:-10}
examples=$(cd "$(dirname "$0")/../examples" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait Public Preview Build 2\nprint-time shown\nquit\n' > "$work/start"
# The viewer shows a long list's first rows at once and the rest after the
# first paint: "list" waits for the first row, "list_all" for the last.
printf 'wait Question 1\nprint-time shown\nquit\n' > "$work/list"
# Reading the whole page's text at each poll would lay the long page out
# again and again, so "list_all" asks for the last row's link instead.
printf 'wait Question 1\nwait-js document.querySelector("a[href=\x27#item10000\x27]") !== null\nprint-time shown\nquit\n' > "$work/list_all"
printf 'wait IMS Content Package in a ZIP file.\nprint-window\nsleep 1000\nquit-timed\n' > "$work/quit"
awk 'BEGIN {
  filler = sprintf("%4000s", ""); gsub(/ /, "x", filler)
  print "<?xml version=\"1.0\" encoding=\"UTF-8\"?><questestinterop>"
  for (i = 1; i <= 10000; i++)
    printf "<item ident=\"item%d\" title=\"Question %d\"><presentation><material><mattext>Which of these is right? %s</mattext></material><response_lid ident=\"R\"><render_choice><response_label ident=\"A\"><material><mattext>First answer</mattext></material></response_label><response_label ident=\"B\"><material><mattext>Second answer</mattext></material></response_label></render_choice></response_lid></presentation><resprocessing><outcomes><decvar/></outcomes><respcondition><conditionvar><varequal respident=\"R\">A</varequal></conditionvar><setvar action=\"Set\">1</setvar></respcondition></resprocessing></item>\n", i, i, filler
  print "</questestinterop>"
}' > "$work/big.xml"
# The list page as the viewer shows it, its style sheet written in.
"$build/pellmark-cli" page --standalone list "$work/big.xml" > "$work/list.html"

millis() { date +%s%3N; }
# Runs "$@" with its output in $work/out and sets `started` and `ended` to
# the wall clock in milliseconds. A failed run says why on stderr and
# returns 1; the caller skips that measurement.
run() {
  local status=0
  started=$(millis)
  "$@" > "$work/out" 2>&1 || status=$?
  ended=$(millis)
  if [ "$status" -ne 0 ]; then
    echo "round $round: $(basename "$1") ended with status $status:" \
         "$(tail -n 3 "$work/out" | tr '\n' ' ')" >&2
    return 1
  fi
}
# The time stamp of "time LABEL: MS" in the last run's output.
stamp() {
  local value
  value=$(sed -n "s/^time $1: //p" "$work/out" | head -n 1)
  if [ -z "$value" ]; then
    echo "round $round: no \"time $1\" in the output:" \
         "$(tail -n 3 "$work/out" | tr '\n' ' ')" >&2
    return 1
  fi
  echo "$value"
}
# Runs "$@", whose script prints its window and ends in quit-timed, in the
# background and watches the window from outside: sets `quit_at` from the
# "time quit" line, `window_gone` to the start of the first look that no
# longer finds the window shown and `ended` to when the process has ended.
# Says why and returns 1 when that fails.
run_quit() {
  local pid status=0 window="" looked
  "$@" > "$work/out" 2>&1 &
  pid=$!
  until grep -q '^window: ' "$work/out" || ! kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  window=$(sed -n 's/^window: //p' "$work/out")
  window_gone=""
  while [ -n "$window" ] && [ "$window" != none ]; do
    looked=$(millis)
    if ! xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; then
      window_gone=$looked
      break
    fi
  done
  wait "$pid" || status=$?
  ended=$(millis)
  if [ "$status" -ne 0 ] || [ -z "$window_gone" ]; then
    echo "round $round: $(basename "$1") ended with status $status" \
         "(window ${window:-not named}):" "$(tail -n 3 "$work/out" | tr '\n' ' ')" >&2
    return 1
  fi
  quit_at=$(stamp quit)
}
# Checks that a run left no temporary folder behind.
no_leftovers() {
  if [ -n "$(ls -A "$TMPDIR")" ]; then
    echo "round $round: left in the temporary folder: $(ls -A "$TMPDIR" | tr '\n' ' ')" >&2
    rm -rf "${TMPDIR:?}"/*
    return 1
  fi
}

export HOME="$work/home"   # a settings file of our own
export TMPDIR="$work/tmp"  # extracted packages and WebKit's files
mkdir -p "$HOME" "$TMPDIR"
declare -a minimal=() minimal_list=() viewer=() list=() list_all=() gone=() ended_all=()
for round in $(seq 1 "$rounds"); do
  if run "$build/bench/minimal_webkit_window" && t=$(stamp shown); then
    minimal+=($((t - started)))
  fi
  if run "$build/bench/minimal_webkit_window" "$work/list.html" "Question 10000" &&
     t=$(stamp shown); then
    minimal_list+=($((t - started)))
  fi
  if PELLMARK_TEST_SCRIPT="$work/start" run "$build/pellmark-scripted" && t=$(stamp shown); then
    viewer+=($((t - started)))
  fi
  if PELLMARK_TEST_SCRIPT="$work/list" run "$build/pellmark-scripted" "$work/big.xml" &&
     t=$(stamp shown); then
    list+=($((t - started)))
  fi
  if PELLMARK_TEST_SCRIPT="$work/list_all" run "$build/pellmark-scripted" "$work/big.xml" &&
     t=$(stamp shown); then
    list_all+=($((t - started)))
  fi
  if PELLMARK_TEST_SCRIPT="$work/quit" run_quit "$build/pellmark-scripted" "$examples/sample-package.zip" &&
     no_leftovers; then
    gone+=($((window_gone - quit_at)))
    ended_all+=($((ended - quit_at)))
  fi
done

median() {
  if [ $# -eq 0 ]; then echo "none"; return; fi
  printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
ratio() {  # $1 / $2 to two places, or "-" when either is missing
  awk -v a="$1" -v b="$2" 'BEGIN {if (a == "none" || b == "none" || b == 0) print "-"; else printf "%.2f", a / b}'
}
m=$(median "${minimal[@]}"); ml=$(median "${minimal_list[@]}"); v=$(median "${viewer[@]}"); l=$(median "${list[@]}")
la=$(median "${list_all[@]}")
g=$(median "${gone[@]}"); e=$(median "${ended_all[@]}")
echo "medians over the rounds that worked (of $rounds):"
echo "bare WebKitGTK window to first page: ${m} ms (${#minimal[@]} rounds)"
echo "bare window to the same list page:   ${ml} ms (${#minimal_list[@]} rounds)"
echo "viewer to start page:                ${v} ms (${#viewer[@]} rounds)"
echo "viewer to list of 10,000 items:      ${l} ms (${#list[@]} rounds, $(du -m "$work/big.xml" | cut -f1) MB)"
echo "viewer to every row of that list:    ${la} ms (${#list_all[@]} rounds)"
echo "Exit to window gone:                 ${g} ms (${#gone[@]} rounds; goal at most 300)"
echo "Exit to process ended:               ${e} ms (goal at most 1000)"
echo "ratio start page/bare: $(ratio "$v" "$m") (goal at most 1.2)"
echo "ratio list/bare:       $(ratio "$l" "$m") (goal at most 1.3)"
echo "ratio bare list/bare:  $(ratio "$ml" "$m") (WebKit alone, for the same list page)"
echo "ratio list/bare list:  $(ratio "$l" "$ml") (the viewer's own share)"
echo "ratio every row/bare:  $(ratio "$la" "$m") (the list complete)"
