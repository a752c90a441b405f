# Installs the game like a Linux game: the executable with the lidorra command that starts it
# from its data folder, the data folder, a desktop entry, icons, AppStream metadata, a manual
# page and the licence. `cpack -G DEB` from the build folder makes a Debian package of the
# same files, laid out as Debian lays out a game (packaging/DebianLayout.cmake).
include(GNUInstallDirs)

set(LIDORRA_ID org.example.lidorra)
set(LIDORRA_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/lidorra)
set(LIDORRA_INSTALL_EXE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lidorra)

install(TARGETS lidorra RUNTIME DESTINATION ${LIDORRA_INSTALL_EXE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Shader DESTINATION ${LIDORRA_INSTALL_DATA})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Replays DESTINATION ${LIDORRA_INSTALL_DATA})
install(DIRECTORY ${LIDORRA_DATA_DIR}/Models ${LIDORRA_DATA_DIR}/Media
    DESTINATION ${LIDORRA_INSTALL_DATA}
    PATTERN .generated EXCLUDE
    PATTERN icon EXCLUDE)

# The command finds the data and the executable relative to itself, so any prefix works.
file(RELATIVE_PATH LIDORRA_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${LIDORRA_INSTALL_DATA})
file(RELATIVE_PATH LIDORRA_EXE_FROM_BIN /${CMAKE_INSTALL_BINDIR}
    /${LIDORRA_INSTALL_EXE_DIR}/lidorra)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lidorra.sh.in ${CMAKE_BINARY_DIR}/packaging/lidorra
    @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/lidorra DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${LIDORRA_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${LIDORRA_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The asset generator paints the icon at each size.
foreach(size 48 64 128 256)
    install(FILES ${LIDORRA_DATA_DIR}/Models/icon/lidorra-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME lidorra.png)
endforeach()

# The manual page and the changelog, compressed as Debian keeps them (no name or time stamp
# in the gzip header, so the package is the same on every build).
set(LIDORRA_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
foreach(compressed lidorra.6 changelog)
    add_custom_command(
        OUTPUT ${LIDORRA_PACKAGING_OUT}/${compressed}.gz
        COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/${compressed}
            > ${LIDORRA_PACKAGING_OUT}/${compressed}.gz
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${compressed}
        VERBATIM)
endforeach()
add_custom_target(lidorra_packaging_files ALL
    DEPENDS ${LIDORRA_PACKAGING_OUT}/lidorra.6.gz ${LIDORRA_PACKAGING_OUT}/changelog.gz)
install(FILES ${LIDORRA_PACKAGING_OUT}/lidorra.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${LIDORRA_PACKAGING_OUT}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lidorra)

set(CPACK_PACKAGE_NAME lidorra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lidorra developers")
set(CPACK_PACKAGE_CONTACT "The Lidorra developers <lidorra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D game: a cat catches six mice in a swimming pool")
# Debian keeps each line of the long description under 80 characters.
# The summary comes first, as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sir Pelluric, a cat, runs, turns and jumps over balls, life preservers and a
duck floating in a swimming pool, and has 90 seconds to catch six mice. Drawn
with OpenGL 3.3: shadow mapping, normal and environment mapping, a sky box and
a glow effect.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/lidorra)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Debug information stays in the build folder.
set(CPACK_STRIP_FILES ON)
# The run-time libraries, from the executable's own links, and the HUD's font, to which the
# package links instead of carrying a copy.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ocr-a)
# An OpenGL driver: the libraries above reach it only at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# The command where Debian puts games, and the font as a link.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
include(CPack)
