#!/bin/sh
# Removes what `cmake --install BUILD --prefix PREFIX` puts in DESTDIR+PREFIX: the list comes
# from an install of the same build into a scratch folder. Then the program's own folders go
# when they are empty. Nothing else is touched (the user's models folder least of all).
#
#   uninstall.sh BUILD PREFIX [DESTDIR]
set -eu
build=$1 prefix=$2 destdir=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch" cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$scratch" && find . ! -type d) | while read -r file; do
    target="$destdir/${file#./}"
    if [ -e "$target" ] || [ -L "$target" ]; then rm -f "$target" && echo "removed $target"; fi
done
for folder in share/gridcraft/samples share/gridcraft share/doc/gridcraft; do
    rmdir "$destdir$prefix/$folder" 2>/dev/null || true
done
