#!/usr/bin/env bash
# The package check on the real build: it passes with the project's list, and with a copy of
# the list that lacks one package it fails, naming that package and a file that needs it.
# Usage: package_check_test.sh <source folder> <build folder>
set -uo pipefail
SOURCE="$1"
BUILD="$2"
CHECK="$SOURCE/scripts/check-packages.sh"
LIST="$SOURCE/scripts/debian-packages.txt"
failures=0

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
copy="$(mktemp)"
trap 'rm -f "$copy"' EXIT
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

exit "$failures"
