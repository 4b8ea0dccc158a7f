#!/usr/bin/env bash
# End-to-end check of one program: starts the real executable in an X server (Xvfb), checks
# that its main window comes up with the given caption and client size under its menu bar, then
# drives one use with the keyboard only and reads its result from outside.
# Usage: e2e.sh <executable> <caption> <width> <height> [<probe> <step>...]
# <probe> is the built e2e_probe; each step is one of
#   keys:<key> <key>...  keys pressed in turn, named as xdotool names them (Tab, Return, 1, minus)
#   clipboard:<line>     waits until the clipboard holds this line (copied by keys such as ctrl+c)
#   drawn:<x>,<y>,<w>,<h>  waits until this rectangle of the client area holds drawn (near black)
#                        pixels
#   box:<caption>        waits until a message box with this caption comes up
#   window:<caption>     waits until a window with this caption comes up (such as "Ход решения
#                        — " and the main window's caption) and gives it the keyboard
set -euo pipefail
exe=$1 caption=$2 width=$3 height=$4
shift 4
probe=
if [ $# -gt 0 ]; then probe=$1; shift; fi

source "$(dirname "$0")/xserver.sh"
start_xserver

"$exe" &
app=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  kill -0 "$app" 2>/dev/null || { echo "the program ended before its window came up"; exit 1; }
  sleep 0.1
done
[ -n "$win" ] || { echo "no window with the caption '$caption'"; exit 1; }
sleep 0.3
geometry=$(xwininfo -id "$win")
w=$(awk '/^  Width:/ {print $2}' <<<"$geometry")
h=$(awk '/^  Height:/ {print $2}' <<<"$geometry")
# The menu bar stands above the client area, which keeps its size: the window is as wide and
# taller by the bar, whose height is the client area's offset.
offset=$((h - height))
echo "window '$caption': ${w}x${h}, client area ${width}x${height} at 0,$offset"
[ "$w" = "$width" ] && [ "$offset" -gt 0 ] && [ "$offset" -lt 80 ] ||
  { echo "expected ${width}x${height} under a menu bar"; exit 1; }

# wait_for <what> <command...>: runs the command until it succeeds, for up to 60 seconds (a
# computation may take a while, more so in a slow build).
wait_for() {
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$app" 2>/dev/null || { echo "the program died while waiting for $what"; exit 1; }
    sleep 0.1
  done
  echo "gave up waiting for $what"
  exit 1
}
on_clipboard() { "$probe" clipboard 2>/dev/null | grep -Fxq -- "$1"; }
drawn() { [ "$("$probe" dark "$win" "${@}" 2>/dev/null || echo 0)" -gt 0 ]; }
box_shown() { xdotool search --name "^$1\$" >/dev/null 2>&1; }

# Without a window manager the window gets the keyboard only when it is given it.
[ $# -eq 0 ] || xdotool windowfocus --sync "$win"
for step in "$@"; do
  case $step in
    keys:*)
      read -ra keys <<<"${step#keys:}"
      echo "keys: ${keys[*]}"
      xdotool key --delay 60 "${keys[@]}" ;;
    clipboard:*)
      wait_for "'${step#clipboard:}' on the clipboard" on_clipboard "${step#clipboard:}"
      echo "clipboard holds '${step#clipboard:}'" ;;
    drawn:*)
      IFS=, read -r x y dw dh <<<"${step#drawn:}"
      y=$((y + offset))
      wait_for "a drawing in $x,$y,$dw,$dh" drawn "$x" "$y" "$dw" "$dh"
      echo "drawn in $x,$y,$dw,$dh" ;;
    box:*)
      wait_for "a box '${step#box:}'" box_shown "${step#box:}"
      echo "box '${step#box:}' came up" ;;
    window:*)
      wait_for "a window '${step#window:}'" box_shown "${step#window:}"
      other=$(xdotool search --name "^${step#window:}\$" | head -n 1)
      xdotool windowfocus --sync "$other"
      echo "window '${step#window:}' came up and has the keyboard" ;;
    *) echo "unknown step '$step'"; exit 2 ;;
  esac
done
kill -0 "$app" || { echo "the program died"; exit 1; }
echo "ok"
