# Fails when the sources include each other round in a circle, however far round, at two levels:
# - folders: an edge from a file's folder to the folder of each header it includes by path
#   ("workarea/display.h"). Each folder is its own node, a subfolder too (palette/parts is not
#   palette);
# - files: a header and the source beside it (display.h, display.cpp) are one node, with an edge
#   to each header they include, so that two files whose sources include each other's header
#   are a cycle too.
# It fails as well when a file of the rules (core/, thumbnailer/, a rules/ folder) includes a
# header from outside them: the rules know no window, and no part of the framework.
# Build folders and the tests' scratch are skipped.
#
#   cmake -DSOURCE_DIR=<the repository> -P foldercycles.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "foldercycles.cmake: SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.[^/]*)/")

set(RULES "^(core|thumbnailer|[^/]+/rules)/[^/]+$")

# The graphs: for each node N of a level, the variable <level>_to_<N> lists the nodes N includes,
# and <level>_by_<N>_<M> the files that make the edge N -> M.
set(folder_nodes)
set(file_nodes)
set(outside_rules)
macro(add_edge level from to file)
    string(MAKE_C_IDENTIFIER "${from}" _f)
    string(MAKE_C_IDENTIFIER "${to}" _t)
    list(APPEND ${level}_to_${_f} "${to}")
    list(APPEND ${level}_by_${_f}_${_t} "${file}")
    list(APPEND ${level}_nodes "${from}" "${to}")
endmacro()

foreach(file ${files})
    get_filename_component(from "${file}" DIRECTORY)
    if(from STREQUAL "")
        set(from ".")
    endif()
    string(REGEX REPLACE "\\.(h|cpp)$" "" unit "${file}")
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
        if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        # Only headers named from the repository's root count: a name without a folder is a
        # generated header or one beside the file.
        if(NOT header MATCHES "/" OR NOT EXISTS "${SOURCE_DIR}/${header}")
            continue()
        endif()
        if(file MATCHES "${RULES}" AND NOT header MATCHES "${RULES}")
            list(APPEND outside_rules "${file} includes ${header}")
        endif()
        string(REGEX REPLACE "\\.(h|cpp)$" "" to_unit "${header}")
        if(NOT to_unit STREQUAL unit)
            add_edge(file "${unit}" "${to_unit}" "${file}")
        endif()
        get_filename_component(to "${header}" DIRECTORY)
        if(NOT to STREQUAL from)
            add_edge(folder "${from}" "${to}" "${file}")
        endif()
    endforeach()
endforeach()

# For every edge A -> B of the level: is there a way back from B to A? Breadth first, keeping
# the way. The cycles found go to the list named by `out`.
function(find_cycles level out)
    set(nodes ${${level}_nodes})
    list(REMOVE_DUPLICATES nodes)
    set(cycles)
    foreach(a ${nodes})
        string(MAKE_C_IDENTIFIER "${a}" fa)
        set(targets ${${level}_to_${fa}})
        list(REMOVE_DUPLICATES targets)
        foreach(b ${targets})
            set(queue "${b}")
            set(seen "${b}")
            string(MAKE_C_IDENTIFIER "${b}" fb)
            set(way_${fb} "${a} -> ${b}")
            set(found "")
            while(queue AND NOT found)
                list(POP_FRONT queue node)
                string(MAKE_C_IDENTIFIER "${node}" fn)
                set(nexts ${${level}_to_${fn}})
                list(REMOVE_DUPLICATES nexts)
                foreach(next ${nexts})
                    if(next STREQUAL a)
                        set(found "${way_${fn}} -> ${a}")
                        break()
                    endif()
                    if(NOT next IN_LIST seen)
                        list(APPEND seen "${next}")
                        list(APPEND queue "${next}")
                        string(MAKE_C_IDENTIFIER "${next}" fx)
                        set(way_${fx} "${way_${fn}} -> ${next}")
                    endif()
                endforeach()
            endwhile()
            foreach(node ${seen})
                string(MAKE_C_IDENTIFIER "${node}" fn)
                unset(way_${fn})
            endforeach()
            if(found)
                list(GET ${level}_by_${fa}_${fb} 0 first)
                list(APPEND cycles "${found}    (${a} -> ${b} in ${first})")
            endif()
        endforeach()
    endforeach()
    list(LENGTH nodes count)
    set(${out} "${cycles}" PARENT_SCOPE)
    set(${out}_count ${count} PARENT_SCOPE)
endfunction()

find_cycles(folder folder_cycles)
find_cycles(file file_cycles)

set(faults)
if(folder_cycles)
    list(JOIN folder_cycles "\n  " listed)
    string(APPEND faults "Folders include each other:\n  ${listed}\n")
endif()
if(file_cycles)
    list(JOIN file_cycles "\n  " listed)
    string(APPEND faults "Files include each other (a header and its source are one):\n  ${listed}\n")
endif()
if(outside_rules)
    list(REMOVE_DUPLICATES outside_rules)
    list(JOIN outside_rules "\n  " listed)
    string(APPEND faults "Rules include what is not a rule:\n  ${listed}\n")
endif()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
message(STATUS "The include graphs of ${folder_cycles_count} folders and ${file_cycles_count} files have no cycle")
