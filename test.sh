#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test headless:
# the unit and window tests, the same under AddressSanitizer + UndefinedBehaviorSanitizer, and
# the end-to-end checks of the real programs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

jobs=$(nproc)
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATREC_ONLY=
(cd build && ctest --output-on-failure -j "$jobs")

configure_and_build build-asan -DPATREC_ONLY= -DCMAKE_BUILD_TYPE=Debug -DPATREC_SANITIZE=ON -DPATREC_BENCH=OFF
(cd build-asan && LSAN_OPTIONS="suppressions=$PWD/../tools/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs" -LE e2e)
echo "All tests passed."
