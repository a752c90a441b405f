#!/usr/bin/env bash
# Builds the libraries the game links, for the browser: static WebAssembly libraries made
# with Debian's emscripten from Debian's own source packages (the newest version the
# mirrors serve, that is the one the desktop build links), into a cache outside the clone.
# Each library is built once; a later run finds its stamp (source version, emscripten
# version, flags, recipe) and does nothing. Safe to run again at any time.
#
# Usage: web-deps.sh
#   LIDORRA_WEB_CACHE  the cache (default: $XDG_CACHE_HOME/lidorra-web, or
#                      ~/.cache/lidorra-web); the libraries go to its prefix/ folder
#
# What it does, in order:
#   1. installs the web set of scripts/debian-packages.txt (only those missing);
#   2. adds a deb-src entry for Debian 12 when the system has none (a file of its own
#      beside the system's entries, from the same mirrors) and fetches the source packages
#      with apt-get source;
#   3. builds zlib, libpng, FreeType, mpg123, LAME, libsndfile, FreeImage, minizip and Assimp
#      with emcmake/emconfigure and installs them into the prefix (include/, lib/*.a,
#      lib/cmake/, lib/pkgconfig/). Our own build files and patches are in scripts/web/.
# Only what the game reads is built: PNG and TGA images, OBJ models, an OTF font, WAV and
# MP3 sounds. The game links, in this order:
#   -lassimp -lminizip -lfreeimage -lpng16 -lfreetype -lsndfile -lmpg123 -lmp3lame -lz
# scripts/web/check-libraries.sh checks them against Debian's desktop libraries.
#
# Flags, the same for every library and for the game: -O2, no -pthread (the page runs on
# one thread). The game itself neither throws nor catches, but Assimp and FreeImage report
# a bad file by throwing and catch it themselves, so their C++ is compiled with -fexceptions
# and the game must link with -fexceptions too (otherwise a damaged file would abort the
# page instead of failing to load).
#
# Prints one line per library it builds (and, the first time, one when it installs packages
# or adds the source entry); on a failure the tail of the log and its path
# ($CACHE/build.log), and exits 1.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RECIPES="$ROOT/scripts/web"
CACHE="${LIDORRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lidorra-web}"
PREFIX="$CACHE/prefix"
SOURCES="$CACHE/src"
BUILDS="$CACHE/build"
STAMPS="$CACHE/stamps"
LOG="$CACHE/build.log"
JOBS="$(nproc)"

C_FLAGS="-O2"
CXX_FLAGS="-O2 -fexceptions"

fail() {
    tail -n 40 "$LOG"
    echo "$1 failed (log: $LOG)"
    FAILED=1
    exit 1
}
# A command of the script itself that fails ends it (set -e) without a word: say so.
trap 'status=$?; if ((status)) && [ -z "${FAILED:-}" ]; then
    echo "web deps: stopped at an unexpected failure (log: $LOG)"; fi' EXIT

mkdir -p "$PREFIX" "$SOURCES" "$BUILDS" "$STAMPS"
# One run at a time on a cache: another waits here, then finds built what the first built.
exec {LOCK}>"$CACHE/lock"
if ! flock -n "$LOCK"; then
    echo "web deps: waiting for another run on $CACHE"
    flock "$LOCK"
fi
: >"$LOG"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

# --- 1. Packages --------------------------------------------------------------------------
# What is missing of the web set, installed as the other scripts install theirs.
"$ROOT/scripts/install-packages.sh" web | sed 's/^/web deps: /'

# Debian's emcc runs its JavaScript optimizer on the system's node and needs Debian's acorn,
# which lives where a node installed by other means does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
EMSCRIPTEN_VERSION="$(dpkg-query -W -f='${Version}' emscripten)"
NODE="$(command -v node || command -v nodejs)"
# emcc's pkg-config looks here besides emscripten's own libraries.
export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"

