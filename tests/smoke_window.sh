#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its window,
# saves a screenshot, and closes it through "Koniec" and the close box: first
# answered with Escape (the window must stay), then with Enter (Yes, the
# default; the program must end cleanly).
# Usage: smoke_window.sh PROGRAM SCREEN_GRAB SCREENSHOT.png WORKDIR
set -euo pipefail
program=$1 grab=$2 shot=$3 workdir=$4

fail() {
  echo "smoke: $*" >&2
  exit 1
}

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
app=""
cleanup() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

for _ in $(seq 50); do
  [[ -s "$display_file" ]] && break
  sleep 0.1
done
[[ -s "$display_file" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$display_file")"
export QT_QPA_PLATFORM=xcb

mkdir -p "$workdir"
(cd "$workdir" && exec "$program" --fixed-seed) &
app=$!

# Prints the id of the first visible window whose name matches, waiting up
# to ten seconds for it.
find_window() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    kill -0 "$app" 2>/dev/null || fail "the program ended while waiting for '$1'"
    sleep 0.1
  done
  fail "no window named '$1'"
}

# Presses "Koniec" (client position 840, 529, size 75 x 25), then answers the
# confirmation box with a key.
close_with() {
  xdotool mousemove --window "$window" 877 541 click 1
  local box
  box=$(find_window '^Ot.+zo.+ka$')
  xdotool windowfocus --sync "$box"
  xdotool key "$1"
}

window=$(find_window '^Fleissner Tolvak :\)$')
sleep 1  # let it paint
"$grab" "$shot" || fail "no screenshot"
[[ -s "$shot" ]] || fail "empty screenshot"

close_with Escape
sleep 1
kill -0 "$app" 2>/dev/null || fail "Escape in the close box ended the program"

close_with Return
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "Yes in the close box did not end the program"
status=0
wait "$app" || status=$?
app=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "smoke: window shown, screenshot in $shot, closed after confirmation"
