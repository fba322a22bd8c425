#!/bin/sh
# Starts the desktop backend in a real window under Xvfb, checks that the window shows a frame
# and that a synthetic mouse click reaches the game. Skipped (exit 77) where Xvfb cannot start.
#   xvfb_test.sh DESKTOP_FIXTURE_BINARY
set -u
bin=$1
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

"$bin" --frames 1800 --store "$work/store" 2>"$work/app.log" &
app=$!
wid=$(timeout 10 xdotool search --sync --name '^Vellmora$' | head -n 1)
[ -n "$wid" ] || { echo "FAIL: no window appeared"; cat "$work/app.log"; exit 1; }
sleep 1

# A frame is on screen: the window holds more than one colour.
import -window "$wid" "$work/shot.png"
colours=$(convert "$work/shot.png" -format %k info:)
[ "$colours" -gt 2 ] || { echo "FAIL: the window shows $colours colour(s)"; exit 1; }
echo "ok: the window shows a frame ($colours colours)"

# The CPU-drawn frame is shown through the window's own surface: no GL library is loaded for it.
if grep -q -E 'libGL|libEGL|swrast|dri\.so' "/proc/$app/maps"; then echo "FAIL: a GL library was loaded"; exit 1; fi
echo "ok: no GL library loaded"

# The fixture's button sits at 40,40 to 160,80 on the 800 by 480 stage.
xdotool mousemove --window "$wid" 100 60 click 1
for _ in $(seq 30); do grep -q '^tapped$' "$work/app.log" && break; sleep 0.1; done
grep -q '^tapped$' "$work/app.log" || { echo "FAIL: the click did not reach the game"; cat "$work/app.log"; exit 1; }
echo "ok: the click reached the game"
# Asked to quit (as when the window is closed), it leaves cleanly.
kill -TERM $app
wait $app
status=$?
app=
[ "$status" -eq 0 ] || { echo "FAIL: the app exited with status $status"; cat "$work/app.log"; exit 1; }
echo "ok: the app quit cleanly"
