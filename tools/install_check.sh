#!/usr/bin/env bash
# Installs the built programs into a temporary prefix and checks them as a desktop sees them:
# each program's desktop entry passes desktop-file-validate without a word, names the program,
# its installed icon and its window class; started from the prefix in an X server (Xvfb), the
# program's window has the entry's name as caption, the entry's StartupWMClass as WM_CLASS and
# an icon.
# Usage: install_check.sh <build dir> <program...>
set -euo pipefail
build=$1
shift

prefix=$(mktemp -d)
xvfb=
app=
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$prefix"
}
trap cleanup EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing (desktop-file-utils)"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null

# key <entry> <key>: the value of a key of the [Desktop Entry] group.
key() { sed -n "s/^$2=//p" "$1" | head -n 1; }

for program in "$@"; do
  entry=$prefix/share/applications/$program.desktop
  [ -x "$prefix/bin/$program" ] || fail "$program: no executable in bin/"
  [ -f "$entry" ] || { fail "$program: no desktop entry"; continue; }
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$report" ] || fail "$program: desktop-file-validate says: $report"
  icon=$(key "$entry" Icon)
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$program: icon '$icon' not installed"
  [ "$(key "$entry" Exec)" = "$program" ] || fail "$program: Exec is not the program"
  [ "$(key "$entry" StartupWMClass)" = "$program" ] || fail "$program: StartupWMClass is not the program"
  name=$(key "$entry" Name)
  [ -n "$name" ] && [ "$(key "$entry" 'Name\[ru\]')" = "$name" ] || fail "$program: Name[ru] differs from Name"
  [ -n "$(key "$entry" GenericName)" ] && [ -n "$(key "$entry" Comment)" ] || fail "$program: GenericName or Comment missing"
done

# The installed programs' windows, one after the other in one X server.
exec {fd}<> <(:)
# -noreset: a server resets when its last client leaves (xdpyinfo, or the program before
# the next) and refuses connections for that moment.
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&"$fd" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$number QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

for program in "$@"; do
  entry=$prefix/share/applications/$program.desktop
  [ -f "$entry" ] || continue
  "$prefix/bin/$program" &
  app=$!
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --pid "$app" --onlyvisible 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    fail "$program: no window came up"
  else
    sleep 0.3
    caption=$(xdotool getwindowname "$win")
    [ "$caption" = "$(key "$entry" Name)" ] || fail "$program: caption '$caption' is not the entry's Name"
    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    [ "$class" = "$(key "$entry" StartupWMClass)" ] || fail "$program: WM_CLASS '$class' is not StartupWMClass"
    xprop -id "$win" -len 16 _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' ||
      fail "$program: the window has no icon"
    echo "$program: '$caption', class $class, icon set"
  fi
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
done

[ "$failed" -eq 0 ] || exit 1
echo "ok"
