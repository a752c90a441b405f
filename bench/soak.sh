#!/usr/bin/env bash
# Soak benchmark: plays the real game for MINUTES under a virtual X server of its own with
# random real key presses and mouse moves (xdotool): S starts and restarts games, P pauses,
# F1-F9 switch the render features, E the camera, M the sound, the arrows run and turn,
# space jumps, the wheel zooms. Every 10 seconds it samples the game's resident memory,
# open file descriptors and threads; at the end it quits with Escape and reports the first
# and last figures, the memory's growth per minute (least squares over the samples) and any
# crash (the game gone before the end, or a status other than 0). Not a test: it prints
# figures and asserts nothing, but exits 1 on a crash.
#
# Usage: bench/soak.sh MINUTES
#   LIDORRA_BUILD  the build folder whose game and data are played (default: build/)
#   SOAK_SEED      the seed of the random keys, to play the same sequence again
# The samples and the game's output are kept in <build>/soak/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${LIDORRA_BUILD:-$ROOT/build}"
MINUTES="${1:-}"
if ! [[ "$MINUTES" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: $0 MINUTES" >&2
    exit 2
fi

# The game runs on an X server of its own: the keys never reach a desktop.
if [ -z "${LIDORRA_SOAK_DISPLAY:-}" ]; then
    if [ ! -x "$BUILD/lidorra" ] || [ ! -e "$BUILD/data/Models/.generated" ]; then
        "$ROOT/scripts/setup.sh" play
    fi
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" env LIDORRA_SOAK_DISPLAY=1 "$0" "$@"
fi

SAMPLE_SECONDS=10
OUT="$BUILD/soak"
mkdir -p "$OUT"
SAMPLES="$OUT/samples.tsv"
GAME_LOG="$OUT/game.log"
SEED="${SOAK_SEED:-$$}"
RANDOM="$SEED"
# Audible through OpenAL Soft's null output, so the sound path runs as with a sound card.
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

cd "$BUILD/data"
"$BUILD/lidorra" >"$GAME_LOG" 2>&1 &
GAME=$!

# True while the game runs (a game that ended stays a zombie until waited for).
alive() {
    [ -e "/proc/$GAME" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$GAME/status" 2>/dev/null
}

window=""
for _ in $(seq 1 600); do
    window="$(xdotool search --onlyvisible --pid "$GAME" --name '^Lidorra with Sir Pelluric$' \
        2>/dev/null | head -n 1 || true)"
    if [ -n "$window" ] || ! alive; then
        break
    fi
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "Soak: the game showed no window (output: $GAME_LOG)"
    kill "$GAME" 2>/dev/null || true
    exit 1
fi
xdotool windowfocus --sync "$window"

# Resident kB of the game now.
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME/status" 2>/dev/null; }

# The window shows before the game has loaded its world: the soak starts once the memory
# has settled (less than 1 MB more in 2 s), so loading is not counted as growth.
for _ in $(seq 1 30); do
    before="$(resident)"
    sleep 2
    after="$(resident)"
    if [ -z "$after" ] || [ -z "$before" ] || ((after - before < 1024)); then
        break
    fi
done

# One sample line: seconds since the start, resident kB, descriptors, threads.
START="$SECONDS"
last_sample=-1
sample() {
    local rss threads fds
    if ((SECONDS - START == last_sample)); then
        return 0
    fi
    rss="$(resident)" || return 1
    threads="$(awk '/^Threads:/ { print $2 }' "/proc/$GAME/status" 2>/dev/null)" || return 1
    fds="$(find "/proc/$GAME/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)"
    [ -n "$rss" ] || return 1
    last_sample=$((SECONDS - START))
    printf '%s\t%s\t%s\t%s\n' "$last_sample" "$rss" "$fds" "$threads" >>"$SAMPLES"
}

# A random number in [low, high].
between() { echo $((RANDOM % ($2 - $1 + 1) + $1)); }

# One random action, weighted towards play: running, turning, jumping and looking.
act() {
    local roll
    roll="$(between 0 99)"
    if ((roll < 30)); then
        local turn="" hold
        hold="0.$(between 1 9)"
        case "$(between 0 2)" in
            0) turn=Left ;;
            1) turn=Right ;;
        esac
        xdotool keydown Up ${turn:+"$turn"}
        sleep "$hold"
        xdotool keyup Up ${turn:+"$turn"}
    elif ((roll < 45)); then
        xdotool key space
    elif ((roll < 60)); then
        xdotool mousemove_relative -- "$(between -150 150)" "$(between -60 60)"
    elif ((roll < 65)); then
        xdotool click "$(between 4 5)"
    elif ((roll < 75)); then
        xdotool key s
    elif ((roll < 80)); then
        xdotool key p
    elif ((roll < 83)); then
        xdotool key e
    elif ((roll < 86)); then
        xdotool key m
    else
        xdotool key "F$(between 1 9)"
    fi
    sleep "0.$(between 0 3)"
}

: >"$SAMPLES"
sample
actions=0
deadline="$(awk -v m="$MINUTES" -v s="$SECONDS" 'BEGIN { printf "%d", s + m * 60 }')"
next_sample=$((SECONDS + SAMPLE_SECONDS))
crashed=""
while ((SECONDS < deadline)); do
    if ! alive; then
        crashed="the game was gone after $((SECONDS - START)) s"
        break
    fi
    act || true
    actions=$((actions + 1))
    if ((SECONDS >= next_sample)); then
        sample || true
        # Another window (or none) may have taken the focus; the keys must reach the game.
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        next_sample=$((next_sample + SAMPLE_SECONDS))
    fi
done
if [ -z "$crashed" ]; then
    sample || true
    xdotool key Escape
fi

# The game's own end: status 0 after Escape; anything else is a crash.
status=0
for _ in $(seq 1 600); do
    alive || break
    sleep 0.1
done
if alive; then
    kill -KILL "$GAME"
    crashed="${crashed:-did not quit on Escape within 60 s}"
fi
wait "$GAME" || status=$?
if [ "$status" -ne 0 ] && [ -z "$crashed" ]; then
    crashed="ended with status $status"
elif [ -n "$crashed" ]; then
    crashed="$crashed, status $status"
fi

awk -F'\t' -v minutes="$MINUTES" -v seed="$SEED" -v actions="$actions" \
    -v crashed="$crashed" -v every="$SAMPLE_SECONDS" '
    {
        t = $1 / 60; m = $2 / 1024
        n++; sx += t; sy += m; sxx += t * t; sxy += t * m
        if (n == 1) { rss0 = m; fd0 = $3; th0 = $4 }
        rss1 = m; fd1 = $3; th1 = $4
        if (m > rssMax) rssMax = m
        if ($3 > fdMax) fdMax = $3
        if ($4 > thMax) thMax = $4
    }
    END {
        slope = (n > 1 && n * sxx != sx * sx) ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0
        printf "Soak: %s minutes, seed %s, %d actions, %d samples every %d s\n",
            minutes, seed, actions, n, every
        printf "Resident memory: start %.1f MB, end %.1f MB, peak %.1f MB, slope %+.2f MB/min\n",
            rss0, rss1, rssMax, slope
        printf "File descriptors: start %d, end %d, peak %d\n", fd0, fd1, fdMax
        printf "Threads: start %d, end %d, peak %d\n", th0, th1, thMax
        printf "Crashes: %s\n", crashed == "" ? "none (status 0 after Escape)" : crashed
    }' "$SAMPLES"
echo "Samples: $SAMPLES, game output: $GAME_LOG"
[ -z "$crashed" ]
