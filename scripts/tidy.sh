#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy on every source of ours the build compiles
# (the game's floors, tests, benchmarks, tools), one file per core at a time, and prints only
# what it finds. A compile_commands.json configured like the build says how each file is
# compiled.
#
# Usage: tidy.sh [build folder]
# Exits 1 when anything is found, naming file, line and check.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
# The build's own commands include GCC's precompiled headers, which clang cannot read, and
# would hide a missing include, and compile the sources several to a unit: the sources are
# checked as a tree configured without either compiles them (configured only, next to the
# build, in a few seconds).
COMMANDS="$BUILD-tidy"
OPTIONS=()
if [ -f "$BUILD/CMakeCache.txt" ]; then
    mapfile -t OPTIONS < <(sed -n 's/^\(BUILD_TESTING\|LIDORRA_[A-Z_]*\|CMAKE_BUILD_TYPE\):[A-Z]*=\(.*\)$/-D\1=\2/p' \
        "$BUILD/CMakeCache.txt")
fi
mkdir -p "$COMMANDS"
if ! cmake -S "$ROOT" -B "$COMMANDS" "${OPTIONS[@]}" -DLIDORRA_PRECOMPILED_HEADERS=OFF \
    -DLIDORRA_UNITY_BUILD=OFF >"$COMMANDS/configure.log" 2>&1; then
    cat "$COMMANDS/configure.log"
    echo "clang-tidy: cannot configure $COMMANDS"
    exit 1
fi
DATABASE="$COMMANDS/compile_commands.json"

# Our sources only: what the build generates in its own folder is left out.
mapfile -t files < <(sed -n 's|^[[:space:]]*"file":[[:space:]]*"\(.*\)",\{0,1\}$|\1|p' "$DATABASE" |
    grep "^$ROOT/" | grep -v -e "^$BUILD/" -e "^$COMMANDS/" | sort -u)
if ((${#files[@]} == 0)); then
    echo "clang-tidy: $DATABASE names none of the project's sources"
    exit 1
fi

REPORT="$(mktemp)"
trap 'rm -f "$REPORT"' EXIT
status=0
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$COMMANDS" --quiet >"$REPORT" 2>&1 ||
    status=$?
# Findings, each with its source line and caret; clang-tidy's counts of suppressed warnings in
# system headers are not.
if grep -q 'warning:\|error:' "$REPORT" || ((status != 0)); then
    grep -v '^[0-9]* warnings\{0,1\} \(and [0-9]* errors\{0,1\} \)\{0,1\}generated\.$' "$REPORT" ||
        true
    echo "clang-tidy: findings in the sources above (checks in .clang-tidy)"
    exit 1
fi
echo "clang-tidy: ${#files[@]} sources, nothing found"
