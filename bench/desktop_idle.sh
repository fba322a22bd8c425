#!/bin/sh
# The desktop program at rest, in a real window under Xvfb: its resident memory once the first
# frame is up, the share of one core it uses over 10 seconds on the play page and in level 1's
# first room (the clock ticking), its memory after that, and whether a GL library was loaded.
#   bench/desktop_idle.sh BUILD/vellmora [ROOM.png]   (a Release build; needs xvfb and xdotool;
#   ROOM.png: where to keep a picture of the window in the room, to see that the clicks got there)
set -eu
bin=$1
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy
"$bin" --ads none --store "$work/store" 2>"$work/app.log" &
app=$!
wid=$(timeout 10 xdotool search --sync --name '^Vellmora$' | head -n 1)
rss() { awk '/^VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$app/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
cpu() {  # share of a core over $1 seconds
  a=$(ticks); sleep "$1"; b=$(ticks)
  awk -v a="$a" -v b="$b" -v s="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f %%", (b - a) * 100 / hz / s }'
}
sleep 0.5
echo "memory at the first frame: $(rss)"
sleep 7  # the loader runs on to the play page
echo "play page, 10 s: $(cpu 10) of a core, memory $(rss)"
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep "$3"; }
click 400 277 1.5   # play
click 672 430 1.5   # on to the level select
click 170 224 5     # level 1: its loader
click 400 251 2     # into the first room
echo "level 1, room 1, 10 s: $(cpu 10) of a core, memory $(rss)"
[ $# -lt 2 ] || import -window "$wid" "$2"
if grep -q -E 'libGL|libEGL|swrast|dri\.so' "/proc/$app/maps"; then echo "GL libraries loaded: yes"; else echo "GL libraries loaded: no"; fi
