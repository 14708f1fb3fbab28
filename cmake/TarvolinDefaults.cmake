# Settings shared by every target of our own; never applied to third-party code.

add_library(tarvolin_defaults INTERFACE)
add_library(Tarvolin::defaults ALIAS tarvolin_defaults)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tarvolin_defaults INTERFACE -Wall -Wextra -Wpedantic)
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

# Links the shared settings PRIVATE, so they never leak to whoever links the target.
function(tarvolin_apply_defaults target)
    target_link_libraries(${target} PRIVATE Tarvolin::defaults)
endfunction()

# AddressSanitizer with leak checks and UndefinedBehaviorSanitizer on our own code.
option(TARVOLIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARVOLIN_SANITIZE)
    set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(tarvolin_defaults INTERFACE ${sanitize})
    target_link_options(tarvolin_defaults INTERFACE ${sanitize})
endif()

# Coverage-guided fuzzing with libFuzzer (clang only); everything of ours is instrumented.
option(TARVOLIN_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(TARVOLIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TARVOLIN_FUZZ needs clang (CXX=clang++)")
    endif()
    set(fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(tarvolin_defaults INTERFACE ${fuzz})
    target_link_options(tarvolin_defaults INTERFACE -fsanitize=address,undefined)
endif()
