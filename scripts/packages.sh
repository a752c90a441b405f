#!/usr/bin/env bash
# Prints the packages of scripts/debian-packages.txt, one a line: those of one set ("play",
# "test" or "web") or of the desktop's two ("all", the default: play and test).
#
# Usage: packages.sh [play|test|web|all] [package list]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WHICH="${1:-all}"
LIST="${2:-$ROOT/scripts/debian-packages.txt}"
case "$WHICH" in
    play | test | web | all) ;;
    *)
        echo "usage: $0 [play|test|web|all] [package list]" >&2
        exit 2
        ;;
esac
sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$LIST" |
    awk -v which="$WHICH" '
        /^\[.*\]$/ { set = substr($0, 2, length($0) - 2); next }
        (which == "all" && set != "web") || set == which { print }'
