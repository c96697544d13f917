#!/bin/sh
# The licence stated the way the free desktop states it, and the same everywhere: the sources
# pass `reuse lint` (every file has its copyright and licence, .reuse/dep5, texts in LICENSES/);
# the README and the metainfo name the licence of every file; the Debian copyright file writes
# out each licence its paragraphs name.
#
#   check-licence.sh SOURCE_DIR DESKTOP_DIR LICENCE APP_ID
set -eu
src=$1 desktop=$2 licence=$3 id=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v reuse >/dev/null || fail "reuse is missing (Debian package reuse; make test installs it)"

if [ -e "$src/.git" ]; then
    reuse --root "$src" lint || fail "reuse lint"
else
    # Outside a git checkout reuse cannot tell the build folders from the sources.
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    (cd "$src" && tar --exclude='./build*' --exclude='./gridcraft_*.deb' -cf - .) | tar -xf - -C "$copy"
    reuse --root "$copy" lint || fail "reuse lint"
fi

grep -qF "$licence" "$src/README.md" || fail "the README does not name the licence $licence"
grep -qF "<project_license>$licence</project_license>" "$desktop/$id.metainfo.xml" ||
    fail "the metainfo's project_license is not $licence"
copyright=$desktop/copyright
grep -q '^Files: \*$' "$copyright" || fail "the copyright file has no paragraph for every file"
for name in $(sed -n '/^Files:/,/^$/s/^License: //p' "$copyright" | sort -u); do
    # A stand-alone paragraph: the licence's name, then its text.
    awk -v name="$name" 'found && /^ / { ok = 1 } { found = ($0 == "License: " name) && !files }
        /^Files:/ { files = 1 } /^$/ { files = 0 } END { exit !ok }' "$copyright" ||
        fail "the copyright file does not write out $name"
    [ -f "$src/LICENSES/$name.txt" ] || fail "LICENSES/$name.txt is missing"
done
echo "licence $licence: reuse lint passes; README, metainfo and copyright file agree"
