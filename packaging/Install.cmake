# Installs the game like a Linux game: the executable with the lidorra command that starts it
# from its data folder, the data folder, a desktop entry and an icon. `cpack -G DEB` from the
# build folder makes a Debian package of the same files.
include(GNUInstallDirs)

set(LIDORRA_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/lidorra)
set(LIDORRA_INSTALL_EXE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lidorra)

install(TARGETS lidorra RUNTIME DESTINATION ${LIDORRA_INSTALL_EXE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Shader DESTINATION ${LIDORRA_INSTALL_DATA})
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

install(FILES ${CMAKE_CURRENT_LIST_DIR}/lidorra.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LIDORRA_DATA_DIR}/Models/icon/lidorra.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME lidorra)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Lidorra developers")
set(CPACK_PACKAGE_CONTACT "Lidorra developers <lidorra@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D game: a cat catches six mice in a swimming pool")
set(CPACK_PACKAGE_DESCRIPTION
    "Sir Pelluric, a cat, runs, turns and jumps over balls, life preservers and a duck \
floating in a swimming pool, and has 90 seconds to catch six mice. Drawn with OpenGL 3.3: \
shadow mapping, normal and environment mapping, a sky box and a glow effect.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Debug information stays in the build folder.
set(CPACK_STRIP_FILES ON)
# The run-time libraries, from the executable's own links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# An OpenGL driver: the libraries above reach it only at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
