# The browser build's libraries, under the names the desktop build finds them by, so that the
# floors link the same way on both. GLFW, OpenGL ES 3 (WebGL 2) and OpenAL are emscripten's
# own; Assimp, FreeImage, FreeType and libsndfile with what they need were built for
# WebAssembly by scripts/web-deps.sh into LIDORRA_WEB_PREFIX. glm is headers only: the
# desktop's are used.

set(LIDORRA_WEB_PREFIX "$ENV{HOME}/.cache/lidorra-web/prefix"
    CACHE PATH "Where scripts/web-deps.sh installed the libraries built for WebAssembly")

# A library of the prefix; the emscripten tool chain would look for it in its own system
# folder only.
function(lidorra_web_library variable name)
    find_library(${variable} ${name} PATHS ${LIDORRA_WEB_PREFIX}/lib
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endfunction()

lidorra_web_library(LIDORRA_WEB_ZLIB z)
lidorra_web_library(LIDORRA_WEB_PNG png16)
lidorra_web_library(LIDORRA_WEB_FREETYPE freetype)
lidorra_web_library(LIDORRA_WEB_ASSIMP assimp)
lidorra_web_library(LIDORRA_WEB_MINIZIP minizip)
lidorra_web_library(LIDORRA_WEB_SNDFILE sndfile)
lidorra_web_library(LIDORRA_WEB_MPG123 mpg123)
lidorra_web_library(LIDORRA_WEB_LAME mp3lame)
lidorra_web_library(FREEIMAGE_LIBRARY freeimage)
set(FREEIMAGE_INCLUDE_DIR ${LIDORRA_WEB_PREFIX}/include)
# FreeImage reads PNG through libpng, which reads through zlib: static libraries list what
# they need after themselves.
list(APPEND FREEIMAGE_LIBRARY ${LIDORRA_WEB_PNG} ${LIDORRA_WEB_ZLIB})

# A static library of the prefix as an imported target, with the libraries it needs.
function(lidorra_web_target target location)
    add_library(${target} STATIC IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${location}
        INTERFACE_INCLUDE_DIRECTORIES ${LIDORRA_WEB_PREFIX}/include
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

# Assimp opens zip archives through minizip, linked though the game reads none.
lidorra_web_target(assimp::assimp ${LIDORRA_WEB_ASSIMP} ${LIDORRA_WEB_MINIZIP} ${LIDORRA_WEB_ZLIB})
lidorra_web_target(Freetype::Freetype ${LIDORRA_WEB_FREETYPE} ${LIDORRA_WEB_ZLIB})
# The game packs a shared run's link with zlib itself.
lidorra_web_target(ZLIB::ZLIB ${LIDORRA_WEB_ZLIB})
target_include_directories(Freetype::Freetype INTERFACE ${LIDORRA_WEB_PREFIX}/include/freetype2)
lidorra_web_target(PkgConfig::SNDFILE ${LIDORRA_WEB_SNDFILE} ${LIDORRA_WEB_MPG123}
    ${LIDORRA_WEB_LAME} ${LIDORRA_WEB_ZLIB})

# emscripten's own: GLFW 3 on the page's canvas, WebGL 2 as OpenGL ES 3.0 (no loader, so
# nothing stands for GLEW), OpenAL on Web Audio, and no threads.
add_library(glfw INTERFACE)
target_link_options(glfw INTERFACE -sUSE_GLFW=3)
add_library(OpenGL::GL INTERFACE IMPORTED)
target_link_options(OpenGL::GL INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(GLEW::GLEW INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
set(OPENAL_LIBRARY -lopenal)
set(OPENAL_INCLUDE_DIR "")

# glm from the desktop's headers, through a folder that holds nothing else: the whole
# system include folder would bring the desktop's C library headers with it.
find_path(LIDORRA_GLM_PARENT glm/glm.hpp PATHS /usr/include NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/glm-include)
file(CREATE_LINK ${LIDORRA_GLM_PARENT}/glm ${CMAKE_BINARY_DIR}/glm-include/glm SYMBOLIC)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/glm-include)

# Assimp and FreeImage report a bad file by throwing and catch it themselves; the game is
# built the same way so that such a throw unwinds instead of ending the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
