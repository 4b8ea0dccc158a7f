#!/usr/bin/env bash
# Renews the README's screenshots: starts each built program in an X server (Xvfb), drives it
# through one typical use with xdotool, and saves its window as docs/<program>.png.
# Usage: tools/screenshot.sh [program ...]   (needs a build in build/ and ImageMagick's import)
set -euo pipefail
cd "$(dirname "$0")/.."
programs=("$@")
[ ${#programs[@]} -gt 0 ] || mapfile -t programs < tools/programs

source tools/xserver.sh
start_xserver
export LC_ALL=C.UTF-8

# click <window> <x> <y>: a left click at a point of the window's client area, which lies
# $offset pixels down, under the menu bar.
click() { xdotool mousemove --window "$1" "$2" $(($3 + offset)) click 1; sleep 0.3; }
# type_at <window> <x> <y> <text>: focus the field at the point and type.
type_at() { click "$1" "$2" "$3"; xdotool type --delay 20 -- "$4"; }

for program in "${programs[@]}"; do
  exe=build/$program/$program
  [ -x "$exe" ] || { echo "skipping $program: not built"; continue; }
  start_window "$exe"
  [ -n "$win" ] || { echo "$program: no window came up"; exit 1; }
  sleep 0.2
  # The client area's height is the third number after E2E in the program's CMakeLists.txt.
  client_height=$(grep -A1 'E2E "' "$program/CMakeLists.txt" | tr -s ' \n' ' ' |
                  sed -E 's/.*E2E "[^"]*" [0-9]+ ([0-9]+).*/\1/')
  offset=$(( $(xwininfo -id "$win" | awk '/^  Height:/ {print $2}') - client_height ))
  case $program in
    probclass)
      type_at "$win" 220 18 0.5
      type_at "$win" 220 45 0.5
      click "$win" 490 32
      sleep 2 ;;
    perceptron)
      type_at "$win" 440 42 3
      type_at "$win" 440 82 4
      type_at "$win" 440 122 2
      click "$win" 676 51
      sleep 0.5
      # Close the pass-limit message, if the sample was not separable.
      xdotool key Return ;;
    potentials)
      for f in "180 66 1" "180 93 1" "180 145 2" "180 172 2" \
               "435 66 -1" "435 93 -1" "435 145 -2" "435 172 -2"; do
        set -- $f
        type_at "$win" "$1" "$2" "$3"
      done
      click "$win" 676 56 ;;
    hiergroup)
      click "$win" 200 313
      xdotool key Down Down Down; sleep 0.3
      click "$win" 209 346
      click "$win" 60 336
      click "$win" 282 346 ;;
    syntrec)
      click "$win" 80 575 ;;
  esac
  sleep 0.5
  import -window "$win" "docs/$program.png"
  echo "docs/$program.png"
  stop_app
done
