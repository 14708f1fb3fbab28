# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
# Windows: the program's icon and version resource, the files it needs beside it, and an NSIS
# installer and a portable zip of exactly those files.

# The icon, from the same drawings as the window's (window/), and the version from project().
find_program(ICOTOOL icotool REQUIRED)
set(ico ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.ico)
get_property(pngs GLOBAL PROPERTY TARVOLIN_ICON_PNGS)
add_custom_command(OUTPUT ${ico} COMMAND ${ICOTOOL} -c -o ${ico} ${pngs} DEPENDS ${pngs})
add_custom_target(tarvolin_icon DEPENDS ${ico})
add_dependencies(tarvolin_icon tarvolin_icons)
configure_file(windows/tarvolin.rc.in tarvolin.rc @ONLY)
target_sources(tarvolin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc TARGET_DIRECTORY tarvolin
    PROPERTIES OBJECT_DEPENDS ${ico})
add_dependencies(tarvolin tarvolin_icon)

# What tarvolin.exe needs beside it: Qt, its windows platform and style plugins, the MinGW
# runtime and Qt's own translations. The configure step fails if any of them is missing.
set(runtime "")
foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${library} is missing (${CMAKE_CXX_COMPILER})")
    endif()
    list(APPEND runtime "${path}")
endforeach()
foreach(target Qt6::Core Qt6::Gui Qt6::Widgets Qt6::QWindowsIntegrationPlugin
        Qt6::QWindowsVistaStylePlugin)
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

install(FILES ${runtime} $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
    $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${qt_translations} DESTINATION translations)
# Debug information stays behind (the MinGW runtime's alone is 20 MB of it).
find_program(MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
install(CODE "
    file(GLOB_RECURSE binaries \"\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*.exe\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${MINGW_STRIP}\" --strip-unneeded \"\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME "tarvolin-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tarvolin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tarvolin)
set(CPACK_PACKAGE_EXECUTABLES tarvolin Tarvolin)
set(CPACK_NSIS_PACKAGE_NAME Tarvolin)
set(CPACK_NSIS_DISPLAY_NAME Tarvolin)
set(CPACK_NSIS_INSTALLED_ICON_NAME tarvolin.exe)
set(CPACK_NSIS_MUI_ICON ${ico})
set(CPACK_NSIS_MUI_UNIICON ${ico})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit program (NSIS makes 32-bit ones unless told).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT "${PROJECT_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "${TARVOLIN_MAINTAINER}")
