# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
#
# Each folder of the program is a layer: a static library that shows whoever links it its
# public headers only, under the folder's name ("words/getword.h"). Forwarding headers in the
# build tree stand for them, as in Qt's own include folders, so a target cannot include a
# layer it does not link. The links point one way, every one of them:
#
#   window ---> commands ---> words --------> text
#    | |           |                           ^
#    | +-----------+-----> fieldsplitter ------+
#    +------> display
#
# A layer links PUBLIC what its public headers hand out (commands/windowoperations.h hands out
# the field splitter's dispatch interface, so whoever links commands sees it) and PRIVATE what
# only its sources use (text, under words and fieldsplitter). A layer without SOURCES is
# headers only. Headers left out of PUBLIC_HEADERS are private to the layer, which includes them
# by their plain name.
#
#   tarvolin_add_layer(<name> PUBLIC_HEADERS <h>... SOURCES <file>...
#                      [PUBLIC <target>...] [PRIVATE <target>...])
function(tarvolin_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC_HEADERS;SOURCES;PUBLIC;PRIVATE")
    if(arg_SOURCES)
        add_library(${name} STATIC ${arg_SOURCES} ${arg_PUBLIC_HEADERS})
        set(public PUBLIC)
    else()
        add_library(${name} INTERFACE ${arg_PUBLIC_HEADERS})
        set(public INTERFACE)
    endif()
    add_library(Tarvolin::${name} ALIAS ${name})

    set(include_root "${PROJECT_BINARY_DIR}/include/${name}")
    set(forward_dir "${include_root}/${name}")
    set(wanted "")
    foreach(header IN LISTS arg_PUBLIC_HEADERS)
        file(CONFIGURE OUTPUT "${forward_dir}/${header}"
            CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
        list(APPEND wanted "${forward_dir}/${header}")
    endforeach()
    # A header that stopped being public must stop being reachable.
    file(GLOB present "${forward_dir}/*")
    foreach(file IN LISTS present)
        if(NOT file IN_LIST wanted)
            file(REMOVE "${file}")
        endif()
    endforeach()

    # Quoted includes look beside the including file first: "../" would get around the rule.
    foreach(source IN LISTS arg_SOURCES arg_PUBLIC_HEADERS)
        file(STRINGS "${source}" escapes REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
        if(escapes)
            message(FATAL_ERROR "${name}/${source} includes by a relative path out of its "
                "folder: ${escapes}")
        endif()
    endforeach()

    target_include_directories(${name} ${public} "$<BUILD_INTERFACE:${include_root}>")
    target_link_libraries(${name} ${public} ${arg_PUBLIC})
    if(arg_SOURCES)
        target_link_libraries(${name} PRIVATE ${arg_PRIVATE})
        # The headers of a headers-only layer are compiled, with the defaults, where included.
        tarvolin_apply_defaults(${name})
    endif()
endfunction()
