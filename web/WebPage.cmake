# The browser build's page: the game as lidorra.js and lidorra.wasm, its data packed into
# lidorra.data, and our own index.html, all in site/ of the build folder.

# The desktop build's generated data (models, textures, sounds, font): the asset generator
# is a desktop program, so the browser build packs what a desktop build made.
set(LIDORRA_WEB_DATA "${CMAKE_SOURCE_DIR}/build/data"
    CACHE PATH "A desktop build's data folder, with the generated Models and Media")
foreach(folder Models Media)
    if(NOT IS_DIRECTORY ${LIDORRA_WEB_DATA}/${folder})
        message(FATAL_ERROR "No ${folder} in ${LIDORRA_WEB_DATA}: build the desktop data "
            "first (scripts/setup.sh play), or set LIDORRA_WEB_DATA")
    endif()
endforeach()

set(LIDORRA_SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(lidorra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LIDORRA_SITE})
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${LIDORRA_SITE}/index.html COPYONLY)

# The game runs in /data as on the desktop in its data folder; the committed replays lie in
# /replays for the page's ?replay= parameter.
set(LIDORRA_PACKED
    ${LIDORRA_WEB_DATA}/Models@/data/Models
    ${LIDORRA_WEB_DATA}/Media@/data/Media
    ${CMAKE_SOURCE_DIR}/data/Shader@/data/Shader
    ${CMAKE_SOURCE_DIR}/data/Replays@/data/Replays
    ${CMAKE_SOURCE_DIR}/tests/replays@/replays)
set(LIDORRA_PACK_OPTIONS "")
set(LIDORRA_PACKED_FILES "")
foreach(entry ${LIDORRA_PACKED})
    list(APPEND LIDORRA_PACK_OPTIONS "SHELL:--preload-file ${entry}")
    string(REGEX REPLACE "@.*" "" source ${entry})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
    list(APPEND LIDORRA_PACKED_FILES ${files})
endforeach()

target_link_options(lidorra PRIVATE
    ${LIDORRA_PACK_OPTIONS}
    # IndexedDB behind the user folders, for the best time, the best run and the settings.
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    # main's end (and exit) ends the program: the page learns the status.
    -sEXIT_RUNTIME=1
    -sENVIRONMENT=web
    "SHELL:-sEXPORTED_RUNTIME_METHODS=FS,ENV,UTF8ToString,addRunDependency,removeRunDependency")
# A changed data file or shader packs the data again.
set_property(TARGET lidorra APPEND PROPERTY LINK_DEPENDS ${LIDORRA_PACKED_FILES})
