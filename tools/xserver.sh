# Sourced by the checks that start real programs: one X server (Xvfb) of their own and the
# program under test, both ended however the check ends.
#   start_xserver              starts the server and exports DISPLAY for it
#   start_window <command...>  starts a program; `app` is its pid, `win` its first visible
#                              window once one has come up (empty when none did)
#   stop_app                   ends that program
# A check that has more to remove at its end sets `scratch` to a folder: it goes too.

xvfb=
app=
win=
scratch=
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  # Waits for the server to be gone: a server still shutting down removes its socket file,
  # which may by then belong to the next check's server on the same display number.
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

start_xserver() {
  # Xvfb picks a free display itself and writes its number to the pipe, so parallel checks
  # never share a server.
  local fd number
  exec {fd}<> <(:)
  # -noreset: a server resets when its last client leaves (xdpyinfo, or the program before
  # the next) and refuses connections for that moment.
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 10 number <&"$fd" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$number QT_QPA_PLATFORM=xcb
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "the X server on $DISPLAY does not answer"
  exit 1
}

start_window() {
  "$@" &
  app=$!
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --pid "$app" --onlyvisible 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  # A window that has just come up may not have its caption and properties yet.
  if [ -n "$win" ]; then sleep 0.3; fi
}

stop_app() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}
