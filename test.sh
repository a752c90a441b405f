#!/usr/bin/env bash
# Builds everything (installing what is missing), checks that the package list names all the
# build used, and runs the whole test suite on a virtual X server of its own, so the tests
# that type into the game never touch a real desktop; then clang-tidy on every source it
# compiled. Then runs the suite again on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, failing on any report or leak, and fuzzes the loaders of outside
# files (sounds, images, models) for a minute each.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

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
    # -noreset: the server must not reset between two tests, or a test connecting at that
    # moment finds no display. The tests that play the real game for long (label "slow") come
    # last, after everything quicker has had its say; a failure in either run fails the stage.
    local status=0
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)" \
        -LE slow || status=$?
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)" \
        -L slow || status=$?
    return "$status"
)

stage "Tests" normal_run
stage "clang-tidy" "$ROOT/scripts/tidy.sh" "$ROOT/build"
stage "Tests under the sanitizers" "$ROOT/scripts/test-sanitized.sh"
stage "Fuzzing" "$ROOT/scripts/fuzz.sh" 60
