# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
# Settings shared by every target of our own; never applied to third-party code.

add_library(tarvolin_defaults INTERFACE)
add_library(Tarvolin::defaults ALIAS tarvolin_defaults)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tarvolin_defaults INTERFACE -Wall -Wextra -Wpedantic)
    # Reproducible builds: where the clone lies never reaches the binaries (assertions' file
    # names, debug information), so two clones of one commit build the same bytes.
    target_compile_options(tarvolin_defaults INTERFACE
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
elseif(MSVC)
    target_compile_options(tarvolin_defaults INTERFACE /W4 /permissive-)
endif()

# Every text is UTF-16 on purpose: no silent conversions from or to 8-bit strings.
target_compile_definitions(tarvolin_defaults INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Reproducible builds: the MinGW linker stamps each executable with the time it was linked
    # unless told not to.
    target_link_options(tarvolin_defaults INTERFACE -Wl,--no-insert-timestamp)
endif()
if(WIN32)
    # Keeps <windows.h>, which Qt's headers may pull in, from defining min, max and friends.
    target_compile_definitions(tarvolin_defaults INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

if(TARVOLIN_SANITIZE)
    set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(tarvolin_defaults INTERFACE ${sanitize})
    target_link_options(tarvolin_defaults INTERFACE ${sanitize})
endif()

if(TARVOLIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TARVOLIN_FUZZ needs clang (CXX=clang++, or the fuzz preset)")
    endif()
    # Everything of ours is instrumented for coverage; the fuzz targets link libFuzzer itself.
    set(fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(tarvolin_defaults INTERFACE ${fuzz})
    target_link_options(tarvolin_defaults INTERFACE -fsanitize=address,undefined)
endif()

# Links the shared settings PRIVATE, so they never leak to whoever links the target.
function(tarvolin_apply_defaults target)
    target_link_libraries(${target} PRIVATE Tarvolin::defaults)
endfunction()
