#!/usr/bin/env bash
# Checks the browser's libraries against the desktop's: builds check-libraries.cpp (beside
# this script) twice, with emcc against the cache that scripts/web-deps.sh fills (run with
# node) and with the system's compiler against Debian's libraries, lets both read the same
# PNG, TGA, OBJ, OTF, WAV and MP3 file of the game's generated data, and compares what they
# print. Needs the play set (the desktop libraries) and the web set installed, and the cache
# built.
#
# Usage: check-libraries.sh [data folder]   (default: build/data of this clone)
#   LIDORRA_WEB_CACHE  the cache, as for scripts/web-deps.sh
# Prints what the browser's build read, or the two results where they differ and exits 1
# then, or when either build fails.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DATA="${1:-$ROOT/build/data}"
CACHE="${LIDORRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lidorra-web}"
PREFIX="$CACHE/prefix"
SOURCE="$ROOT/scripts/web/check-libraries.cpp"
FILES=(Models/mouse/mouseFur.png Models/cubemap/clouds/clouds_up.tga Models/mouse/mouse.obj
    Models/fonts/OCRAStd.otf Media/cat-meow.wav Media/cat-scream.mp3)
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# As scripts/web-deps.sh: Debian's acorn for emcc's optimizer; node without fetch() for
# this emscripten's loader.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
NODE="$(command -v node || command -v nodejs)"

read -ra FREETYPE_FLAGS < <(pkg-config --cflags freetype2)
${CXX:-c++} -std=c++17 -O2 "$SOURCE" "${FREETYPE_FLAGS[@]}" -lassimp -lfreeimage -lfreetype \
    -lsndfile -o "$WORK/check-desktop"
em++ -std=c++17 -O2 -fexceptions "$SOURCE" -I"$PREFIX/include" -I"$PREFIX/include/freetype2" \
    -L"$PREFIX/lib" -lassimp -lminizip -lfreeimage -lpng16 -lfreetype -lsndfile -lmpg123 \
    -lmp3lame -lz -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -o "$WORK/check-web.js"

"$WORK/check-desktop" "$DATA" "${FILES[@]}" >"$WORK/desktop.txt"
"$NODE" --no-experimental-fetch "$WORK/check-web.js" "$DATA" "${FILES[@]}" >"$WORK/web.txt"
if ! diff --label desktop --label browser -u "$WORK/desktop.txt" "$WORK/web.txt"; then
    echo "The browser's libraries read the game's files differently from the desktop's"
    exit 1
fi
cat "$WORK/web.txt"
echo "Browser libraries: $(wc -l <"$WORK/web.txt") files read as on the desktop"
