# Read by CPack once per generator: the portable copy is the same program and
# licence as the installer installs, in a zip with "-portable" in its name,
# to be unpacked anywhere (a USB stick, say) and started as it is.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-portable")
    # Windows' own "extract all" makes a folder named after the zip.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
