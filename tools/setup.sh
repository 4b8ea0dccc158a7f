# Shared by run.sh and test.sh: installs the Debian packages the project needs when they are
# missing (with apt-get, as root), and configures and builds one build directory.

# What building and running a program needs: the compiler, CMake, Qt 6 with SVG (the window
# icons and saved pictures) and its Wayland platform (native on Wayland sessions), the fonts,
# libcsv for data files, Qt's translation tools for the English texts and Qt's own Russian.
run_packages=(build-essential cmake qt6-base-dev qt6-svg-dev qt6-wayland fonts-dejavu-core
              fonts-liberation2 libcsv-dev qt6-l10n-tools qt6-translations-l10n)
# What the tests need besides: GoogleTest, Google Benchmark, an X server and X tools for the
# end-to-end checks, desktop-file-utils for checking the installed desktop entries, clang with
# its fuzzer and sanitizer runtimes for the data-file readers' fuzz targets, the X DAMAGE
# library through which the start-up benchmark sees a window painted, and what checks the
# Debian package: dpkg-dev (dpkg-shlibdeps, for its dependencies), fakeroot, lintian, appstream
# (appstreamcli) and man-db (man, for rendering the manual pages).
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth x11-utils xdotool desktop-file-utils
               clang libclang-rt-14-dev libxdamage-dev dpkg-dev fakeroot lintian appstream man-db)

# require_packages <package...>: installs the missing ones, or names them.
require_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Run as root once, or: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# configure_and_build <dir> [cmake options...] [-- target]
configure_and_build() {
  local dir=$1 target=()
  shift
  local options=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then target=(--target "$2"); break; fi
    options+=("$1")
    shift
  done
  cmake -S . -B "$dir" "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}

# configure_fuzz_build <dir>: the fuzz targets' build (PATREC_FUZZ) with clang, warnings as
# errors; `cmake --build <dir> --target fuzz` then builds them all.
configure_fuzz_build() {
  cmake -S . -B "$1" -DCMAKE_CXX_COMPILER=clang++ -DPATREC_FUZZ=ON -DPATREC_WERROR=ON >/dev/null
}
