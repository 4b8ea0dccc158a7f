#!/usr/bin/env bash
# The English translations of a program's (or the runtime's) texts, kept in <dir>/translations/
# as Qt's .ts files and compiled into the program at build time.
#   translations.sh update <dir> <ts>  reads the marked texts of <dir>'s sources into <ts>:
#                                      new ones come in unfinished, gone ones leave.
#   translations.sh check <dir> <ts>   fails when a marked text has no finished translation
#                                      or <ts> holds one that the sources no longer mark.
# Texts are marked by tr() in the windows, by rt::Tr and PATREC_TR (core/translate.h) in the
# computations, and by QT_TRANSLATE_NOOP.
set -euo pipefail
mode=$1 dir=$2 ts=$3
bin=${QT_BIN:-/usr/lib/qt6/bin}
mapfile -t sources < <(find "$dir" \( -name tests -o -name translations \) -prune -o \
                         \( -name '*.cpp' -o -name '*.h' \) -print | sort)
update() {
  "$bin/lupdate" -silent -no-obsolete -locations none -source-language ru -target-language en \
    -tr-function-alias QT_TRANSLATE_NOOP+=PATREC_TR,translate+=Tr "${sources[@]}" -ts "$1"
}
case $mode in
  update) update "$ts" ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$ts" "$work/copy.ts"
    update "$work/copy.ts" >/dev/null
    if ! diff -q <(grep -c '<message' "$ts") <(grep -c '<message' "$work/copy.ts") >/dev/null; then
      echo "$ts: the sources mark other texts than it holds; run: tools/translations.sh update $dir $ts"
      diff <(grep -A1 '<source>' "$ts" | grep '<source>' | sort) \
           <(grep -A1 '<source>' "$work/copy.ts" | grep '<source>' | sort) || true
      exit 1
    fi
    report=$("$bin/lrelease" "$work/copy.ts" -qm "$work/copy.qm")
    echo "$report"
    if grep -qE '[1-9][0-9]* unfinished|Ignored [0-9]+ untranslated' <<<"$report"; then
      echo "$ts: unfinished translations:"
      grep -B3 'type="unfinished"' "$work/copy.ts" | grep '<source>' || true
      exit 1
    fi
    ;;
  *) echo "usage: $0 update|check <dir> <ts>" >&2; exit 2 ;;
esac
