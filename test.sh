#!/usr/bin/env bash
# The quick test command: builds everything (installing what is missing), checks that the
# package list names all the build used, and runs the whole test suite on a virtual X server
# of its own, so the tests that type into the game never touch a real desktop.
#
# ./test.sh --full also checks the Debian package (lintian, AppStream, desktop entry), runs
# clang-tidy on every source the build compiled, runs the suite again on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, failing on any report or leak, builds the
# game for the browser and checks it in headless Chromium against the desktop build
# (scripts/test-web.sh), and fuzzes the loaders of outside files (sounds, images, models)
# for a minute each. CI runs that.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

FULL=0
case "${1:-}" in
    "") ;;
    --full) FULL=1 ;;
    *)
        echo "usage: $0 [--full]" >&2
        exit 2
        ;;
esac

# Runs one stage and says how long it took.
stage() {
    local name="$1"
    shift
    local start="$SECONDS"
    "$@"
    echo "$name: $((SECONDS - start)) s"
}

normal_run() (
    "$ROOT/scripts/setup.sh" all
    "$ROOT/scripts/check-packages.sh" "$ROOT/build"
    cd "$ROOT/build"
    # ctest runs one test per core already: llvmpipe draws in the test's own thread instead
    # of spreading each test over every core, where two tests' threads would only contend.
    export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that need the keyboard start an X server of their
    # own; the long ones (label "slow") are started first.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)"
)

start="$SECONDS"
stage "Tests" normal_run
if ((FULL)); then
    stage "Debian package" "$ROOT/scripts/check-deb.sh" "$ROOT/build"
    stage "clang-tidy" "$ROOT/scripts/tidy.sh" "$ROOT/build"
    stage "Tests under the sanitizers" "$ROOT/scripts/test-sanitized.sh"
    stage "Browser" "$ROOT/scripts/test-web.sh"
    stage "Fuzzing" "$ROOT/scripts/fuzz.sh" 60
fi
echo "All: $((SECONDS - start)) s"
