# Asks GNOME's thumbnail factory (libgnome-desktop, the one GNOME Files uses) for the preview of
# a model, as the file manager does: the factory finds our thumbnailer entry, runs the
# thumbnailer in its sandbox and saves the preview in the thumbnail cache.
#
#   gnome-factory.py MODEL MIME-TYPE
import sys

import gi

gi.require_version("GnomeDesktop", "3.0")
from gi.repository import GnomeDesktop, Gio  # noqa: E402

path, mime = sys.argv[1], sys.argv[2]
model = Gio.File.new_for_path(path)
uri = model.get_uri()
mtime = model.query_info("time::modified", Gio.FileQueryInfoFlags.NONE, None).get_attribute_uint64("time::modified")
factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.NORMAL)
if not factory.can_thumbnail(uri, mime, mtime):
    sys.exit("the factory knows no thumbnailer for " + mime)
picture = factory.generate_thumbnail(uri, mime, None)
factory.save_thumbnail(picture, uri, mtime, None)
print(factory.lookup(uri, mtime))
