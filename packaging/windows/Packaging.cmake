# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
# Windows: the program's icon and version resource, the files it needs beside it, and an NSIS
# installer and a portable zip of exactly those files.

# The icon, from the same drawings as the window's (window/), the manifest, and the version from
# project(). Each size goes in as the PNG it was drawn as: Windows reads PNG images in icons at
# every size since Vista, and a flat drawing compresses to a small part of the uncompressed
# bitmap that icotool writes otherwise (the program's, the installer's and the uninstaller's
# icons all carry it).
find_program(ICOTOOL icotool REQUIRED)
set(ico ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.ico)
get_property(pngs GLOBAL PROPERTY TARVOLIN_ICON_PNGS)
list(TRANSFORM pngs PREPEND "--raw=" OUTPUT_VARIABLE raw_pngs)
add_custom_command(OUTPUT ${ico} COMMAND ${ICOTOOL} -c -o ${ico} ${raw_pngs} DEPENDS ${pngs} VERBATIM)
add_custom_target(tarvolin_icon DEPENDS ${ico})
add_dependencies(tarvolin_icon tarvolin_icons)
set(manifest ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.manifest)
configure_file(windows/tarvolin.manifest.in ${manifest} @ONLY)
configure_file(windows/tarvolin.rc.in tarvolin.rc @ONLY)
target_sources(tarvolin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc TARGET_DIRECTORY tarvolin
    PROPERTIES OBJECT_DEPENDS "${ico};${manifest}")
add_dependencies(tarvolin tarvolin_icon)

# What tarvolin.exe needs beside it. The build knows most of it: the Qt DLLs the program links
# ($<TARGET_RUNTIME_DLLS>, from Qt's imported targets) and where the platform and style plugins
# are (their imported targets). Qt 6.4's own deployment, qt_generate_deploy_app_script(), runs
# windeployqt, a Windows program that a cross build neither has nor can run; so what it would
# add by itself is named here instead: the two plugins (loaded at run time, so nothing links
# them), the MinGW runtime (the compiler's files, not CMake targets, so the compiler is asked
# where they are) and Qt's translations (files too). The configure step fails if one is missing.
set(runtime "")
foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${library} is missing (${CMAKE_CXX_COMPILER})")
    endif()
    list(APPEND runtime "${path}")
