#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test headless:
# the unit and window tests, the same under AddressSanitizer + UndefinedBehaviorSanitizer, the
# end-to-end checks of the real programs under Xvfb, the check of an installation into a
# temporary prefix (desktop entries, icons, window class and icon), the Debian package made
# from the build, checked as Debian checks packages (not under the sanitizers: label package),
# and the data-file readers' fuzz targets built with clang. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
require_packages "${run_packages[@]}" "${test_packages[@]}"

jobs=$(nproc)
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATREC_ONLY= -DPATREC_TESTS=ON \
  -DPATREC_BENCH=ON -DPATREC_WERROR=ON
(cd build && ctest --output-on-failure -j "$jobs")

configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DPATREC_ONLY= -DPATREC_SANITIZE=ON \
  -DPATREC_TESTS=ON -DPATREC_BENCH=OFF -DPATREC_WERROR=ON
(cd build-asan && LSAN_OPTIONS="suppressions=$PWD/../tools/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs" -LE "e2e|package")

# The data-file readers' fuzz targets, built with clang from the programs' computations and run
# once over their seed corpora (tools/fuzz.sh fuzzes with them).
configure_fuzz_build build-fuzz
cmake --build build-fuzz -j "$jobs" --target fuzz
(cd build-fuzz && ctest --output-on-failure -j "$jobs")
echo "All tests passed."
