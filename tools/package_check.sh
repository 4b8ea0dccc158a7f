#!/usr/bin/env bash
# Makes the Debian package from a build's programs with CPack (which strips them) and checks it
# as Debian checks its own packages: lintian reports no error; the control fields say what the
# project says; each program's AppStream metainfo passes appstreamcli, its desktop entry
# desktop-file-validate; its manual pages, English and Russian, render with man without a
# warning and name every option, value and argument its --help prints, and no option it does
# not print; the package holds exactly the files `cmake --install` installs; each program,
# started from the unpacked package in an X server (Xvfb), shows its window.
# Usage: package_check.sh <build dir> <version> <program...>
# A missing tool skips the check (exit status 77, which CTest shows as skipped); with CI=true
# it fails it instead.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
shift 2

missing=()
for tool in cpack lintian appstreamcli desktop-file-validate man col dpkg-deb dpkg-shlibdeps Xvfb \
            xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing tools: ${missing[*]} (tools/setup.sh's test packages install them)"
  [ "${CI:-}" = true ] && exit 1
  echo "SKIPPED"
  exit 77
fi

source "$(dirname "$0")/xserver.sh"
scratch=$(mktemp -d)

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The package, from the programs this build has built.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack could not make the package"; exit 1; }
debs=("$scratch"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package: ${debs[*]}"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Section Maintainer Depends

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = patrec ] || fail "Package is not patrec"
[ "$(field Version)" = "$version" ] || fail "Version is not $version"
[ "$(field Section)" = education ] || fail "Section is not education"
for dependency in libqt6widgets6 qt6-wayland fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
  [[ ", $(field Depends)," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency"
done

# lintian: every tag it reports is shown; an error fails.
lintian --fail-on error "$deb" || fail "lintian reports errors"

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# The package holds what `cmake --install` installs, no more and no less.
DESTDIR=$scratch/install cmake --install "$build" --prefix /usr >/dev/null
files() { (cd "$1" && find . ! -type d | sort); }
if ! diff <(files "$scratch/install") <(files "$root") >"$scratch/diff"; then
  fail "the package's files differ from cmake --install's (< install, > package):"
  cat "$scratch/diff"
fi

# options <help text>: each option --help prints, with its value's name: "--seed N".
options() {
  sed -n '/^Options:/,/^$/p' <<<"$1" | grep '^  -' | sed 's/^  //; s/  .*//' |
    sed 's/, /\n/g' | sed 's/ <\(.*\)>$/ \1/'
}
# synopsis <rendered page>: the line under the page's first section heading but the name.
synopsis() { awk 'NR > 1 && /^[^ ]/ { n++; next } n == 2 && NF { sub(/^ +/, ""); print; exit }' <<<"$1"; }

for program in "$@"; do
  entry=$root/usr/share/applications/$program.desktop
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$report" ] || fail "$program: desktop-file-validate says: $report"

  metainfo=$(ls "$root"/usr/share/metainfo/*."$program".metainfo.xml 2>/dev/null || true)
  if [ -z "$metainfo" ]; then
    fail "$program: no metainfo"
  else
    appstreamcli validate --no-net "$metainfo" >"$scratch/as" 2>&1 ||
      { cat "$scratch/as"; fail "$program: appstreamcli validate fails"; }
    grep -qF "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$metainfo" ||
      fail "$program: the metainfo does not launch $program.desktop"
    grep -qF "<release version=\"$version\"" "$metainfo" ||
      fail "$program: the metainfo has no release $version"
  fi

  help=$(LC_ALL=C.UTF-8 "$root/usr/bin/$program" --help) || fail "$program: --help fails"
  usage=$(sed -n 's/^Usage: //p' <<<"$help")
  mapfile -t offered < <(options "$help")
  [ ${#offered[@]} -gt 0 ] || fail "$program: --help lists no options"
  for page in "$root/usr/share/man/man1/$program.1.gz" "$root/usr/share/man/ru/man1/$program.1.gz"; do
    short=${page#"$root"}
    [ -f "$page" ] || { fail "$program: no $short"; continue; }
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/warnings" | col -b)
    [ ! -s "$scratch/warnings" ] || { fail "$short: man warns:"; cat "$scratch/warnings"; }
    flat=$(tr -s ' \n' '  ' <<<"$text")
    for option in "${offered[@]}"; do
      grep -qE -- "(^|[^[:alnum:]-])${option//|/\\|}([^[:alnum:]-]|$)" <<<"$flat" ||
        fail "$short: --help's '$option' is missing"
    done
    for option in $(grep -oE -- '(^|[^[:alnum:]-])--[[:alnum:]][[:alnum:]-]*' <<<"$flat" |
                    sed 's/^[^-]//' | sort -u); do
      printf '%s\n' "${offered[@]}" | grep -qE -- "^$option( |$)" ||
        fail "$short: '$option' is not an option --help prints"
    done
    # The synopsis takes what the usage takes: in English word for word, in Russian as many
    # bracketed words.
    page_synopsis=$(synopsis "$text")
    if [[ $page == */man1/$program.1.gz && $page != */ru/* ]]; then
      [ "$page_synopsis" = "$usage" ] || fail "$short: synopsis '$page_synopsis', usage '$usage'"
    else
      [ "$(grep -o '\[' <<<"$page_synopsis" | wc -l)" = "$(grep -o '\[' <<<"$usage" | wc -l)" ] ||
        fail "$short: synopsis '$page_synopsis' does not take what '$usage' takes"
    fi
  done
done

# Each program from the unpacked package, one after the other in one X server.
start_xserver
export LC_ALL=C.UTF-8
for program in "$@"; do
  name=$(sed -n 's/^Name=//p' "$root/usr/share/applications/$program.desktop" | head -n 1)
  start_window "$root/usr/bin/$program"
  if [ -z "$win" ]; then
    fail "$program: no window came up from the package"
  else
    caption=$(xdotool getwindowname "$win")
    [ "$caption" = "$name" ] || fail "$program: caption '$caption' is not the entry's Name '$name'"
    echo "$program: window '$caption' from the package"
  fi
  stop_app
done

[ "$failed" -eq 0 ] || exit 1
echo "ok"
