#!/usr/bin/env bash
# Builds the game, its tests and its data again with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (its own data folder), checks the package
# list against that build, and runs the whole test suite there with leak checking on, on a
# virtual X server of its own. Fails on a failing test and on any sanitizer report, also one
# from a child process (the real game the tests start) whose status a test does not read.
#
# Usage: test-sanitized.sh [ctest arguments...], e.g. -R SkyBox
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-sanitize"
REPORTS="$BUILD/sanitizer-reports"

"$ROOT/scripts/setup.sh" sanitize
"$ROOT/scripts/check-packages.sh" "$BUILD"

rm -rf "$REPORTS"
mkdir -p "$REPORTS"
# exitcode: a report ends a program with 86, never with the status 1 of the game's own fatal
# errors, which the death tests expect. AddressSanitizer and LeakSanitizer write each report
# to a file of its own (asan.<pid>), so none is lost in the output of a child process that
# no test prints; UndefinedBehaviorSanitizer writes to standard error only, and is found in
# the tests' log below.
#
# intercept_tls_get_addr=0: the runtime does not follow the blocks of thread-local storage
# that glibc allocates for libraries opened at run time (Mesa's driver and those it opens).
# Following them, GCC 12's runtime guesses a block's bounds from a header that glibc no
# longer writes, whenever the block happens to start 16 bytes into a page; the leak check's
# tracer then scans a bogus range and crashes at exit ("Tracer caught signal 11"), in a few
# tests a run, at random. Those blocks are ordinary heap blocks, reached from the thread's
# own storage like any other, so the leak check still sees what they point to.
export ASAN_OPTIONS="exitcode=86:log_path=$REPORTS/asan:detect_leaks=1:check_initialization_order=1"
ASAN_OPTIONS+=":intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="exitcode=86:print_stacktrace=1:halt_on_error=1"

# One test per core, each drawn by llvmpipe in its own thread (see test.sh).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"

cd "$BUILD"
LOG="$BUILD/Testing/Temporary/LastTest.log"
rm -f "$LOG"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)" "$@" ||
    status=$?

shopt -s nullglob
reports=("$REPORTS"/*)
for report in "${reports[@]}"; do
    echo "=== $report"
    cat "$report"
done
undefined=0
if [ -f "$LOG" ]; then
    undefined="$(grep -c "runtime error:" "$LOG" || true)"
fi
if ((${#reports[@]})) || [ "$undefined" != 0 ]; then
    echo "Sanitizer reports: ${#reports[@]} in files (above)," \
        "undefined behaviour in the tests' log: $undefined"
    status=1
else
    echo "Sanitizer reports: none"
fi
exit "$status"
