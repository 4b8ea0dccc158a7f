#!/usr/bin/env bash
# Sets up what running needs on a fresh Debian 12 machine, builds one program and starts it:
#   ./run.sh <program> [program options]   (the programs are listed in tools/programs)
set -euo pipefail
cd "$(dirname "$0")"
mapfile -t programs < tools/programs
program=${1:-}
usage="usage: ./run.sh $(IFS='|'; echo "${programs[*]}") [program options]"
[[ " ${programs[*]} " == *" $program "* ]] || { echo "$usage" >&2; exit 2; }
[ -f "$program/CMakeLists.txt" ] || { echo "$program is not built yet" >&2; exit 2; }
source tools/setup.sh
require_packages "${run_packages[@]}"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATREC_ONLY=)
# A new build directory leaves out the tests, whose packages running does not need; one that
# ./test.sh has set up keeps them.
[ -f build/CMakeCache.txt ] || options+=(-DPATREC_TESTS=OFF)
configure_and_build build "${options[@]}" -- "$program"
exec "build/$program/$program" "${@:2}"
