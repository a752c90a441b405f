#!/usr/bin/env bash
# The layer check: it passes on the game's code, and on a copy with one include that runs
# upwards (to a floor above, to the floor beside in the wrong direction, to the tests) it
# fails, naming that file and line.
# Usage: layer_check_test.sh <source folder>
set -uo pipefail
SOURCE="$1"
CHECK="$SOURCE/scripts/check-layers.sh"
FLOORS=(platform render audio replay settings passes view world game input app)
failures=0

if ! output="$("$CHECK" "$SOURCE")"; then
    echo "FAIL: the check rejects the game's own code:"
    echo "$output"
    failures=$((failures + 1))
fi

# File, and the include added at its end.
cases=(
    "world/World.cpp game/GameState.h"
    "passes/Text.h view/Camera.h"
    "platform/DataPath.cpp render/Shader.h"
    "render/Mesh.cpp tests/support/TempDir.h"
)
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
for case in "${cases[@]}"; do
    read -r file include <<<"$case"
    rm -rf "${copy:?}"/*
    for floor in "${FLOORS[@]}"; do
        cp -r "$SOURCE/$floor" "$copy/"
    done
    echo "#include \"$include\"" >>"$copy/$file"
    if output="$("$CHECK" "$copy")"; then
        echo "FAIL: the check passes with $file including $include"
        failures=$((failures + 1))
    elif ! grep -q "^Upward include: $file:[0-9]*: #include \"$include\"$" <<<"$output"; then
        echo "FAIL: with $file including $include the check says:"
        echo "$output"
        failures=$((failures + 1))
    fi
done

exit "$failures"
