#!/bin/sh
# The pictures of docs/playtests/level1.md, before and after: the same steps played by two builds'
# scenario runners, each picture cropped to its spot.
#   docs/playtests/level1/shoot.sh BEFORE_SIM AFTER_SIM   (from the repository's top folder)
# looks.scn opens the walls and close-ups of a new game; the level's route is played with a
# screenshot inserted where a spot shows (the insertions below, by the route's line numbers).
# Expectations the older build does not meet are ignored: only its pictures are wanted.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 BEFORE_SIM AFTER_SIM" >&2; exit 2; }
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk '
  { print }
  NR == 51  { print "frames 8"; print "screenshot oil.png" }
  NR == 86  { print "screenshot swap-done.png" }
  NR == 191 { print "screenshot clockbox-open.png" }
  NR == 117 { print "wait 300"; print "screenshot tile-note.png" }
  NR == 121 { print "wait 300"; print "screenshot note-window.png" }
  NR == 167 { print "wait 200"; print "screenshot jar-key.png" }
  NR == 233 { print "screenshot poker.png" }
  NR == 243 { print "frames 8"; print "screenshot poker-grate.png" }
  NR == 314 { print "screenshot robot-open.png" }
  NR == 326 { print "screenshot radio-knob.png" }
  NR == 348 { print "wait 300"; print "screenshot room1-clock.png" }
  NR == 464 { print "screenshot gas-tap.png" }
  NR == 465 { print "frames 30"; print "screenshot lamp-lit.png"; print "wait 2500"; print "screenshot lamp-late.png" }
' tests/scenarios/level1_route.scn > "$work/route.scn"

for side in before after; do
  if [ $side = before ]; then sim=$1; else sim=$2; fi
  mkdir -p "$work/$side"
  "$sim" --shots "$work/$side" "$here/looks.scn" "$work/route.scn" > "$work/$side.log" || true
done

# name, the shot it comes from, the crop (width x height + left + top) on the 800 x 480 stage, and
# optionally a rectangle outlined on the after picture (left,top right,bottom on the stage): the
# tap area tap_targets_test measures there
while read -r name shot crop outline; do
  case $name in ''|'#'*) continue ;; esac
  for side in before after; do
    draw=
    if [ $side = after ] && [ -n "$outline" ]; then draw="-fill none -stroke #ff3df0 -strokewidth 2 -draw"; fi
    if [ -n "$draw" ]; then
      convert "$work/$side/$shot" $draw "rectangle $outline" -crop "$crop" +repage -strip -colors 256 "PNG8:$here/$name-$side.png"
    else
      convert "$work/$side/$shot" -crop "$crop" +repage -strip -colors 256 "PNG8:$here/$name-$side.png"
    fi
  done
done <<'LIST'
crown          crown-start.png    400x292+140+54
lamplight      lamp-lit.png       660x282+10+54
swap-board     swap-board.png     560x376+60+54
swap-selected  swap-selected.png  560x376+60+54
tile-badge     tile-note.png      120x110+680+40
instructions   instructions.png   720x300+40+86
radio-knob     radio-knob.png     560x356+60+54
lamp-shade     lamp-shade.png     400x286+140+54
jar            jar-start.png      400x356+140+54
jar-key        jar-key.png        400x356+140+54
cabinet        cabinet-wheels.png 640x416+20+54
books          books.png          600x376+40+54
radio          radio-start.png    560x356+60+54
bowl-caption   bowl.png           660x376+10+54
gas-tap        gas-tap.png        460x316+110+54
room-clock     room1-clock.png    180x140+250+60
robot          robot-open.png     440x386+120+54
poker          poker.png          400x320+140+60
oil-can        oil.png            480x396+100+54
down-lamp      lamp-shade.png     520x260+80+200
down-pot       pot.png            520x260+80+200
down-robot     robot.png          520x260+80+200
down-lighthouse lighthouse.png    520x260+80+200
hud            room1.png          360x44+200+2
scroll-arrows  room1.png          130x70+670+0
shell-bowl     room3.png          240x160+220+150  297,207 382,255
crown-room     room1.png          150x150+55+95
ship-room      room3.png          120x120+493+76
lamp-late      lamp-late.png      660x282+10+54
lock-hand      cabinet.png        640x416+20+54
keypad         keypad.png         560x376+60+54
cupboard       cupboard.png       560x376+60+54
keypad-pads    keypad-pads.png    560x376+60+54
mantel-box     room1.png          120x80+195+130
ash            room1.png          200x90+270+320
lighthouse-slot lighthouse.png    400x356+140+54
swap-done      swap-done.png      660x376+10+54
clockbox-open  clockbox-open.png  560x376+60+54
curtain        curtain.png        480x300+160+40
LIST
