#!/usr/bin/env bash
# The browser stage of the full test command. Builds the game's web page (./web.sh --build),
# serves build-web/site/ on a free port of 127.0.0.1 and checks it in headless Chromium
# against the desktop build in build/ (scripts/browser/check_page.py): the start screen shows
# the pool and looks as the desktop's does; a game starts with S and takes the keys; every
# committed replay ends in the page with the desktop build's state hash (and the sanitizer
# build's, when build-sanitize/ holds one); the demo plays. Then it prints the time to the
# first frame and the page's download size, compressed.
#
# One line a check; on a failure the check's line, the pictures it took kept in
# build-web/browser-check/, and status 1.
#
# Usage: test-web.sh [--built]
#   --built  check build-web/site/ as it is, without building it first
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SITE="$ROOT/build-web/site"

BUILT=0
case "${1:-}" in
    "") ;;
    --built) BUILT=1 ;;
    *)
        echo "usage: $0 [--built]" >&2
        exit 2
        ;;
esac

# Chromium, and the test set's X server, xdotool and ImageMagick for the desktop's pictures.
"$ROOT/scripts/install-packages.sh" web test
# The desktop game is the yardstick: as ./test.sh built it, or built now.
if [ ! -x "$ROOT/build/lidorra" ]; then
    "$ROOT/scripts/setup.sh" all
fi
if ((!BUILT)); then
    "$ROOT/web.sh" --build
fi
for file in index.html lidorra.js lidorra.wasm lidorra.data; do
    if [ ! -f "$SITE/$file" ]; then
        echo "Browser: no $SITE/$file: the page is not built"
        exit 1
    fi
done

WORK="$(mktemp -d /tmp/lidorra-web-test.XXXXXX)"
server=""
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap finish EXIT

# On port 0 the server takes a free port, and names it: "Serving HTTP on 127.0.0.1 port N".
python3 -u -m http.server --bind 127.0.0.1 --directory "$SITE" 0 >"$WORK/server.log" 2>&1 &
server=$!
port=""
for ((tries = 0; tries < 600; tries++)); do
    port="$(sed -n 's/^Serving HTTP on .* port \([0-9]*\).*/\1/p' "$WORK/server.log")"
    if [ -n "$port" ] || ! kill -0 "$server" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -z "$port" ]; then
    cat "$WORK/server.log"
    echo "Browser: the page's server did not start"
    exit 1
fi

sanitized=()
if [ -x "$ROOT/build-sanitize/lidorra" ]; then
    sanitized=(--sanitized "$ROOT/build-sanitize/lidorra")
    # Only the replays' end counts here: the sanitizer stage checks for leaks.
    export ASAN_OPTIONS="detect_leaks=0"
fi
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    python3 "$ROOT/scripts/browser/check_page.py" "http://127.0.0.1:$port/" "$SITE" \
    "$ROOT/build" "$ROOT/tests/replays" "${sanitized[@]}"
