#!/usr/bin/env bash
# The files a desktop and a package manager read about Quorvex: its manual pages agree on
# their date and section names, the desktop entry and the AppStream entry validate, the icon
# comes in every size a panel asks for.
# usage: metadata.sh SOURCE_DIR
set -euo pipefail
cd "$1"
fail() { echo "$*" >&2; exit 1; }

pages=(app/quorvex.1 cli/quorvex-tsf.1 app/quorvex-take.1)
# The fields after the name and section: date, source, manual.
heading() { sed -n 's/^\.TH [^ ]* [0-9] //p' "$1"; }
for page in "${pages[@]}"; do
    [ "$(heading "$page")" = "$(heading "${pages[0]}")" ] ||
        fail "$page: heading '$(heading "$page")' differs from '$(heading "${pages[0]}")'"
    sections=$(sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$page")
    while IFS= read -r name; do
        case $name in
        ИМЯ | СИНТАКСИС | ОПИСАНИЕ | КОМАНДЫ | ПАРАМЕТРЫ | "КОДЫ ВЫХОДА" | ФАЙЛЫ | ЗАМЕЧАНИЯ | \
            ПРИМЕРЫ | "СМОТРИТЕ ТАКЖЕ") ;;
        *) fail "$page: section '$name' is not one of the pages' common names" ;;
        esac
    done <<< "$sections"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
released=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' \
    app/org.quorvex.quorvex.metainfo.xml)
[[ "$(heading "${pages[0]}")" == "\"$released\""* ]] ||
    fail "the manual pages are not dated as the release ($released)"

desktop-file-validate app/quorvex.desktop
grep -q '^Keywords\[ru\]=' app/quorvex.desktop || fail "the desktop entry has no Russian keywords"
appstreamcli validate --no-net --pedantic app/org.quorvex.quorvex.metainfo.xml > /dev/null

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 22 24 32 48 64 128; do
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "app/icons/quorvex-$size.png")
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$width.$height" = "$size.$size" ] || fail "quorvex-$size.png is $width × $height"
done
