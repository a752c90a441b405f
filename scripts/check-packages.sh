#!/usr/bin/env bash
# Checks that the package list is whole: every system header the compiler read (its
# dependency files under the build folder) and every library on a link line must come from a
# Debian package that the list names or that one of them pulls in (dependencies only, not
# recommends or suggests). Otherwise a fresh machine fails where this one, with a package
# installed by hand, passes. Twice: the game's own targets (what ./play.sh builds) against
# the play set alone, and the whole build against both sets.
#
# Usage: check-packages.sh [build folder] [package list]
# Exits 1 naming each missing package and one file that needs it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
LIST="${2:-$ROOT/scripts/debian-packages.txt}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

listed() { "$ROOT/scripts/packages.sh" "$1" "$LIST"; }

# Files that the targets in the given folders used: absolute paths outside the source and
# build folders, normalised without following links (dpkg knows a library by the name the
# package ships).
used_files() {
    {
        find "$@" -name '*.d' -path '*CMakeFiles*' -exec cat {} + |
            tr ' \\' '\n\n' | sed -e 's/:$//' | grep '^/' || true
        find "$@" -name link.txt -path '*CMakeFiles*' -exec cat {} + | tr ' ' '\n' |
            while read -r word; do
                case "$word" in
                    -l*)
                        found="$(${CXX:-c++} -print-file-name="lib${word#-l}.so")"
                        case "$found" in /*) echo "$found" ;; esac
                        ;;
                    /*) echo "$word" ;;
                esac
            done
    } | xargs -r realpath -m -s -- | grep -v -e "^$ROOT/" -e "^$BUILD/" | sort -u
}
# What the build used and the packages that own each file: files, game-files, owned (file,
# owners) and unknown in $WORK.
survey_build() {
    used_files "$BUILD" >"$WORK/files"
    if [ ! -s "$WORK/files" ]; then
        echo "Package check: no dependency files under $BUILD (build it first)"
        exit 1
    fi
    # The game's own targets: those that building the game builds, read off make's plan for it.
    # The fuzz build compiles them with clang, a tool of the test set, as no player's build does:
    # there only the whole build is checked.
    if grep -q '^LIDORRA_FUZZ:BOOL=ON$' "$BUILD/CMakeCache.txt" 2>/dev/null; then
        : >"$WORK/game-files"
    else
        mapfile -t GAME_TARGETS < <(cmake --build "$BUILD" --target lidorra -- -n 2>/dev/null |
            grep -o "$BUILD/[^ ]*CMakeFiles/[A-Za-z0-9_]*\.dir" | sort -u)
        if ((${#GAME_TARGETS[@]} == 0)); then
            echo "Package check: cannot tell the game's own targets in $BUILD"
            exit 1
        fi
        used_files "${GAME_TARGETS[@]}" >"$WORK/game-files"
    fi

    # Owner of each file. dpkg knows a file by the path its package ships: try the path as the
    # build saw it, then with links resolved, then across the /lib and /usr/lib merge.
    owners() {
        xargs -r dpkg-query -S -- 2>/dev/null | grep -v '^diversion by' |
            sed -e 's/^\(.*\): \(\/.*\)$/\2\t\1/' -e 's/:[a-z0-9_-]*\(,\|$\)/\1/g' || true
    }
    owners <"$WORK/files" | sort -u >"$WORK/owned"
    cut -f1 "$WORK/owned" | sort -u | comm -23 "$WORK/files" - >"$WORK/unowned"
    : >"$WORK/unknown"
    while read -r file; do
        owner=""
        for candidate in "$(realpath -m -- "$file")" "${file/#\/usr\/lib\//\/lib\/}" \
            "$(realpath -m -- "$file" | sed 's|^/usr/lib/|/lib/|')"; do
            owner="$(echo "$candidate" | owners | cut -f2 | head -n1)"
            if [ -n "$owner" ]; then
                printf '%s\t%s\n' "$file" "$owner" >>"$WORK/owned"
                break
            fi
        done
        if [ -z "$owner" ]; then
            echo "$file" >>"$WORK/unknown"
        fi
    done <"$WORK/unowned"
}

# The survey depends on the build only, not on the list: PACKAGE_CHECK_REUSE names a folder
# that keeps it for further checks of the same build (the check's own test holds one build
# to several lists).
REUSE="${PACKAGE_CHECK_REUSE:-}"
SURVEY=(files game-files owned unknown)
if [ -n "$REUSE" ] && [ -f "$REUSE/unknown" ]; then
    for part in "${SURVEY[@]}"; do cp "$REUSE/$part" "$WORK/"; done
else
    survey_build
    if [ -n "$REUSE" ]; then
        for part in "${SURVEY[@]}"; do cp "$WORK/$part" "$REUSE/"; done
    fi
fi

# A set's closure: what it names, what that depends on, and the essential packages that
# every Debian system has.
closure() {
    local packages
    mapfile -t packages < <(listed "$1")
    {
        apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances "${packages[@]}" | grep -v '^ ' | tr -d '<>'
        dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }'
    } | sed 's/:.*//' | sort -u
}
closure all >"$WORK/closure"
closure play >"$WORK/play-closure"

# A file is covered when any of its owners lies in the closure. Prints each missing package
# once, after the message's start.
uncovered() {
    local closure="$1" message="$2"
    awk -F'\t' -v closure="$closure" -v message="$message" '
        BEGIN { while ((getline name < closure) > 0) have[name] = 1 }
        {
            n = split($2, owner, ", ")
            covered = 0
            for (i = 1; i <= n; ++i) if (owner[i] in have) covered = 1
            if (!covered && !(owner[1] in reported)) {
                reported[owner[1]] = 1
                printf "%s: %s (needed by %s)\n", message, owner[1], $1
            }
        }'
}
status=0
sort "$WORK/owned" | uncovered "$WORK/closure" "Missing package" >"$WORK/missing"
sort "$WORK/owned" |
    awk -F'\t' -v game="$WORK/game-files" '
        BEGIN { while ((getline name < game) > 0) ours[name] = 1 }
        $1 in ours' |
    uncovered "$WORK/play-closure" "Missing from the play set" >>"$WORK/missing"
if [ -s "$WORK/missing" ]; then
    cat "$WORK/missing"
    status=1
fi
while read -r file; do
    echo "Not from any Debian package: $file"
    status=1
done <"$WORK/unknown"

if [ "$status" -ne 0 ]; then
    echo "Package check failed: add the packages above to $LIST"
else
    if [ -s "$WORK/game-files" ]; then
        echo "Package check: $(wc -l <"$WORK/files") system files, all from listed packages;" \
            "the game's $(wc -l <"$WORK/game-files") from the play set"
    else
        echo "Package check: $(wc -l <"$WORK/files") system files, all from listed packages"
    fi
fi
exit "$status"
