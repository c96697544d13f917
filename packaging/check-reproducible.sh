#!/bin/sh
# Builds the Debian package again from a fresh copy of the sources, in other folders, with other
# file times and another umask but the same SOURCE_DATE_EPOCH, and compares it byte for byte
# with the package `make deb` left in this folder.
#
#   check-reproducible.sh SCRATCH SOURCE_DATE_EPOCH
set -eu
epoch=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
first=$(ls gridcraft_*.deb 2>/dev/null || true)
[ -n "$first" ] && [ "$(echo "$first" | wc -l)" -eq 1 ] || fail "no package here to compare with: run make deb first"

rm -rf "$1"
mkdir -p "$1/src"
scratch=$(cd "$1" && pwd)
# The sources as they are now (tracked files and new ones not ignored), written afresh, so
# every file has a new time.
if [ -e .git ]; then
    git ls-files -z --cached --others --exclude-standard |
        xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf - | tar -xmf - -C "$scratch/src"
else
    tar --exclude='./build*' --exclude='./gridcraft_*.deb' -cf - . | tar -xmf - -C "$scratch/src"
fi
# Under another umask than the usual one, as some users have.
(umask 002 && make -C "$scratch/src" deb SOURCE_DATE_EPOCH="$epoch") >"$scratch/build.log" 2>&1 ||
    { tail -n 40 "$scratch/build.log"; fail "the second build failed (log: $scratch/build.log)"; }
second=$scratch/src/$first
[ -f "$second" ] || fail "the second build made no $first"

if cmp -s "$first" "$second"; then
    echo "the package built twice is the same, byte for byte: $first"
    exit 0
fi
# Which part differs, to start looking from.
mkdir -p "$scratch/a" "$scratch/b"
(here=$(pwd) && cd "$scratch/a" && ar x "$here/$first")
(cd "$scratch/b" && ar x "$second")
same=yes
for member in $(ls "$scratch/a"); do
    cmp -s "$scratch/a/$member" "$scratch/b/$member" || { echo "differs: $member" >&2; same=no; }
done
[ $same = no ] || { echo "the members are the same; their headers:" >&2; ar tv "$first" >&2; ar tv "$second" >&2; }
dpkg-deb -c "$first" >"$scratch/a.list"
dpkg-deb -c "$second" >"$scratch/b.list"
diff -u "$scratch/a.list" "$scratch/b.list" >&2 || true
fail "two builds of the same sources gave different packages ($first and $second)"
