#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only those missing), then
# configures and builds. Safe to run again at any time.
#
# Usage: setup.sh [play|all|sanitize|fuzz|web-data]
#   play      the game and its data only, into build/ (what ./play.sh needs); installs only
#             the play set of the package list
#   web-data  the data only, into build-web/desktop/ (what ./web.sh packs into the page);
#             installs only the play set
#   all       everything: game, data, tests, benchmarks, tools, into build/ (the default)
#   sanitize  everything again with AddressSanitizer and UndefinedBehaviorSanitizer, into
#             build-sanitize/ (with its own data folder)
#   fuzz      the fuzz targets in fuzz/, built with clang and the sanitizers, into
#             build-fuzz/ (they need no generated data of their own)
#
# On a terminal it shows one line that follows the work; otherwise (CI) one line per stage.
# The full output goes to <build folder>/build.log; on a failure its tail and its path are
# printed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WHAT="${1:-all}"
BUILD="$ROOT/build"
OPTIONS=()
TARGETS=()
PACKAGE_SET=all
case "$WHAT" in
    play)
        PACKAGE_SET=play
        # The tests' framework is not in the play set.
        OPTIONS=(-DBUILD_TESTING=OFF)
        TARGETS=(--target lidorra)
        ;;
    all) OPTIONS=(-DBUILD_TESTING=ON) ;;
    web-data)
        # The asset generator is a desktop program: the browser build packs what it makes.
        BUILD="$ROOT/build-web/desktop"
        PACKAGE_SET=play
        OPTIONS=(-DBUILD_TESTING=OFF)
        TARGETS=(--target lidorra_assets)
        ;;
    sanitize)
        BUILD="$ROOT/build-sanitize"
        # Without the precompiled headers, so that the full test command compiles both ways
        # the build offers (each unit then reads the GL headers in its own order).
        OPTIONS=(-DLIDORRA_SANITIZE=ON -DBUILD_TESTING=ON -DLIDORRA_PRECOMPILED_HEADERS=OFF)
        ;;
    fuzz)
        BUILD="$ROOT/build-fuzz"
        # binutils' archiver, as with gcc: CMake would take LLVM's where one is installed,
        # which the package list does not bring.
        OPTIONS=(-DLIDORRA_FUZZ=ON -DLIDORRA_PRECOMPILED_HEADERS=OFF
            -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
            -DCMAKE_AR="$(command -v ar)" -DCMAKE_RANLIB="$(command -v ranlib)")
        # The game too: the fuzz stage plays the committed replays on this clang build.
        TARGETS=(--target lidorra_fuzz_sound lidorra_fuzz_image lidorra_fuzz_model
            lidorra_fuzz_replay lidorra_fuzz_settings lidorra_fuzz_besttime lidorra_fuzz_bestrun
            lidorra)
        ;;
    *)
        echo "usage: $0 [play|all|sanitize|fuzz|web-data]" >&2
        exit 2
        ;;
esac
LOG="$BUILD/build.log"

mkdir -p "$BUILD"
: >"$LOG"

if [ -t 1 ]; then
    TERMINAL=1
else
    TERMINAL=0
fi
CURRENT=""
# Shows what the set-up is doing: rewrites the line on a terminal, prints a new stage once
# otherwise.
progress() {
    if ((TERMINAL)); then
        printf '\r\033[KSet-up: %s' "$1"
    elif [ "$2" != "$CURRENT" ]; then
        echo "Set-up: $2"
    fi
    CURRENT="$2"
}
finish() {
    if ((TERMINAL)); then
        printf '\r\033[K'
    fi
}
fail() {
    finish
    tail -n 40 "$LOG"
    echo "$1 failed (log: $LOG)"
    exit 1
}

mapfile -t PACKAGES < <("$ROOT/scripts/packages.sh" "$PACKAGE_SET")
missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    progress "installing ${missing[*]}" "installing ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        SUDO="sudo"
    fi
    {
        $SUDO apt-get update -q &&
            DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends \
                "${missing[@]}"
    } </dev/null >>"$LOG" 2>&1 || fail "Installing packages"
fi

progress "configuring" "configuring"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${OPTIONS[@]}" \
    >>"$LOG" 2>&1 ||
    fail "Configuring"

# The build prints "[ NN%] ..." lines; the asset generator announces itself.
progress "building" "building"
percent=0
set +e
cmake --build "$BUILD" -j"$(nproc)" "${TARGETS[@]}" 2>&1 | tee -a "$LOG" | {
    stage="building"
    while IFS= read -r line; do
        if [[ "$line" =~ ^\[\ *([0-9]+)%\] ]]; then
            percent="${BASH_REMATCH[1]}"
        fi
        if [[ "$line" == *"Generating models"* ]]; then
            stage="generating data"
        elif [[ "$line" == *"Built target lidorra_assets"* ]]; then
            stage="building"
        fi
        progress "$stage, build $percent%" "$stage"
    done
}
status="${PIPESTATUS[0]}"
set -e
if [ "$status" -ne 0 ]; then
    fail "Build"
fi
finish
