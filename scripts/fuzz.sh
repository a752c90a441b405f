#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang and the sanitizers into build-fuzz/, checks the
# package list against that build, replays every input kept in tests/fuzz-regressions/, then
# fuzzes each target for a bounded time, starting from seeds made from the generated game
# data, the committed replays and files as the game writes them (scripts/fuzz-seeds.sh) and
# the kept inputs. Fails on a crash, a leak, a time-out or
# running out of memory; the input that did it is copied into
# tests/fuzz-regressions/<target>/, to be committed with the fix so every later run replays
# it.
#
# Usage: fuzz.sh [seconds per target]   (60 when not given)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
DATA="$ROOT/build/data"
SECONDS_PER_TARGET="${1:-60}"
TARGETS=(sound image model replay settings besttime bestrun)

# Per target: the longest input (bytes) the fuzzer makes. The seeds are cut to fit. Our own
# formats get a little more than the largest file their readers take (settings 16 KiB, best
# time 4 KiB), so the refusal of a larger one is fuzzed too.
declare -A MAX_LEN=([sound]=65536 [image]=65536 [model]=131072 [replay]=65536 [settings]=17408
    [besttime]=5120 [bestrun]=65536)
# An input slower than this many seconds is a hang; a run above this many megabytes of
# memory is out of memory.
TIMEOUT=20
RSS_LIMIT_MB=2048

"$ROOT/scripts/setup.sh" fuzz
"$ROOT/scripts/check-packages.sh" "$BUILD"
# The seeds come from the game's own data folder; ./test.sh has built it by now.
if [ ! -e "$DATA/Models/.generated" ] || [ ! -e "$DATA/Media/.generated" ]; then
    "$ROOT/scripts/setup.sh" play
fi
"$ROOT/scripts/fuzz-seeds.sh" "$DATA" "$BUILD/seeds"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/fuzz/lsan.supp:print_suppressions=0"
status=0
for target in "${TARGETS[@]}"; do
    fuzzer="$BUILD/fuzz/lidorra_fuzz_$target"
    regressions="$ROOT/tests/fuzz-regressions/$target"
    corpus="$BUILD/corpus/$target"
    artifacts="$BUILD/artifacts/$target"
    reports="$BUILD/reports/$target"
    rm -rf "$artifacts" "$reports"
    mkdir -p "$corpus" "$artifacts" "$reports" "$regressions"
    # Sanitizer reports go to files: the sound decoder mutes standard error while it reads
    # (QuietStderr), and a report written there would be lost.
    export ASAN_OPTIONS="log_path=$reports/report"
    options=(-timeout="$TIMEOUT" -rss_limit_mb="$RSS_LIMIT_MB" -max_len="${MAX_LEN[$target]}"
        -artifact_prefix="$artifacts/" -close_fd_mask=1)
    # Only our code is instrumented (the decoders are system libraries), so most seeds add no
    # coverage of their own: every seed is kept to be mutated, at its full length.
    fuzz_options=(-keep_seed=1 -len_control=0 -max_total_time="$SECONDS_PER_TARGET"
        -print_final_stats=1)

    # Each kept input once; libFuzzer runs the files it is given and stops.
    mapfile -t kept < <(find "$regressions" -type f ! -name '.*' | sort)
    if ((${#kept[@]})); then
        if ! xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
            "$fuzzer" "${options[@]}" "${kept[@]}" >"$BUILD/replay-$target.log" 2>&1; then
            tail -n 60 "$BUILD/replay-$target.log"
            cat "$reports"/* 2>/dev/null || true
            echo "Fuzz $target: a kept input fails again (log: $BUILD/replay-$target.log)"
            status=1
            continue
        fi
    fi

    # New inputs go to the first folder, the working corpus kept between local runs.
    start="$SECONDS"
    if xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "$fuzzer" "${options[@]}" "${fuzz_options[@]}" \
        "$corpus" "$BUILD/seeds/$target" "$regressions" >"$BUILD/fuzz-$target.log" 2>&1; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$BUILD/fuzz-$target.log")"
        echo "Fuzz $target: ${#kept[@]} kept inputs replayed, ${runs:-?} runs in" \
            "$((SECONDS - start)) s, nothing found"
    else
        tail -n 80 "$BUILD/fuzz-$target.log"
        cat "$reports"/* 2>/dev/null || true
        for found in "$artifacts"/*; do
            [ -e "$found" ] || continue
            cp "$found" "$regressions/"
            echo "Fuzz $target: kept $(basename "$found") in tests/fuzz-regressions/$target/"
        done
        echo "Fuzz $target: failed (log: $BUILD/fuzz-$target.log)"
        status=1
    fi
done

# The game itself, built by clang with the sanitizers here, plays every committed replay as the
# GCC build that recorded it did.
start="$SECONDS"
if xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    "$ROOT/scripts/check-replays.sh" "$BUILD/lidorra" "$DATA"; then
    echo "Replays on the clang build: every one ends as recorded ($((SECONDS - start)) s)"
else
    echo "Replays on the clang build: some play differently from how they were recorded"
    status=1
fi
exit "$status"
