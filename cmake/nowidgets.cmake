# Fails when a file of the rules includes a header of Qt Widgets or Qt Print Support, however the
# include is spelled (<QWidget>, <qwidget.h>, <QtWidgets/QWidget>, "QtWidgets/qwidget.h"). The
# rules' include path cannot keep those headers out: Qt's modules share one include root, through
# which <QtWidgets/QWidget> is found. So the headers' names are read from the modules' own folders
# and every include line of every rule file is checked against them.
#
#   cmake -DFILES=<file listing the sources, one a line> -DFORBIDDEN=<module folders, joined by |>
#         -DALLOWED=<module folders whose names may be included, joined by |> -DSTAMP=<file>
#         -P nowidgets.cmake
#
# A name found in an allowed module too (qaction.h, which Qt Widgets only passes on to Qt Gui) is
# that module's and passes, unless spelled with the forbidden module's folder.

cmake_minimum_required(VERSION 3.25)

foreach(var FILES FORBIDDEN ALLOWED STAMP)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "nowidgets.cmake: ${var} is not set")
    endif()
endforeach()

string(REPLACE "|" ";" FORBIDDEN "${FORBIDDEN}")
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
set(forbidden_names)
set(forbidden_modules)
foreach(dir ${FORBIDDEN})
    get_filename_component(module "${dir}" NAME)
    list(APPEND forbidden_modules "${module}")
    file(GLOB names RELATIVE "${dir}" "${dir}/*")
    list(APPEND forbidden_names ${names})
endforeach()
foreach(dir ${ALLOWED})
    file(GLOB names RELATIVE "${dir}" "${dir}/*")
    if(names)
        list(REMOVE_ITEM forbidden_names ${names})
    endif()
endforeach()
if(NOT forbidden_names)
    message(FATAL_ERROR "nowidgets.cmake: no header names found in ${FORBIDDEN}")
endif()
list(JOIN forbidden_modules "|" modules_regex)

file(STRINGS "${FILES}" sources)
set(faults)
foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        get_filename_component(name "${header}" NAME)
        if(header MATCHES "^(${modules_regex})(/|$)" OR name IN_LIST forbidden_names)
            list(APPEND faults "${source}: ${line}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "A rule includes a widget header; the rules use Qt Core and Qt Gui only:\n  ${listed}")
endif()
file(TOUCH "${STAMP}")
