#!/usr/bin/env bash
# Checks that the package list is whole: every system header the compiler read (its
# dependency files under the build folder) and every library on a link line must come from a
# Debian package that the list names or that one of them pulls in (dependencies only, not
# recommends or suggests). Otherwise a fresh machine fails where this one, with a package
# installed by hand, passes.
#
# Usage: check-packages.sh [build folder] [package list]
# Exits 1 naming each missing package and one file that needs it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
LIST="${2:-$ROOT/scripts/debian-packages.txt}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

listed() { sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$LIST"; }

# Files the build used: absolute paths outside the source and build folders, normalised
# without following links (dpkg knows a library by the name the package ships).
{
    find "$BUILD" -name '*.d' -path '*CMakeFiles*' -exec cat {} + |
        tr ' \\' '\n\n' | sed -e 's/:$//' | grep '^/' || true
    find "$BUILD" -name link.txt -path '*CMakeFiles*' -exec cat {} + | tr ' ' '\n' |
        while read -r word; do
            case "$word" in
                -l*)
                    found="$(${CXX:-c++} -print-file-name="lib${word#-l}.so")"
                    case "$found" in /*) echo "$found" ;; esac
                    ;;
                /*) echo "$word" ;;
            esac
        done
} | xargs -r realpath -m -s -- | grep -v -e "^$ROOT/" -e "^$BUILD/" | sort -u >"$WORK/files"

if [ ! -s "$WORK/files" ]; then
    echo "Package check: no dependency files under $BUILD (build it first)"
    exit 1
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

# The list's closure: what it names, what that depends on, and the essential packages that
# every Debian system has.
mapfile -t packages < <(listed)
{
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "${packages[@]}" | grep -v '^ ' | tr -d '<>'
    dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }'
} | sed 's/:.*//' | sort -u >"$WORK/closure"

# A file is covered when any of its owners lies in the closure.
status=0
awk -F'\t' -v closure="$WORK/closure" '
    BEGIN { while ((getline name < closure) > 0) have[name] = 1 }
    {
        n = split($2, owner, ", ")
        covered = 0
        for (i = 1; i <= n; ++i) if (owner[i] in have) covered = 1
        if (!covered && !(owner[1] in reported)) {
            reported[owner[1]] = 1
            printf "Missing package: %s (needed by %s)\n", owner[1], $1
        }
    }' <(sort "$WORK/owned") >"$WORK/missing"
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
    echo "Package check: $(wc -l <"$WORK/files") system files, all from listed packages"
fi
exit "$status"