# --- 2. Sources ---------------------------------------------------------------------------
# The versions of a source package that apt knows, newest first (in dpkg's order).
source_versions() {
    local versions=() version i j
    mapfile -t versions < <(apt-cache showsrc --only-source "$1" 2>/dev/null |
        awk '/^Version:/ { print $2 }' | sort -u)
    for ((i = 1; i < ${#versions[@]}; i++)); do
        version="${versions[i]}"
        for ((j = i - 1; j >= 0; j--)); do
            dpkg --compare-versions "$version" gt "${versions[j]}" || break
            versions[j + 1]="${versions[j]}"
        done
        versions[j + 1]="$version"
    done
    if ((${#versions[@]})); then
        printf '%s\n' "${versions[@]}"
    fi
}

# A deb-src entry for each Debian 12 entry of the system's sources (same mirror and suite:
# the release, its updates and its security updates, not backports), in deb822 form, on
# standard output.
source_entries() {
    local release='^bookworm(-updates|-security)?$'
    {
        # One-line form: deb [options] URI suite components...
        { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
            awk -v release="$release" '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) ~ release) print $i, $(i + 1)
            }'
        # deb822 form: stanzas of "Field: value" lines, a file's end ends one too.
        awk -v release="$release" '
            function flush() {
                if (types ~ /(^| )deb( |$)/)
                    for (s = 1; s <= split(suites, suite, " "); s++)
                        if (suite[s] ~ release) print uris, suite[s]
                types = ""; uris = ""; suites = ""
            }
            FNR == 1 { flush() }
            /^[ \t]*$/ { flush(); next }
            /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
            END { flush() }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
    } | awk '{ print $1, $NF }' | sort -u |
        while read -r uri suite; do
            printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$suite"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
        done
}

if [ -z "$(source_versions zlib)" ]; then
    # No source index yet: add an entry unless the system has one, and fetch the indexes.
    if ! grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list \
        /etc/apt/sources.list.d/*.list &&
        ! grep -qsE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources; then
        entries="$(source_entries)"
        if [ -z "$entries" ]; then
            # No Debian 12 entry to follow: Debian's own redirector.
            entries="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
        fi
        echo "web deps: adding Debian's sources to /etc/apt/sources.list.d/lidorra-web-src.sources"
        echo "$entries" | $SUDO tee /etc/apt/sources.list.d/lidorra-web-src.sources >>"$LOG"
    fi
    $SUDO apt-get update -q </dev/null >>"$LOG" 2>&1 || fail "Fetching the source index"
    if [ -z "$(source_versions zlib)" ]; then
        fail "Finding Debian's source packages"
    fi
fi

# --- 3. Builds ----------------------------------------------------------------------------
# Fetches and unpacks one version of a source package into the current folder. apt-get
# source fails as a whole when a mirror lacks one file; the files that unpacking needs
# (not the upstream signatures) are then fetched one by one, each checked against the hash
# of the signed source index, and unpacked without dpkg-source's own checks.
fetch_version() {
    local package="$1" version="$2" uri file hash
    if apt-get source -q --only-source "$package=$version"; then
        return
    fi
    find . -mindepth 1 -delete
    apt-get source -q --print-uris --only-source "$package=$version" | grep "^'" |
        while read -r uri file _ hash; do
            case "$file" in *.asc) continue ;; esac
            /usr/lib/apt/apt-helper download-file "${uri//\'/}" "$PWD/$file" "$hash" || exit 1
        done || return 1
    dpkg-source --no-check -x ./*.dsc
}

# Sets VERSION and SOURCE to the newest version of a source package that can be fetched
# and its unpacked folder, fetching it on first use. A version that cannot be fetched (a
# mirror that lacks it) is noted and passed over in later runs, the next older one taken;
# remove the cache's src/ folder to try again.
fetch_source() {
    local package="$1" version folder
    while read -r version; do
        folder="$SOURCES/$package-${version#*:}"
        if [ -e "$folder/.unavailable" ]; then
            continue
        fi
        if [ ! -e "$folder/.fetched" ]; then
            rm -rf "$folder"
            mkdir -p "$folder"
            if ! (cd "$folder" && fetch_version "$package" "$version") </dev/null \
                >>"$LOG" 2>&1; then
                echo "($package $version cannot be fetched; trying an older one)" >>"$LOG"
                find "$folder" -mindepth 1 -delete
                touch "$folder/.unavailable"
                continue
            fi
            touch "$folder/.fetched"
        fi
        VERSION="$version"
        SOURCE="$(find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n1)"
        return
    done < <(source_versions "$package")
    # None could be fetched: more likely the network than every mirror, so the next run
    # tries every version again.
    rm -f "$SOURCES/$package"-*/.unavailable
    fail "Fetching the source of $package"
}

# Applies our patches of a library (scripts/web/<package>/*.patch) to its fetched source,
# once. A source patched with another set before is unpacked afresh first.
patch_source() {
    local package="$1" wanted applied patch
    wanted="none"
    if [ -d "$RECIPES/$package" ]; then
        wanted="$(find "$RECIPES/$package" -name '*.patch' -print0 | sort -z | xargs -0 -r cat |
            sha256sum | cut -c1-16)"
    fi
    applied="$SOURCE/.lidorra-patches"
    if [ -f "$applied" ] && [ "$(cat "$applied")" = "$wanted" ]; then
        return
    fi
    if [ -f "$applied" ]; then
        rm -rf "$(dirname "$SOURCE")"
        fetch_source "$package"
    fi
    for patch in "$RECIPES/$package"/*.patch; do
        if [ -e "$patch" ]; then
            patch -d "$SOURCE" -p1 -s -f <"$patch" >>"$LOG" 2>&1 || fail "Patching $package"
        fi
    done
    echo "$wanted" >"$applied"
}

# Builds a library unless its stamp says it is built already from the same source version,
# tool chain, flags, recipe (the function's text and the files and patches under
# scripts/web/<package>/) and dependencies (their stamps). The recipe runs in an empty build
# folder with SOURCE and VERSION set.
build() {
    local package="$1" recipe="$2" stamp dependency status
    shift 2
    fetch_source "$package"
    stamp="$package $VERSION; emscripten $EMSCRIPTEN_VERSION; C $C_FLAGS; C++ $CXX_FLAGS"
    stamp+="; recipe $(
        {
            declare -f "$recipe" emcmake_build
            if [ -d "$RECIPES/$package" ]; then
                find "$RECIPES/$package" -type f -print0 | sort -z | xargs -0 cat
            fi
        } | sha256sum | cut -c1-16
    )"
    for dependency in "$@"; do
        stamp+=$'\n'"$(cat "$STAMPS/$dependency")"
    done
    if [ -f "$STAMPS/$package" ] && [ "$(cat "$STAMPS/$package")" = "$stamp" ]; then
        return
    fi
    echo "web deps: building $package $VERSION ..."
    patch_source "$package"
    rm -f "$STAMPS/$package"
    rm -rf "${BUILDS:?}/$package"
    mkdir -p "$BUILDS/$package"
    # The recipe's first failing command ends it (set -e holds only outside a tested command).
    set +e
    (
        set -e
        cd "$BUILDS/$package"
        "$recipe"
    ) </dev/null >>"$LOG" 2>&1
    status=$?
    set -e
    if ((status)); then
        fail "Building $package"
    fi
    printf '%s\n' "$stamp" >"$STAMPS/$package"
}

# Configures the fetched source with emcmake (our flags, a static Release build, the
# prefix as install folder and the only place to find other libraries), builds and
# installs it. Arguments: further CMake options; EXTRA_CXX_FLAGS adds to the C++ flags.
# Libraries found with pkg-config come from the prefix too. The checks that run a test
# program (the sizes of types) run it with node, where a failure would give nonsense sizes:
# not with emcmake's default flag for threads, which newer node refuses, and without node's
# fetch(), which this emscripten's loader would take to read the .wasm file and fail.
emcmake_build() {
    emcmake cmake -S "$SOURCE" -B . -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$C_FLAGS" -DCMAKE_CXX_FLAGS="$CXX_FLAGS ${EXTRA_CXX_FLAGS:-}" \
        -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$NODE;--no-experimental-fetch" "$@"
    cmake --build . -j"$JOBS"
    cmake --install .
}

build_zlib() {
    CFLAGS="$C_FLAGS" emconfigure "$SOURCE/configure" --static --prefix="$PREFIX"
    emmake make -j"$JOBS" libz.a
    emmake make install
}

build_libpng() {
    # No assembly: the hardware optimisations are for ARM, x86 and MIPS.
    emcmake_build -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_freetype() {
    # OpenType/CFF outlines only need FreeType itself; zlib reads compressed fonts.
    emcmake_build -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_mpg123() {
    # The decoding library alone: no player, no audio output, no network streams. Its
    # CMake finds no known processor in WebAssembly and takes the portable C decoders.
    # Without the programs it lacks the CMake module of one check it makes: included here.
    SOURCE="$SOURCE/ports/cmake" emcmake_build -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF \
        -DNETWORK=OFF -DCMAKE_PROJECT_INCLUDE="$RECIPES/mpg123/check-type-size.cmake"
}

build_lame() {
    # libsndfile's MPEG support needs LAME's encoder to link, though the game only reads.
    # A cross build (configure cannot run what emcc makes); its config.sub of 2015 knows
    # wasm32 only with an operating system it knows.
    CFLAGS="$C_FLAGS" emconfigure "$SOURCE/configure" --host=wasm32-unknown-linux \
        --prefix="$PREFIX" --disable-shared --enable-static --disable-frontend \
        --disable-decoder --disable-analyzer-hooks --disable-gtktest
    emmake make -j"$JOBS"
    emmake make install
}

build_libsndfile() {
    # WAV is built in; MP3 reading through mpg123. No FLAC, Ogg, Vorbis or Opus.
    emcmake_build -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=ON -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF
    # The MPEG codecs are required, not just welcome: fail here rather than in the game.
    grep -q '^#define HAVE_MPEG 1' src/config.h
}

build_minizip() {
    # Debian's source builds with automake from zlib's contrib folder: the library is four
    # C files, compiled here directly, installed as Debian installs it.
    local file
    for file in ioapi mztools unzip zip; do
        emcc $C_FLAGS -I"$PREFIX/include" -c "$SOURCE/$file.c" -o "$file.o"
    done
    emar rcs libminizip.a ioapi.o mztools.o unzip.o zip.o
    install -d "$PREFIX/include/minizip" "$PREFIX/lib/pkgconfig"
    install -m 644 libminizip.a "$PREFIX/lib/"
    install -m 644 "$SOURCE"/{crypt,ioapi,mztools,unzip,zip}.h "$PREFIX/include/minizip/"
    sed -e "s|@prefix@|$PREFIX|" -e "s|@exec_prefix@|\${prefix}|" -e "s|@libdir@|\${prefix}/lib|" \
        -e "s|@includedir@|\${prefix}/include|" -e "s|@PACKAGE_VERSION@|${VERSION%%-*}|" \
        "$SOURCE/minizip.pc.in" >"$PREFIX/lib/pkgconfig/minizip.pc"
}

build_freeimage() {
    # Our own CMake build of its sources: PNG and TGA only (scripts/web/freeimage/).
    local fetched="$SOURCE"
    SOURCE="$RECIPES/freeimage" emcmake_build -DFREEIMAGE_SOURCE="$fetched"
}

build_assimp() {
    # The OBJ importer alone; no exporters, tools, tests or samples. Debian's source keeps
    # no copy of zlib, minizip or utf8cpp: ours and Debian's header-only utf8cpp instead.
    EXTRA_CXX_FLAGS="-I/usr/include/utf8cpp" emcmake_build -DASSIMP_BUILD_ZLIB=OFF \
        -DASSIMP_BUILD_ALL_IMPORTERS_BY_DEFAULT=OFF -DASSIMP_BUILD_OBJ_IMPORTER=ON \
        -DASSIMP_NO_EXPORT=ON -DASSIMP_BUILD_ASSIMP_TOOLS=OFF -DASSIMP_BUILD_TESTS=OFF \
        -DASSIMP_BUILD_SAMPLES=OFF -DASSIMP_BUILD_DRACO=OFF -DASSIMP_INSTALL_PDB=OFF \
        -DASSIMP_WARNINGS_AS_ERRORS=OFF -DASSIMP_IGNORE_GIT_HASH=ON \
        -DASSIMP_INJECT_DEBUG_POSTFIX=OFF
}

# Each after what it needs (named after it: a rebuilt dependency rebuilds what needs it).
build zlib build_zlib
build libpng1.6 build_libpng zlib
build freetype build_freetype zlib
build mpg123 build_mpg123
build lame build_lame
build libsndfile build_libsndfile mpg123 lame
build freeimage build_freeimage zlib libpng1.6
build minizip build_minizip zlib
build assimp build_assimp zlib minizip
