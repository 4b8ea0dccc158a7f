#!/usr/bin/env bash
# Checks a program's command line without any display: --help and --version (the program's name
# and the project's version) answer on standard output with exit status 0; an unknown option or
# a bad seed or language gets the usage on standard error and exit status 2; a data file that
# cannot be opened is refused in the language asked for. With no display at all, a
# program that started its window would fail.
# Usage: cli.sh <executable> <version>
set -euo pipefail
exe=$1
version=$2
name=$(basename "$exe")
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() { echo "$name $*"; echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"; exit 1; }
# expect <status> <arguments...>: runs the program and checks its exit status.
expect() {
  local status=$1 got=0
  shift
  timeout 20 "$exe" "$@" >"$out" 2>"$err" || got=$?
  [ "$got" = "$status" ] || fail "$*: exit status $got, expected $status"
}
has() { grep -qF -- "$2" "$1" || fail "$ARGS: '$2' missing"; }
empty() { [ ! -s "$1" ] || fail "$ARGS: $(basename "$1") not empty"; }

case $name in
  potentials) seeded= ;;
  *) seeded=yes ;;
esac

ARGS=--help; expect 0 --help
has "$out" "Usage: $name [options]"; empty "$err"
if [ -n "$seeded" ]; then has "$out" "--seed <N>"; elif grep -q -- --seed "$out"; then fail "--help offers --seed"; fi
ARGS=--version; expect 0 --version
[ "$(cat "$out")" = "$name $version" ] || fail "--version: not '$name $version'"; empty "$err"
ARGS=--bogus; expect 2 --bogus
has "$err" "Unknown option 'bogus'."; has "$err" "Usage: $name [options]"; empty "$out"
for bad in -1 x; do
  ARGS="--seed $bad"; expect 2 --seed "$bad"
  has "$err" "Usage: $name [options]"; empty "$out"
  if [ -n "$seeded" ]; then has "$err" "not '$bad'."; else has "$err" "Unknown option"; has "$err" "seed"; fi
done
ARGS="--lang de"; expect 2 --lang de
has "$err" "--lang takes ru or en, not 'de'."; has "$err" "Usage: $name [options]"; empty "$out"
ARGS=--help; expect 0 --help; has "$out" "--lang <ru|en>"
# A data file that cannot be opened is refused in the language asked for, before any window.
if grep -qF "[file]" "$out"; then
  ARGS="--lang en missing.csv"; expect 2 --lang en /nonexistent/missing.csv
  has "$err" "Could not open the file"; has "$err" "no such file"; empty "$out"
  ARGS="--lang ru missing.csv"; expect 2 --lang ru /nonexistent/missing.csv
  has "$err" "Не удалось открыть файл «/nonexistent/missing.csv»: такого файла нет."; empty "$out"
  # A file that opens but is no data of the program: where and why, and still no window.
  bad=$(mktemp --suffix=.csv)
  printf '1;2\n\0\n' >"$bad"
  ARGS="binary file"; expect 2 "$bad"
  has "$err" "строка 2, столбец 1: это не текст, а двоичные данные."; empty "$out"
  if [ "$name" = potentials ]; then
    # More training points of a class than the program takes.
    for i in $(seq 1001); do echo "$i;0;1"; done >"$bad"
    echo "0;0;2" >>"$bad"
    ARGS="1001 training points"; expect 2 --lang en "$bad"
    has "$err" "line 1001, column 3"; empty "$out"
  fi
  rm -f "$bad"
fi
echo "ok"
