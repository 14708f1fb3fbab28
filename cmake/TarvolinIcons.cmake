# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
# The program's icon drawn from its one SVG at the sizes desktops ask for, at build time.
# Raster sizes, not the SVG itself, go into the program: Qt draws an SVG icon only with its SVG
# plugins, which the program would then need at run time on every platform.

set(TARVOLIN_ICON_SIZES 16 24 32 48 64 128 256)

# tarvolin_render_icons(TARGET SVG): a target TARGET that draws SVG at each size into
# <build>/icons/<size>x<size>/<name>.png, and the global property TARVOLIN_ICON_PNGS that lists
# those files in the order of TARVOLIN_ICON_SIZES, for the resources and the packages.
function(tarvolin_render_icons target svg)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    get_filename_component(name "${svg}" NAME_WLE)
    set(pngs "")
    foreach(size IN LISTS TARVOLIN_ICON_SIZES)
        set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${name}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
            DEPENDS ${svg} VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    add_custom_target(${target} DEPENDS ${pngs})
    set_property(GLOBAL PROPERTY TARVOLIN_ICON_PNGS "${pngs}")
endfunction()
