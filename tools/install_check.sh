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

source "$(dirname "$0")/xserver.sh"
prefix=$(mktemp -d)
scratch=$prefix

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
start_xserver
for program in "$@"; do
  entry=$prefix/share/applications/$program.desktop
  [ -f "$entry" ] || continue
  start_window "$prefix/bin/$program"
  if [ -z "$win" ]; then
    fail "$program: no window came up"
  else
    caption=$(xdotool getwindowname "$win")
    [ "$caption" = "$(key "$entry" Name)" ] || fail "$program: caption '$caption' is not the entry's Name"
    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    [ "$class" = "$(key "$entry" StartupWMClass)" ] || fail "$program: WM_CLASS '$class' is not StartupWMClass"
    xprop -id "$win" -len 16 _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' ||
      fail "$program: the window has no icon"
    echo "$program: '$caption', class $class, icon set"
  fi
  stop_app
done

[ "$failed" -eq 0 ] || exit 1
echo "ok"
