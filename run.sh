#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and starts one program:
#   ./run.sh probclass | perceptron | potentials | hiergroup | syntrec
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-}
case "$program" in
  probclass|perceptron|potentials|hiergroup|syntrec) ;;
  *) echo "usage: ./run.sh probclass|perceptron|potentials|hiergroup|syntrec" >&2; exit 2 ;;
esac
[ -f "$program/CMakeLists.txt" ] || { echo "$program is not built yet" >&2; exit 2; }
source tools/setup.sh
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATREC_ONLY= -- "$program"
exec "build/$program/$program"
