#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly and WebGL 2) and serves it on this machine.
# Installs what is missing from Debian (as root or through sudo), makes the game's data with
# the desktop's asset generator, builds the libraries once into a cache outside the clone
# (scripts/web-deps.sh), builds the game with emscripten into build-web/ and puts the page in
# build-web/site/: index.html, lidorra.js, lidorra.wasm, lidorra.data.
#
# Usage: web.sh [--build] [--port N]
#   --build   builds the page and does not serve it
#   --port N  serves on port N of 127.0.0.1 (default 8080)
#
# One line per step; the full output of the game's build is in build-web/build.log, and on a
# failure its tail and its path are printed (exit status 1).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="$ROOT/build-web"
SITE="$BUILD/site"
LOG="$BUILD/build.log"
CACHE="${LIDORRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lidorra-web}"
SERVE=1
PORT=8080

while (($#)); do
    case "$1" in
        --build) SERVE=0 ;;
        --port)
            if (($# < 2)) || ! [[ "$2" =~ ^[0-9]+$ ]] || (($2 < 1 || $2 > 65535)); then
                echo "web.sh: --port takes a port number (1 to 65535)" >&2
                exit 2
            fi
            PORT="$2"
            shift
            ;;
        *)
            echo "usage: $0 [--build] [--port N]" >&2
            exit 2
            ;;
    esac
    shift
done

mkdir -p "$BUILD"
: >"$LOG"

fail() {
    tail -n 40 "$LOG"
    echo "$1 failed (log: $LOG)"
    exit 1
}

# The data: models, textures, sky, font and sounds, made by the desktop's asset generator
# (with the play set of packages) in a build folder of its own.
echo "Web: the game's data"
"$ROOT/scripts/setup.sh" web-data | sed 's/^/  /'

# The libraries for WebAssembly, and the browser's tool chain (the web set of packages).
echo "Web: the libraries"
LIDORRA_WEB_CACHE="$CACHE" "$ROOT/scripts/web-deps.sh" | sed 's/^/  /'

# Debian's emcc runs its JavaScript tools on the system's node and needs Debian's acorn,
# which lives where a node installed by other means does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

echo "Web: configuring"
emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DLIDORRA_WEB_PREFIX="$CACHE/prefix" -DLIDORRA_WEB_DATA="$BUILD/desktop/data" \
    >>"$LOG" 2>&1 || fail "Configuring"

echo "Web: building the game"
cmake --build "$BUILD" -j"$(nproc)" --target lidorra >>"$LOG" 2>&1 || fail "Building"

for file in index.html lidorra.js lidorra.wasm lidorra.data; do
    if [ ! -s "$SITE/$file" ]; then
        echo "Building made no $SITE/$file" >>"$LOG"
        fail "Building"
    fi
done
echo "Web: the page is in $SITE"

if ((SERVE)); then
    # The server's own lines (one per request) go to a log of their own.
    SERVE_LOG="$BUILD/serve.log"
    echo "Web: serving on http://127.0.0.1:$PORT/ (Ctrl-C stops it)"
    trap 'exit 0' INT
    if ! python3 -m http.server --bind 127.0.0.1 --directory "$SITE" "$PORT" \
        >"$SERVE_LOG" 2>&1; then
        tail -n 5 "$SERVE_LOG"
        echo "Serving failed (log: $SERVE_LOG)"
        exit 1
    fi
fi
