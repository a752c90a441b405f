# Run by cpack -G DEB once the files are staged: moves the lidorra command from usr/bin to
# usr/games, where Debian puts games (it finds its data relative to itself, and both folders
# stand at the same depth), and replaces the copy of the HUD's font with a link to the one
# that fonts-ocr-a installs. `cmake --install` into any prefix keeps bin/ and the copy.
file(GLOB_RECURSE commands LIST_DIRECTORIES false
    "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/lidorra" "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/lidorra")
if(NOT commands)
    message(FATAL_ERROR "No usr/bin/lidorra under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(command ${commands})
    get_filename_component(bin ${command} DIRECTORY)
    get_filename_component(usr ${bin} DIRECTORY)
    file(MAKE_DIRECTORY ${usr}/games)
    file(RENAME ${command} ${usr}/games/lidorra)
    file(REMOVE_RECURSE ${bin})

    set(font ${usr}/share/lidorra/Models/fonts/OCRAStd.otf)
    file(REMOVE ${font})
    # Relative, as Debian wants links within /usr.
    file(CREATE_LINK ../../../fonts/truetype/ocr-a/OCRA.ttf ${font} SYMBOLIC)
endforeach()
