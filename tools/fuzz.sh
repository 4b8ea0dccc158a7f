#!/usr/bin/env bash
# Fuzzes the data-file readers with libFuzzer (clang, AddressSanitizer + UndefinedBehaviorSanitizer):
#   tools/fuzz.sh [runs] [program...]     (default: 1000000 runs of each program that has a reader)
# Each program's tests/<program>_fuzz.cpp holds the entry point, built against the program's
# computation <program>_core as CMake makes it, in build-fuzz (PATREC_FUZZ; ./test.sh builds
# the same); its seed corpus is tests/corpus/. New inputs the fuzzer finds go to
# build-fuzz/<program>/corpus, not into the repository; the tests replay the committed corpus
# through the readers.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
runs=${1:-1000000}
shift || true
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  while read -r p; do [ -f "$p/tests/${p}_fuzz.cpp" ] && programs+=("$p"); done < tools/programs
fi
command -v clang++ >/dev/null || { echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2; exit 1; }

targets=()
for p in "${programs[@]}"; do targets+=("${p}_fuzz"); done
echo "== building ${targets[*]}"
configure_fuzz_build build-fuzz
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

for p in "${programs[@]}"; do
  out=build-fuzz/$p
  mkdir -p "$out/corpus"
  cp -n "$p"/tests/corpus/* "$out/corpus/" 2>/dev/null || true
  echo "== $p: $runs runs"
  if ! "$out/${p}_fuzz" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$out/" "$out/corpus" >"$out/log" 2>&1; then
    tail -n 40 "$out/log"
    echo "$p: the fuzzer found an input that breaks the reader (see $out/crash-*)" >&2
    exit 1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/log"
done
echo "Fuzzing done."
