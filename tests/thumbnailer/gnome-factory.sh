#!/bin/sh
# Previews as GNOME Files gets them: the real thumbnail factory runs our installed thumbnailer
# in its sandbox, which sees only /usr. The build is installed with the prefix /usr/local into a
# scratch folder, which a mount namespace of this test's own puts on /usr/local; the factory
# then finds the entry and the MIME package there and writes the preview into a scratch cache.
#
#   gnome-factory.sh CMAKE BUILD_DIR SCRATCH MODEL MIME_TYPE
set -eu
cmake=$1 build=$2 scratch=$3 model=$4 mime=$5
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x /usr/bin/python3 ] || fail "python3 is missing (Debian package python3)"
/usr/bin/python3 -c 'import gi; gi.require_version("GnomeDesktop", "3.0")' 2>/dev/null ||
    fail "GNOME's thumbnail factory is missing (Debian packages python3-gi gir1.2-gnomedesktop-3.0; make test installs them)"
command -v bwrap >/dev/null || fail "bwrap is missing (Debian package bubblewrap)"
command -v unshare >/dev/null || fail "unshare is missing (Debian package util-linux)"

# The factory's sandbox and this suite's own mount of the install need namespaces, which the
# kernel refuses inside a plain chroot or a container: there the suite cannot run, and says why
# (77 counts as skipped). Anywhere they are given, it runs.
[ "$(id -u)" -eq 0 ] && ns="unshare --mount --propagation private" || ns="unshare --map-root-user --mount"
skip() { echo "SKIP: $1 ($2); GNOME's thumbnail factory cannot run its sandbox on this machine" >&2; exit 77; }
why=$($ns true 2>&1) || skip "no mount namespace for the install" "$why"
why=$(bwrap --unshare-all --die-with-parent --ro-bind / / true 2>&1) || skip "bwrap cannot make its sandbox" "$why"

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/cache" "$scratch/models"
DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr/local >/dev/null
XDG_DATA_DIRS="$scratch/root/usr/local/share" update-mime-database "$scratch/root/usr/local/share/mime"
cp "$model" "$scratch/models/"
copy="$scratch/models/$(basename "$model")"

# As root a mount namespace is enough; anyone else gets one inside a user namespace ($ns above).
preview=$($ns sh -c 'mount --bind "$1/usr/local" /usr/local && shift && exec env -i "$@"' sh "$scratch/root" \
    PATH=/usr/local/bin:/usr/bin:/bin HOME="$scratch/home" XDG_DATA_DIRS=/usr/local/share:/usr/share \
    XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/cache" \
    /usr/bin/python3 "$here/gnome-factory.py" "$copy" "$mime") || fail "the factory made no preview"
case $preview in "$scratch/cache/thumbnails/normal/"*.png) ;; *) fail "the preview is at '$preview'" ;; esac
[ -s "$preview" ] || fail "no preview at $preview"

# The picture our thumbnailer draws at the factory's size, pixel for pixel.
"$build/gridcraft-thumbnailer" -s 128 "$copy" "$scratch/ours.png"
/usr/bin/python3 - "$preview" "$scratch/ours.png" <<'PY' || fail "the preview is not our picture"
import sys
import gi
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf
a, b = (GdkPixbuf.Pixbuf.new_from_file(p) for p in sys.argv[1:3])
same = (a.get_width(), a.get_height()) == (b.get_width(), b.get_height()) and all(
    a.get_pixels()[y * a.get_rowstride() + x * a.get_n_channels() + c] ==
    b.get_pixels()[y * b.get_rowstride() + x * b.get_n_channels() + c]
    for y in range(a.get_height()) for x in range(a.get_width()) for c in range(3))
print("%dx%d" % (a.get_width(), a.get_height()))
sys.exit(0 if same else 1)
PY
echo "GNOME's thumbnail factory made the preview $preview"
