#!/bin/sh
# Runs a command under a virtual X server of its own. The server picks a
# free display itself (-displayfd), so tests running side by side never
# take the same one.
set -eu
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$folder"' EXIT
tries=0
until grep -q . "$folder/display" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 200 ]; then
    echo "run_in_xvfb: the X server did not start:" >&2
    cat "$folder/log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$folder/display")" "$@"
