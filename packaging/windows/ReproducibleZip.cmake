# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
# Run by CPack once it has made the packages (CPACK_POST_BUILD_SCRIPTS). CPack's zip records
# what differs from one builder to the next: each file's time, as a DOS time in the builder's
# time zone, its mode after the umask, the owner's ids, and the staging folder's unsorted order.
# So the zip is made again from what it holds: every entry at SOURCE_DATE_EPOCH (or the release
# date) in UTC, 0644, no extra fields (zip -X: no owner ids, no second time stamp), no folder
# entries, in the byte order of the names. The same commit then gives the same zip anywhere.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
    set(epoch "${CPACK_TARVOLIN_RELEASE_EPOCH}")
endif()
find_program(ZIP zip REQUIRED)
find_program(TOUCH touch REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    set(work "${CPACK_TOPLEVEL_DIRECTORY}/reproducible-zip")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${package}"
        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${work}" "${work}/*")
    list(SORT files)
    foreach(file IN LISTS files)
        file(CHMOD "${work}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
    execute_process(COMMAND ${TOUCH} -d "@${epoch}" ${files}
        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    list(JOIN files "\n" names)
    file(WRITE "${work}.names" "${names}\n")
    file(REMOVE "${package}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -D -q -9 "${package}" -@
        INPUT_FILE "${work}.names" WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}" "${work}.names")
endforeach()
