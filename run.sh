#!/usr/bin/env bash
# Sets up what running needs on a fresh Debian 12 machine, builds one program and starts it:
#   ./run.sh <program> [program options]   (the programs are listed in tools/programs)
# It builds in build-run/, apart from the tests' build/, so that neither rebuilds the other.
set -euo pipefail
cd "$(dirname "$0")"
mapfile -t programs < tools/programs
program=${1:-}
usage="usage: ./run.sh $(IFS='|'; echo "${programs[*]}") [program options]"
[[ " ${programs[*]} " == *" $program "* ]] || { echo "$usage" >&2; exit 2; }
[ -f "$program/CMakeLists.txt" ] || { echo "$program is not built yet" >&2; exit 2; }
source tools/setup.sh
require_packages "${run_packages[@]}"
# Without the tests, whose packages running does not need, and with warnings left as warnings.
configure_and_build build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATREC_ONLY= \
  -DPATREC_TESTS=OFF -DPATREC_WERROR=OFF -- "$program"
exec "build-run/$program/$program" "${@:2}"
