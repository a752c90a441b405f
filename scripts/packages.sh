#!/usr/bin/env bash
# Prints the packages of scripts/debian-packages.txt, one a line: those of one set ("play" or
# "test") or of both ("all", the default).
#
# Usage: packages.sh [play|test|all] [package list]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WHICH="${1:-all}"
LIST="${2:-$ROOT/scripts/debian-packages.txt}"
case "$WHICH" in
    play | test | all) ;;
    *)
        echo "usage: $0 [play|test|all] [package list]" >&2
        exit 2
        ;;
esac
sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$LIST" |
    awk -v which="$WHICH" '
        /^\[.*\]$/ { set = substr($0, 2, length($0) - 2); next }
        which == "all" || set == which { print }'
