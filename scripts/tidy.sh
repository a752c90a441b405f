#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy on every source of ours the build compiles
# (the game's floors, tests, benchmarks, tools), one file per core at a time, and prints only
# what it finds. The build folder's compile_commands.json says how each file is compiled.
#
# Usage: tidy.sh [build folder]
# Exits 1 when anything is found, naming file, line and check.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
DATABASE="$BUILD/compile_commands.json"
if [ ! -f "$DATABASE" ]; then
    echo "clang-tidy: no $DATABASE; configure the build first"
    exit 1
fi

# Our sources only: what the build generates in its own folder is left out.
mapfile -t files < <(sed -n 's|^[[:space:]]*"file":[[:space:]]*"\(.*\)",\{0,1\}$|\1|p' "$DATABASE" |
    grep "^$ROOT/" | grep -v "^$BUILD/" | sort -u)
if ((${#files[@]} == 0)); then
    echo "clang-tidy: $DATABASE names none of the project's sources"
    exit 1
fi

REPORT="$(mktemp)"
trap 'rm -f "$REPORT"' EXIT
status=0
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$BUILD" --quiet >"$REPORT" 2>&1 ||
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
