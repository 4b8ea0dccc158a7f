#!/usr/bin/env bash
# End-to-end check of one program: starts the real executable in an X server (Xvfb) and checks
# that its main window comes up with the given caption and client size.
# Usage: e2e.sh <executable> <caption> <width> <height>
set -euo pipefail
exe=$1 caption=$2 width=$3 height=$4

# Xvfb picks a free display itself and writes its number to the pipe, so parallel runs never
# share a server.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$fd" || { echo "Xvfb did not start"; exit 1; }
display=:$number
app=
# Waits for the server to be gone: a server still shutting down removes its socket file,
# which may by then belong to the next check's server on the same display number.
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
ready=
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
[ -n "$ready" ] || { echo "the X server on $display does not answer"; exit 1; }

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
echo "window '$caption': ${w}x${h}"
[ "$w" = "$width" ] && [ "$h" = "$height" ] || { echo "expected ${width}x${height}"; exit 1; }
kill -0 "$app" || { echo "the program died"; exit 1; }
echo "ok"
