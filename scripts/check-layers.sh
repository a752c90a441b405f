#!/usr/bin/env bash
# Checks that the game's code includes only from its own floor and the floors below it, in the
# order of the libraries in CMakeLists.txt. The link catches a call that runs upwards; this
# also catches the include that uses only a declaration or an inline function of a floor above,
# which links and is where the next cycle starts.
#
# Usage: check-layers.sh [source folder]
# Exits 1 naming each include that runs upwards.
set -euo pipefail

ROOT="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"

# Each floor with the folders it may include besides its own.
declare -A BELOW=(
    [platform]=""
    [render]="platform"
    [audio]="platform"
    [passes]="render platform"
    [replay]="platform"
    [settings]="platform"
    [view]="passes render settings platform"
    [world]="render replay platform"
    [game]="world view passes render audio replay settings platform"
    [input]="game world view passes render audio replay settings platform"
    [app]="input game world view passes render audio replay settings platform"
)

INCLUDE_FOLDER='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]*)/'
status=0
checked=0
for floor in "${!BELOW[@]}"; do
    allowed=" $floor ${BELOW[$floor]} "
    shopt -s nullglob
    files=("$ROOT/$floor"/*.h "$ROOT/$floor"/*.cpp)
    shopt -u nullglob
    if ((${#files[@]} == 0)); then
        echo "Layer check: no sources in $floor/"
        status=1
        continue
    fi
    while IFS=: read -r file line text; do
        checked=$((checked + 1))
        # The folder the include names, if it names one: matched in the shell, as a process
        # per include made the check take seconds.
        target=""
        if [[ "$text" =~ $INCLUDE_FOLDER ]]; then
            target="${BASH_REMATCH[1]}"
        fi
        if [ -n "$target" ] && [[ "$allowed" != *" $target "* ]]; then
            echo "Upward include: ${file#"$ROOT"/}:$line: $text"
            status=1
        fi
    done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" || true)
done

if ((status == 0)); then
    echo "Layer check: $checked includes, none runs upwards"
fi
exit "$status"
