#!/bin/sh
# Installs the build into a scratch folder as a package would (prefix /usr, DESTDIR), checks the
# list of installed files against the expected one, validates the desktop entry, the metainfo
# and the MIME package with the desktop's own tools, and runs the installed programs.
#
#   check-install.sh CMAKE BUILD_DIR SCRATCH EXPECTED_LIST APP_ID
set -eu
cmake=$1 build=$2 dest=$3 expected=$4 id=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; make test installs it)"; }
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need update-mime-database shared-mime-info

rm -rf "$dest" "$dest.list" "$dest.data"
DESTDIR="$dest" "$cmake" --install "$build" --prefix /usr >/dev/null

(cd "$dest" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$dest.list"
LC_ALL=C sort "$expected" | diff -u - "$dest.list" || fail "the installed files are not the expected ones"
[ -z "$(cd "$dest" && find . -type d -empty)" ] || fail "empty folders installed"

share=$dest/usr/share
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" || fail "metainfo"
# The MIME package must build a database; an error in it is reported on stderr.
mkdir -p "$dest.data/mime/packages"
cp "$share/mime/packages/$id.xml" "$dest.data/mime/packages/"
errors=$(XDG_DATA_DIRS="$dest.data" update-mime-database "$dest.data/mime" 2>&1 >/dev/null) || fail "MIME package: $errors"
[ -z "$errors" ] || fail "MIME package: $errors"
grep -q '^Exec=gridcraft-thumbnailer -s %s %i %o$' "$share/thumbnailers/$id.thumbnailer" || fail "thumbnailer entry"
for page in "$share"/man/man1/*.gz "$share"/doc/gridcraft/changelog.gz; do gzip -t "$page" || fail "$page"; done

# The installed programs answer and find what they need.
version=$("$dest/usr/bin/gridcraft" --version) || fail "gridcraft --version"
echo "$version" | grep -Eq '^gridcraft [0-9]+\.[0-9]+' || fail "gridcraft --version said: $version"
"$dest/usr/bin/gridcraft-thumbnailer" -s 128 "$share/gridcraft/samples/Panels.pic" "$dest.png" ||
    fail "the installed thumbnailer"
[ -s "$dest.png" ] || fail "no preview written"
rm -f "$dest.png"
echo "installed files, desktop entry, metainfo, MIME package and programs all right"
