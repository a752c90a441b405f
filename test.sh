#!/usr/bin/env bash
# Builds everything (installing what is missing), checks that the package list names all the
# build used, and runs the whole test suite on a virtual X server of its own, so the tests
# that type into the game never touch a real desktop.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/setup.sh" all
"$ROOT/scripts/check-packages.sh" "$ROOT/build"
cd "$ROOT/build"
# -noreset: the server must not reset between two tests, or a test connecting at that
# moment finds no display.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
