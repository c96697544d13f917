# The rules layer holds to its place, checked when the build is configured and before the rules
# are compiled:
# - a file's path tells its layer: every source of the rules targets lies in core/, thumbnailer/
#   or a feature folder's rules/ folder, and every file of a rules/ folder is built into them;
# - the rules include no widget header, however spelled (nowidgets.cmake says why the include
#   path alone cannot keep them out), checked before any of them is compiled.
#
#   gridcraft_check_rule_layer(<target>...)   once every target named is defined

function(gridcraft_check_rule_layer)
    set(rule_sources)
    foreach(target ${ARGN})
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(source ${sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
            if(source MATCHES "\\.(h|cpp)$" AND source MATCHES "^${CMAKE_SOURCE_DIR}/" AND EXISTS ${source})
                list(APPEND rule_sources ${source})
            endif()
        endforeach()
    endforeach()

    set(rule_paths "^${CMAKE_SOURCE_DIR}/(core|thumbnailer|[^/]+/rules)/[^/]+$")
    foreach(source ${rule_sources})
        if(NOT source MATCHES "${rule_paths}")
            message(FATAL_ERROR "${source} is built into the rules but lies outside a rules folder")
        endif()
    endforeach()
    file(GLOB files_in_rule_folders ${CMAKE_SOURCE_DIR}/*/rules/*.h ${CMAKE_SOURCE_DIR}/*/rules/*.cpp)
    list(FILTER files_in_rule_folders EXCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
    foreach(file ${files_in_rule_folders})
        if(NOT file IN_LIST rule_sources)
            message(FATAL_ERROR "${file} lies in a rules folder but is not built into the rules")
        endif()
    endforeach()

    list(JOIN rule_sources "\n" rule_source_lines)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/rule-sources.txt CONTENT "${rule_source_lines}\n" @ONLY)
    foreach(module Core Gui Widgets PrintSupport)
        get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        list(FILTER dirs INCLUDE REGEX "/Qt${module}$")
        set(qt_${module}_dir ${dirs})
    endforeach()
    set(stamp ${CMAKE_BINARY_DIR}/rules-without-widgets.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFILES=${CMAKE_BINARY_DIR}/rule-sources.txt
                "-DFORBIDDEN=${qt_Widgets_dir}|${qt_PrintSupport_dir}" "-DALLOWED=${qt_Core_dir}|${qt_Gui_dir}"
                -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/nowidgets.cmake
        DEPENDS ${rule_sources} ${CMAKE_BINARY_DIR}/rule-sources.txt ${CMAKE_SOURCE_DIR}/cmake/nowidgets.cmake
        COMMENT "Checking that the rules include no widget header"
        VERBATIM)
    add_custom_target(rules_without_widgets DEPENDS ${stamp})
    foreach(target ${ARGN})
        add_dependencies(${target} rules_without_widgets)
    endforeach()
endfunction()
