#!/usr/bin/env bash
# Start-up of every program beside a bare Qt 6 window with a dozen controls, measured from
# outside under Xvfb until each window is painted (bench/startup_bench.cpp):
#   bench/startup.sh [build dir] [repetitions]      (default: build, 9)
# The build directory is one configured with the benchmarks (PATREC_TESTS and PATREC_BENCH);
# what is missing in it is built first. Read the median lines: the program's time, the bare
# window's (bare_ms) and the program's time over the bare window's (ratio). Extra arguments
# after the two go to Google Benchmark (--benchmark_filter=probclass, for one program).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repetitions=${2:-9}
shift $(( $# < 2 ? $# : 2 ))
mapfile -t programs < tools/programs
log=$(mktemp)
cmake --build "$build" -j "$(nproc)" --target bare_window startup_bench "${programs[@]}" >"$log" 2>&1 ||
  { cat "$log"; exit 1; }
rm -f "$log"

source tools/xserver.sh
start_xserver
runtime=$(mktemp -d)
scratch=$runtime
# The default run: the C locale, which speaks Russian.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= XDG_RUNTIME_DIR=$runtime

executables=()
for p in "${programs[@]}"; do executables+=("$build/$p/$p"); done
"$build/bench/startup_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true "$@" "$build/bench/bare_window" "${executables[@]}"