endforeach()
foreach(target Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
    if(NOT TARGET ${target})
        message(FATAL_ERROR "Qt for Windows lacks ${target}")
    endif()
endforeach()
get_target_property(qt_core_location Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_prefix "${qt_core_location}/../.." ABSOLUTE)
file(GLOB qt_translations "${qt_prefix}/translations/qtbase_*.qm")
if(NOT qt_translations)
    message(FATAL_ERROR "Qt's translations are missing from ${qt_prefix}/translations")
endif()

install(FILES $<TARGET_RUNTIME_DLLS:tarvolin> ${runtime} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${qt_translations} DESTINATION translations)
# Debug information stays behind (Debian's MinGW runtime DLLs are mostly that). strip stamps each
# file it rewrites with the time of the day unless SOURCE_DATE_EPOCH names one, and this step runs
# once for the installer and once for the zip: so a time is always named (the release date when
# the builder gives none), and both packages, and every build, carry the same bytes.
find_program(MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
execute_process(COMMAND date -u -d "${TARVOLIN_RELEASE_DATE} 12:00" +%s
    OUTPUT_VARIABLE TARVOLIN_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
install(CODE "
    if(\"\$ENV{SOURCE_DATE_EPOCH}\" STREQUAL \"\")
        set(ENV{SOURCE_DATE_EPOCH} ${TARVOLIN_RELEASE_EPOCH})
    endif()
    file(GLOB_RECURSE binaries \"\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*.exe\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${MINGW_STRIP}\" --strip-unneeded \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

# The licences of everything the packages carry, beside the program: ours, Qt's and the MinGW
# runtime's. Qt and the runtime are Debian's, so their Debian copyright files are the complete
# account of them; the licence texts those files point to in /usr/share/common-licenses, which a
# Windows user does not have, come along.
find_program(DPKG_QUERY dpkg-query REQUIRED)
foreach(package qt6-base-dev gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev)
    execute_process(COMMAND ${DPKG_QUERY} -W -f=\${Version} ${package}
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE missing)
    if(missing)
        message(FATAL_ERROR "Debian's ${package} is missing: the packages name its version")
    endif()
    string(MAKE_C_IDENTIFIER "${package}" name)
    set(TARVOLIN_VERSION_${name} "${version}")
endforeach()
string(REGEX REPLACE "[+~-].*" "" TARVOLIN_QT_VERSION "${TARVOLIN_VERSION_qt6_base_dev}")
# The LGPL asks that changes to the library are stated: the patches the Qt was built with, which
# packaging/windows/build-qt keeps beside it, are named and come along.
set(qt_version "${TARVOLIN_VERSION_qt6_base_dev}")
file(GLOB qt_patches "${qt_prefix}/patches/*.patch")
if(qt_patches)
    set(TARVOLIN_QT_BUILT "These files were built from Debian's source package qt6-base, version
    ${qt_version}, with Debian's own patches and these changes of ours, in the folder Qt-patches
    (each says at its top what it changes and why; \"patch -p1\" applies it to that source):")
    foreach(patch IN LISTS qt_patches)
        get_filename_component(name "${patch}" NAME)
        string(APPEND TARVOLIN_QT_BUILT "\n        ${name}")
    endforeach()
    install(FILES ${qt_patches} DESTINATION licenses/Qt-patches)
else()
    set(TARVOLIN_QT_BUILT "These files were built, unmodified except for Debian's own patches, from
    Debian's source package qt6-base, version ${qt_version}.")
endif()
configure_file(windows/licenses.txt.in licenses/README.txt @ONLY)
# Each file, and its name in licenses/. The configure step fails if one is missing.
set(licenses
    "${CMAKE_CURRENT_BINARY_DIR}/licenses/README.txt|README.txt"
    "${PROJECT_SOURCE_DIR}/LICENSE|Tarvolin.txt"
    "${PROJECT_SOURCE_DIR}/LICENSES/LicenseRef-Unicode-3.0.txt|Unicode-3.0.txt"
    "/usr/share/doc/libqt6core6/copyright|Qt.txt"
    "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright|MinGW-w64-GCC-runtime.txt"
    "/usr/share/doc/mingw-w64-x86-64-dev/copyright|MinGW-w64-winpthreads.txt")
foreach(text LGPL-3 GPL-3 GPL-2 LGPL-2.1)
    list(APPEND licenses "/usr/share/common-licenses/${text}|${text}.txt")
endforeach()
foreach(license IN LISTS licenses)
    string(REPLACE "|" ";" license "${license}")
    list(GET license 0 file)
    list(GET license 1 name)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "A licence text the Windows packages carry is missing: ${file}")
    endif()
    install(FILES "${file}" DESTINATION licenses RENAME "${name}")
endforeach()

# The picture beside the installer's welcome and finish pages, at the size those pages are laid
# out for, drawn from the program's SVG onto the icon's own light blue.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PYTHON3 python3 REQUIRED)
set(welcome_png ${CMAKE_CURRENT_BINARY_DIR}/welcome.png)
set(welcome ${CMAKE_CURRENT_BINARY_DIR}/welcome.bmp)
add_custom_command(OUTPUT ${welcome}
    COMMAND ${RSVG_CONVERT} --page-width 164 --page-height 314 --left 18 --top 60 -w 128 -h 128
        -b "#cfe3f2" -o ${welcome_png} ${CMAKE_CURRENT_SOURCE_DIR}/org.tarvolin.Tarvolin.svg
    COMMAND ${PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/windows/png-to-bmp ${welcome_png} ${welcome}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/org.tarvolin.Tarvolin.svg
        ${CMAKE_CURRENT_SOURCE_DIR}/windows/png-to-bmp VERBATIM)
add_custom_target(tarvolin_welcome_bitmap ALL DEPENDS ${welcome})

# CPack's NSIS generator takes NSIS.template.in from the module path before its own: ours says
# why it exists.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME "tarvolin-${PROJECT_VERSION}-win64")
set(CPACK_NSIS_MUI_ICON ${ico})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${welcome})
set(CPACK_NSIS_MUI_UNIICON ${ico})
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "${TARVOLIN_MAINTAINER}")
# The same commit gives the same zip (see the script); the installer sees to itself.
set(CPACK_TARVOLIN_RELEASE_EPOCH ${TARVOLIN_RELEASE_EPOCH})
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/ReproducibleZip.cmake)
