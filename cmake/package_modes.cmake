# Run by cpack before and after it makes the Debian package, so that the package's
# modes do not follow the umask of whoever builds it: every directory of the staged
# tree 755 before, and after, the mode of each member of the package's ar archive
# (debian-binary, control.tar, data.tar), which cpack takes from its own temporary
# files, 644.
if(DEFINED CPACK_PACKAGE_FILES)
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        if(NOT package MATCHES "\\.deb$")
            continue()
        endif()
        # Each member: a 60-byte header (name 16, time 12, owner 6, group 6, mode 8,
        # size 10, magic 2) after the 8-byte "!<arch>\n", its data padded to an even size.
        file(SIZE "${package}" total)
        set(header 8)
        while(header LESS total)
            math(EXPR size_at "${header} + 48")
            file(READ "${package}" size OFFSET ${size_at} LIMIT 10)
            string(STRIP "${size}" size)
            math(EXPR mode_at "${header} + 40")
            execute_process(
                COMMAND sh -c "printf '100644  ' | dd of=\"$0\" bs=1 seek=\"$1\" conv=notrunc status=none"
                        "${package}" "${mode_at}"
                RESULT_VARIABLE failed)
            if(failed)
                message(FATAL_ERROR "could not set the modes in ${package}")
            endif()
            math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
        endwhile()
    endforeach()
else()
    file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
