#!/bin/bash
# Renders this tree's reference frames (the reference-frame test of BUILD, default build/)
# into OUT (default a new temporary folder) and lists, per frame, ImageMagick's mean absolute
# difference against the frame of the same name in REFERENCES, normalised to full scale, and
# the largest of them. Needs Xvfb and ImageMagick; run it under the CPU lock on a shared
# machine.
#
#   scripts/frame-mae.sh REFERENCES [OUT] [BUILD]
#
# e.g. against the committed references of another revision:
#   git worktree add /tmp/refs main && scripts/frame-mae.sh /tmp/refs/tests/reference-frames
set -euo pipefail

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 REFERENCES [OUT] [BUILD]" >&2
    exit 2
fi
references=$(cd "$1" && pwd)
out=${2:-$(mktemp -d /tmp/lidorra-frames.XXXXXX)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
build=$(cd "${3:-$(dirname "$0")/../build}" && pwd)

(cd "$build/data" && LIDORRA_FRAMES_TO="$out" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    "$build/tests/lidorra_tests" --gtest_filter='ReferenceFrameTest.*' >"$out/render.log" 2>&1) || {
    echo "rendering the frames failed: $out/render.log" >&2
    exit 1
}

worst=0
printf '%-20s %s\n' frame MAE
for reference in "$references"/*.png; do
    name=$(basename "$reference" .png)
    frame="$out/$name.png"
    if [ ! -f "$frame" ]; then
        printf '%-20s %s\n' "$name" "not rendered"
        continue
    fi
    # compare prints "absolute (normalised)" on standard error and exits 1 when they differ.
    figure=$(compare -metric MAE "$frame" "$reference" null: 2>&1 || true)
    normalised=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$figure")
    printf '%-20s %s\n' "$name" "${normalised:-$figure}"
    worst=$(awk -v a="$worst" -v b="${normalised:-0}" 'BEGIN { print (b > a) ? b : a }')
done
printf '%-20s %s\n' largest "$worst"
echo "frames in $out"
