# Shared by run.sh and test.sh: installs the Debian packages the project needs when they are
# missing (with apt-get, as root), and configures and builds one build directory.
packages=(build-essential cmake qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev xvfb xauth
          x11-utils xdotool fonts-dejavu-core fonts-liberation2)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Run as root once, or: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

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
