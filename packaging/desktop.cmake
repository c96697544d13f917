# Gridcraft as a desktop application: who it is (one application id), the thumbnailer, the icons,
# the freedesktop files, the install rules and the Debian package. Included by the top-level
# CMakeLists.txt once the program is defined; tests/ checks what it makes.
include(GNUInstallDirs)

# The application id, the one place it is written: the desktop entry, the metainfo, the MIME
# package, the thumbnailer entry and the icons are named after it, and the program tells the
# desktop it.
set(GRIDCRAFT_APP_ID io.github.gridcraft.Gridcraft)
# The program's name for Qt, which X11 window managers and docks see as the class of its
# windows (WM_CLASS); the desktop entry's StartupWMClass names it, so the windows belong to it.
set(GRIDCRAFT_APPLICATION_NAME Gridcraft)
set(GRIDCRAFT_ORGANIZATION Gridcraft)
set(GRIDCRAFT_ORGANIZATION_DOMAIN gridcraft.github.io)
set(GRIDCRAFT_RELEASE_DATE 2026-12-22)
set(GRIDCRAFT_RELEASE_DATE_RFC2822 "Tue, 22 Dec 2026 00:00:00 +0000")
# Who makes it and where it lives, the one place they are written: the package, the metainfo,
# the Debian copyright file, the changelog and the manual pages take them from here.
set(GRIDCRAFT_MAINTAINER "The Gridcraft developers <developers@gridcraft.invalid>")
set(GRIDCRAFT_HOMEPAGE https://gridcraft.github.io/)
set(GRIDCRAFT_MIME_TYPE application/x-gridcraft-model)
set(GRIDCRAFT_MIME_ICON application-x-gridcraft-model)
set(GRIDCRAFT_SAMPLES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/gridcraft/samples)
file(RELATIVE_PATH GRIDCRAFT_SAMPLES_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/gridcraft/samples)
set(GRIDCRAFT_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/gridcraft/translations)
file(RELATIVE_PATH GRIDCRAFT_TRANSLATIONS_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/gridcraft/translations)

# The licence, as REUSE states it (.reuse/dep5, texts in LICENSES/): the program, its part
# pictures and sample models are under the licence of the paragraph for every file, which the
# metainfo names; the Debian copyright file is that file with its licences written out.
file(READ ${CMAKE_SOURCE_DIR}/.reuse/dep5 GRIDCRAFT_DEP5)
string(REGEX MATCH "\nFiles: \\*\n[^\n]*\nLicense: ([^\n]+)" licence_match "${GRIDCRAFT_DEP5}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR ".reuse/dep5 names no licence for every file (Files: *)")
endif()
set(GRIDCRAFT_LICENSE ${CMAKE_MATCH_1})
string(FIND "${GRIDCRAFT_DEP5}" "\n\n" header_end)
string(SUBSTRING "${GRIDCRAFT_DEP5}" ${header_end} -1 GRIDCRAFT_FILES_PARAGRAPHS)
string(STRIP "${GRIDCRAFT_FILES_PARAGRAPHS}" GRIDCRAFT_FILES_PARAGRAPHS)

set(GENERATED ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildinfo.h.in ${GENERATED}/buildinfo.h @ONLY)
target_include_directories(gridcraft_rules PUBLIC ${GENERATED})

# The icons, drawn from the program icon at build time by icontool (tools/icons).
set(GRIDCRAFT_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ICONS ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES)
foreach(context_name apps/${GRIDCRAFT_APP_ID} mimetypes/${GRIDCRAFT_MIME_ICON})
    foreach(size ${GRIDCRAFT_ICON_SIZES})
        list(APPEND ICON_FILES ${ICONS}/hicolor/${size}x${size}/${context_name}.png)
    endforeach()
    list(APPEND ICON_FILES ${ICONS}/hicolor/scalable/${context_name}.svg)
endforeach()
add_custom_command(OUTPUT ${ICON_FILES}
    COMMAND icontool ${CMAKE_SOURCE_DIR}/palette/programicon.ico ${ICONS} ${GRIDCRAFT_APP_ID} ${GRIDCRAFT_MIME_ICON}
    DEPENDS icontool ${CMAKE_SOURCE_DIR}/palette/programicon.ico
    COMMENT "Drawing the desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${ICON_FILES})

# The freedesktop files and the manual pages, from their templates.
set(DESKTOP ${CMAKE_BINARY_DIR}/desktop)
# The desktop entry and the metainfo in English, then with the translations of their generic
# name, comment, summary and description written in from the translation sources.
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.desktop.in ${DESKTOP}/english/${GRIDCRAFT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.metainfo.xml.in ${DESKTOP}/english/${GRIDCRAFT_APP_ID}.metainfo.xml @ONLY)
add_custom_command(
    OUTPUT ${DESKTOP}/${GRIDCRAFT_APP_ID}.desktop ${DESKTOP}/${GRIDCRAFT_APP_ID}.metainfo.xml
    COMMAND ${GRIDCRAFT_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/i18n/translations.py desktop "${GRIDCRAFT_LANGUAGES}"
            ${CMAKE_SOURCE_DIR}/i18n ${DESKTOP}/english/${GRIDCRAFT_APP_ID}.desktop
            ${DESKTOP}/english/${GRIDCRAFT_APP_ID}.metainfo.xml ${DESKTOP}/${GRIDCRAFT_APP_ID}.desktop
            ${DESKTOP}/${GRIDCRAFT_APP_ID}.metainfo.xml
    DEPENDS ${GRIDCRAFT_TS_FILES} ${CMAKE_SOURCE_DIR}/tools/i18n/translations.py
            ${DESKTOP}/english/${GRIDCRAFT_APP_ID}.desktop ${DESKTOP}/english/${GRIDCRAFT_APP_ID}.metainfo.xml
    COMMENT "Writing the translations into the desktop entry and the metainfo"
    VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${DESKTOP}/${GRIDCRAFT_APP_ID}.desktop ${DESKTOP}/${GRIDCRAFT_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/mime.xml.in ${DESKTOP}/${GRIDCRAFT_APP_ID}.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.thumbnailer.in ${DESKTOP}/${GRIDCRAFT_APP_ID}.thumbnailer @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${DESKTOP}/copyright @ONLY)
set(COMPRESSED)
foreach(page gridcraft.1 gridcraft-thumbnailer.1 changelog)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${page}.in ${DESKTOP}/${page} @ONLY)
    # Compressed as Debian wants them, without a time stamp so the package is the same each time.
    add_custom_command(OUTPUT ${DESKTOP}/${page}.gz
        COMMAND gzip -9 -n -c ${DESKTOP}/${page} > ${DESKTOP}/${page}.gz
        DEPENDS ${DESKTOP}/${page} ${CMAKE_CURRENT_LIST_DIR}/${page}.in)
    list(APPEND COMPRESSED ${DESKTOP}/${page}.gz)
endforeach()
add_custom_target(desktop_pages ALL DEPENDS ${COMPRESSED})

# Install rules. Folders get the same rights whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS gridcraft gridcraft-thumbnailer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS gridcraft_print LIBRARY DESTINATION ${GRIDCRAFT_PRINT_SUPPORT_DIR})
install(FILES ${SAMPLE_MODELS} DESTINATION ${GRIDCRAFT_SAMPLES_INSTALL_DIR})
install(FILES ${GRIDCRAFT_QM_FILES} DESTINATION ${GRIDCRAFT_TRANSLATIONS_INSTALL_DIR})
install(FILES ${DESKTOP}/${GRIDCRAFT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DESKTOP}/${GRIDCRAFT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DESKTOP}/${GRIDCRAFT_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${DESKTOP}/${GRIDCRAFT_APP_ID}.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(DIRECTORY ${ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${DESKTOP}/gridcraft.1.gz ${DESKTOP}/gridcraft-thumbnailer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DESKTOP}/copyright ${DESKTOP}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/gridcraft)

# The Debian package (make deb): CPack's DEB generator, so the install rules above are the one
# description of what goes where, and dpkg-shlibdeps works out the Qt 6 libraries it needs.
# CPack gives every file and archive member the time SOURCE_DATE_EPOCH (the Makefile sets it),
# owner root and a sorted order, so the same sources give the same package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridcraft)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gridcraft developers")
set(CPACK_PACKAGE_CONTACT "${GRIDCRAFT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build pictures from parts on a grid")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Gridcraft is a small desktop program for building pictures from parts."
    "Pick one of 240 small part pictures in the floating Shapes palette and drop"
    "it into the boxes of a 19 by 13 grid; each box holds a back part and a front"
    "part. Models are saved as small text files, printed, and shown as previews"
    "in file managers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GRIDCRAFT_HOMEPAGE})
# On Wayland without an X server the program needs Qt's Wayland platform; in Japanese and
# Chinese a font with their glyphs; in every language Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
