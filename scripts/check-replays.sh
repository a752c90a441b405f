#!/usr/bin/env bash
# Plays every committed replay (tests/replays/ and the demo) with the game binary given, as
# fast as it goes, from its file and from the link `--share` prints for it, and checks that
# each ends at the tick and state its file recorded. A replay recorded on one build must play
# the same on every other: the desktop, the sanitizer and clang builds, the Debian package and
# the browser.
#
# Usage: check-replays.sh BINARY [DATA FOLDER]
# The data folder defaults to build/data. Needs an X display (run it under xvfb-run).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BINARY="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
DATA="${2:-$ROOT/build/data}"

HOMES="$(mktemp -d)"
trap 'rm -rf "$HOMES"' EXIT

status=0
for replay in "$ROOT"/tests/replays/*.replay "$ROOT"/data/Replays/demo.replay; do
    read -r _ tick hash < <(grep '^end ' "$replay")
    expected="Replay ended at tick $tick: state $hash"
    # Leaks are the sanitizer suite's business; here only the outcome counts.
    link="$(ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$BINARY" --share "$replay" 2>&1)" ||
        true
    for run in "$replay" "$link"; do
        rm -rf "${HOMES:?}"/*
        played="$(cd "$DATA" && XDG_DATA_HOME="$HOMES/data" XDG_CONFIG_HOME="$HOMES/config" \
            LIDORRA_DEMO=0 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
            "$BINARY" --replay "$run" --fast 2>&1 | tail -n 1)" || true
        if [ "$played" != "$expected" ]; then
            [ "$run" = "$replay" ] && from="its file" || from="its link"
            echo "Replay $(basename "$replay") from $from: $played (recorded: $expected)"
            status=1
        fi
    done
done
exit "$status"
