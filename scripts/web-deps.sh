#!/usr/bin/env bash
# Builds the libraries the game links, for the browser: WebAssembly static libraries made
# with Debian's emscripten from Debian's own source packages (the versions the desktop build
# links), into a cache outside the clone. Each library is built once; a later run finds its
# stamp (source version, emscripten version, flags) and does nothing. Safe to run again at
# any time.
#
# Usage: web-deps.sh
#   LIDORRA_WEB_CACHE  the cache (default: $XDG_CACHE_HOME/lidorra-web, or ~/.cache/...)
#
# What it does, in order:
#   1. installs the web set of scripts/debian-packages.txt (only those missing);
#   2. adds a deb-src entry for Debian 12 when none is there (beside the system's own, from
#      the same mirrors) and fetches the source packages with apt-get source;
#   3. builds zlib, libpng, FreeType, mpg123, LAME, libsndfile, FreeImage and Assimp with
#      emcmake/emconfigure and installs them into $CACHE/prefix (include/, lib/*.a,
#      lib/cmake/, lib/pkgconfig/).
# Only what the game reads is built: PNG and TGA images, OBJ models, an OTF font, WAV and
# MP3 sounds.
#
# Flags, the same for every library and for the game: -O2, no -pthread (the page runs on
# one thread). The game itself neither throws nor catches, but Assimp and FreeImage report
# a bad file by throwing and catch it themselves, so their C++ is compiled with -fexceptions
# and the game must link with -fexceptions too (otherwise a damaged file would abort the
# page instead of failing to load).
#
# Prints one line per library it builds; on a failure the tail of the log and its path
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

COMMON_FLAGS="-O2"
CXX_FLAGS="$COMMON_FLAGS -fexceptions"

mkdir -p "$PREFIX" "$SOURCES" "$BUILDS" "$STAMPS"
: >"$LOG"

fail() {
    tail -n 40 "$LOG"
    echo "$1 failed (log: $LOG)"
    exit 1
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

# --- 1. Packages --------------------------------------------------------------------------
mapfile -t PACKAGES < <("$ROOT/scripts/packages.sh" web)
missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "web deps: installing ${missing[*]}"
    {
        $SUDO apt-get update -q &&
            DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends \
                "${missing[@]}"
    } </dev/null >>"$LOG" 2>&1 || fail "Installing packages"
fi

# Debian's emcc runs its JavaScript optimizer on the system's node and needs Debian's acorn,
# which lives where a node installed by other means does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
EMSCRIPTEN_VERSION="$(dpkg-query -W -f='${Version}' emscripten)"

# --- 2. Sources ---------------------------------------------------------------------------
# Debian source package of each library, in build order (each after what it needs).
LIBRARIES=(zlib libpng1.6 freetype mpg123 lame libsndfile freeimage assimp)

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

# A deb-src entry for each Debian 12 entry of the system's sources (same mirror, suites and
# key), in deb822 form, on standard output.
source_entries() {
    {
        # One-line form: deb [options] URI suite components...
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) ~ /^bookworm/) print $i, $(i + 1)
            }'
        # deb822 form: stanzas of "Field: value" lines.
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
            awk '
                function flush() {
                    if (types ~ /(^| )deb( |$)/)
                        for (s = 1; s <= split(suites, suite, " "); s++)
                            if (suite[s] ~ /^bookworm/) print uris, suite[s]
                    types = ""; uris = ""; suites = ""
                }
                /^[ \t]*$/ { flush(); next }
                /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
                /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
                /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
                END { flush() }'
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
    local package="$1" version="$2" uri file size hash
    if apt-get source -q --only-source "$package=$version"; then
        return
    fi
    find . -mindepth 1 -delete
    apt-get source -q --print-uris --only-source "$package=$version" | grep "^'" |
        while read -r uri file size hash; do
            case "$file" in *.asc) continue ;; esac
            /usr/lib/apt/apt-helper download-file "${uri//\'/}" "$PWD/$file" "$hash" || exit 1
        done
    dpkg-source --no-check -x ./*.dsc
}

# Sets VERSION and SOURCE to the newest version of a source package that can be fetched
# and its unpacked folder, fetching it on first use. A version that cannot be fetched (a
# mirror that lacks it) is noted and passed over in later runs, the next older one taken.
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
            if ! (cd "$folder" && fetch_version "$package" "$version") </dev/null >>"$LOG" 2>&1; then
                echo "(web deps: $package $version cannot be fetched; trying an older one)" >>"$LOG"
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
    fail "Fetching the source of $package"
}
