#!/usr/bin/env bash
# The package check on the real build: it passes with the project's list; with a copy of the
# list that lacks one package it fails, naming that package and a file that needs it; and
# with a copy that moves one of the game's packages from the play set to the test set it
# fails too, since ./play.sh would not install it.
# Usage: package_check_test.sh <source folder> <build folder>
set -uo pipefail
SOURCE="$1"
BUILD="$2"
CHECK="$SOURCE/scripts/check-packages.sh"
LIST="$SOURCE/scripts/debian-packages.txt"
failures=0
# Every run below checks the same build: what it used is surveyed once.
PACKAGE_CHECK_REUSE="$(mktemp -d)"
export PACKAGE_CHECK_REUSE
copy="$(mktemp)"
trap 'rm -rf "$copy" "$PACKAGE_CHECK_REUSE"' EXIT

if ! output="$("$CHECK" "$BUILD" "$LIST")"; then
    echo "FAIL: the check rejects the project's own list:"
    echo "$output"
    failures=$((failures + 1))
fi

# Dropped package, and the start of a file the build needs from it.
cases=(
    "libglm-dev /usr/include/glm/"
    "libxrandr-dev /usr/include/X11/extensions/Xrandr.h"
    "libassimp-dev /usr/include/assimp/"
)
for case in "${cases[@]}"; do
    read -r package file <<<"$case"
    grep -v -x "$package" "$LIST" >"$copy"
    if output="$("$CHECK" "$BUILD" "$copy")"; then
        echo "FAIL: the check passes without $package"
        failures=$((failures + 1))
    elif ! grep -q "^Missing package: $package (needed by $file" <<<"$output"; then
        echo "FAIL: without $package the check says:"
        echo "$output"
        failures=$((failures + 1))
    fi
done

# Moved to the end of the list, which is the test set.
cases=(
    "libglm-dev /usr/include/glm/"
    "libassimp-dev /usr/include/assimp/"
)
for case in "${cases[@]}"; do
    read -r package file <<<"$case"
    { grep -v -x "$package" "$LIST"; echo "$package"; } >"$copy"
    if output="$("$CHECK" "$BUILD" "$copy")"; then
        echo "FAIL: the check passes with $package only in the test set"
        failures=$((failures + 1))
    elif ! grep -q "^Missing from the play set: $package (needed by $file" <<<"$output" ||
        grep -q "^Missing package:" <<<"$output"; then
        echo "FAIL: with $package only in the test set the check says:"
        echo "$output"
        failures=$((failures + 1))
    fi
done

exit "$failures"
