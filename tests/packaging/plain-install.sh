#!/usr/bin/env bash
# A plain install into a prefix that other programs share, removed again as the README says:
# the install leaves the others' files alone, and removing what its manifest lists leaves
# nothing of Quorvex behind.
# usage: plain-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

mkdir -p "$prefix/share/man/man1" "$prefix/bin"
echo '.TH OTHER 1' > "$prefix/share/man/man1/other.1"
printf '#!/bin/sh\n' > "$prefix/bin/other"
cmake --install "$build" --prefix "$prefix" --strip > /dev/null

for page in quorvex quorvex-tsf; do
    [ -f "$prefix/share/man/man1/$page.1.gz" ] || { echo "no $page.1.gz installed" >&2; exit 1; }
done
[ -f "$prefix/share/man/man1/other.1" ] || { echo "another program's page was changed" >&2; exit 1; }

xargs rm < "$build/install_manifest.txt"
left=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
if [ "$left" != "./bin/other ./share/man/man1/other.1 " ]; then
    echo "left after removal: $left" >&2
    exit 1
fi
