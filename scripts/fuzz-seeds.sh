#!/usr/bin/env bash
# Makes the fuzz targets' seed inputs from the game's generated data: every sound, every
# texture and a sky face, and every model with its material library and the smallest
# texture the library names. Our own formats are seeded with the committed replays (for the
# replay reader and the best run, which is a replay) and with settings and best-time files as
# the game writes them. Large sound and image files are cut short (a fuzz input is best
# kept small; the cut file still starts with its real header), and models are cut down to
# their first vertices and the faces among them, so each stays a whole model.
#
# Usage: fuzz-seeds.sh <data folder> <seed folder>
# Writes <seed folder>/{sound,image,model,replay,settings,besttime,bestrun}/, replacing what
# was there.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DATA="$1"
SEEDS="$2"
# Bytes kept of a sound or image file.
LIMIT=65536
# Vertices (and texture coordinates, normals) kept of a model.
MODEL_VERTICES=200
# The model fuzz target's part markers (fuzz/ModelFileFuzzer.cpp).
MTL_MARKER='#lidorra-fuzz-mtl'
TEXTURE_MARKER='#lidorra-fuzz-texture'

rm -rf "$SEEDS"
mkdir -p "$SEEDS/sound" "$SEEDS/image" "$SEEDS/model" "$SEEDS/replay" "$SEEDS/settings" \
    "$SEEDS/besttime" "$SEEDS/bestrun"

# A seed name from a data path: Models/cat/tail.obj -> Models_cat_tail.obj
seed_name() { echo "${1#"$DATA"/}" | tr '/' '_'; }

for file in "$DATA"/Media/*.wav "$DATA"/Media/*.mp3; do
    head -c "$LIMIT" "$file" >"$SEEDS/sound/$(seed_name "$file")"
done

while IFS= read -r file; do
    head -c "$LIMIT" "$file" >"$SEEDS/image/$(seed_name "$file")"
done < <(find "$DATA/Models" -name '*.png' -o -name '*_ft.tga' | sort)

# The first MODEL_VERTICES of each kind of vertex data and the faces that use only those;
# every other line (objects, groups, materials) as it is, with the library renamed.
cut_model() {
    awk -v keep="$MODEL_VERTICES" '
        function fits(face,    n, i, part, k) {
            n = split(face, part, "/")
            for (i = 1; i <= n; ++i) {
                k = part[i] + 0
                if (part[i] != "" && (k < 1 || k > keep)) return 0
            }
            return 1
        }
        $1 == "v" || $1 == "vt" || $1 == "vn" { if (++seen[$1] <= keep) print; next }
        $1 == "f" {
            for (i = 2; i <= NF; ++i) if (!fits($i)) next
            print
            next
        }
        $1 == "mtllib" { print "mtllib model.mtl"; next }
        { print }
    ' "$1"
}

while IFS= read -r obj; do
    folder="$(dirname "$obj")"
    library="$(awk '$1 == "mtllib" { print $2; exit }' "$obj")"
    texture=""
    if [ -n "$library" ] && [ -f "$folder/$library" ]; then
        texture="$(awk '$1 ~ /^map_/ { print $2 }' "$folder/$library" | sort -u |
            (cd "$folder" && xargs -r ls -S 2>/dev/null | tail -n 1))"
    fi
    {
        cut_model "$obj"
        printf '\n%s\n' "$MTL_MARKER"
        if [ -n "$library" ] && [ -f "$folder/$library" ]; then
            sed -E 's/^(map_[A-Za-z]+)[[:space:]].*/\1 texture.img/' "$folder/$library"
        fi
        printf '\n%s\n' "$TEXTURE_MARKER"
        if [ -n "$texture" ] && [ -f "$folder/$texture" ]; then
            cat "$folder/$texture"
        fi
    } >"$SEEDS/model/$(seed_name "$obj")"
done < <(find "$DATA/Models" -name '*.obj' | sort)

# The committed replays: the tests' games and the start screen's demo.
for replay in "$ROOT"/tests/replays/*.replay "$ROOT"/data/Replays/*.replay; do
    cp "$replay" "$SEEDS/replay/$(basename "$(dirname "$replay")")_$(basename "$replay")"
done
cp "$SEEDS"/replay/* "$SEEDS/bestrun/"

# Settings as the settings screen writes them: the defaults, and every entry changed under
# the player's own comments and an entry of a later version.
cat >"$SEEDS/settings/defaults.ini" <<'INI'
# Lidorra with Sir Pelluric: settings, one "name = value" a line.
# The game writes this file when its settings screen (O) closes.
# An entry it cannot read keeps its default; a missing one too.
window_mode = window
window_size = 1024x768
mouse_speed = 100
invert_mouse = no
music_volume = 100
effects_volume = 100
sound = on
key_run = Up
key_turn_left = Left
key_turn_right = Right
key_jump = Space
key_start = S
key_pause = P
mark_harmful_mice = no
text_size = 100
INI
cat >"$SEEDS/settings/changed.ini" <<'INI'
# my keys for the left hand
window_mode = fullscreen
window_size = 1920x1080
mouse_speed = 250
invert_mouse = yes
music_volume = 0
effects_volume = 35
sound = off
key_run = W
key_turn_left = A
key_turn_right = D
key_jump = LeftShift
key_start = KeypadEnter
key_pause = Space
mark_harmful_mice = yes
text_size = 175
shoe_size = 44
INI

# Best times as a win writes them ("%.3f" seconds and a line end).
printf '83.250\n' >"$SEEDS/besttime/won"
printf '0.017\n' >"$SEEDS/besttime/last-tick"
printf '165.000\n' >"$SEEDS/besttime/three-clocks"

echo "Fuzz seeds: $(find "$SEEDS/sound" -type f | wc -l) sounds," \
    "$(find "$SEEDS/image" -type f | wc -l) images, $(find "$SEEDS/model" -type f | wc -l) models," \
    "$(find "$SEEDS/replay" -type f | wc -l) replays, $(find "$SEEDS/settings" -type f | wc -l)" \
    "settings, $(find "$SEEDS/besttime" -type f | wc -l) best times"
