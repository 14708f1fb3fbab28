# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
# Run by CPack once it has made a package (CPACK_POST_BUILD_SCRIPTS, after any script that
# changes the package): SHA256SUMS beside the packages gets a line for each, in the format
# sha256sum writes and checks ("sha256sum -c SHA256SUMS"), sorted by name. CPack runs it once for
# each generator, so lines of packages that are still there are kept.
# CPack runs the script while the packages are still in its staging folder, then copies them to
# CPACK_PACKAGE_DIRECTORY: the sums go there, where the packages end up.
set(folder "${CPACK_PACKAGE_DIRECTORY}")
set(sums "${folder}/SHA256SUMS")
set(lines "")
if(EXISTS "${sums}")
    file(STRINGS "${sums}" lines)
endif()
set(names "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    list(APPEND names "${name}")
endforeach()
set(kept "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
    if(NOT name IN_LIST names AND EXISTS "${folder}/${name}")
        list(APPEND kept "${name}|${line}") # made by another generator of this run
    endif()
endforeach()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    file(SHA256 "${package}" hash)
    list(APPEND kept "${name}|${hash}  ${name}")
endforeach()
list(SORT kept)
set(content "")
foreach(entry IN LISTS kept)
    string(REGEX REPLACE "^[^|]*\\|" "" line "${entry}")
    string(APPEND content "${line}\n")
endforeach()
file(WRITE "${sums}" "${content}")
