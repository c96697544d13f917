#!/bin/sh
# Brings the desktop's caches of applications, file types and icons up to date for the data
# folder SHARE (/usr/local/share, ~/.local/share), with whichever tools are installed.
share=$1
if command -v update-desktop-database >/dev/null && [ -d "$share/applications" ]; then
    update-desktop-database -q "$share/applications"
fi
if command -v update-mime-database >/dev/null && [ -d "$share/mime" ]; then
    update-mime-database "$share/mime" 2>/dev/null
fi
if command -v gtk-update-icon-cache >/dev/null && [ -d "$share/icons/hicolor" ]; then
    gtk-update-icon-cache -q -t -f "$share/icons/hicolor"
fi
exit 0
