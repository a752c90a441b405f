#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs the whole test suite, under a
# virtual X server when there is no display.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/setup.sh"
cd "$ROOT/build"
CTEST=(ctest --output-on-failure -j"$(nproc)")
if [ -n "${DISPLAY:-}" ]; then
    "${CTEST[@]}"
else
    # -noreset: the server must not reset between two tests, or a test connecting at
    # that moment finds no display.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${CTEST[@]}"
fi
