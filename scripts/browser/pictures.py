"""What the browser test asks of a picture: how much of it shows the pool's water, and how far
it is from another picture. PNG files are read and compared with ImageMagick."""

import re
import subprocess


def rgb_pixels(png, width, height):
    """The picture's pixels as bytes, three a pixel, rows from the top."""
    raw = subprocess.run(
        ["convert", "png:-", "-depth", "8", "rgb:-"], input=png, capture_output=True, check=True
    ).stdout
    if len(raw) != 3 * width * height:
        raise ValueError(f"the picture is not {width} x {height}")
    return raw


def is_water(red, green, blue):
    """The pool's water seen from the start ball: a clear blue-green, e.g. (59, 125, 159) in
    the light and (33, 89, 122) in the shade; neither the purple of a ball nor the tiles' grey
    nor a black or missing scene."""
    return blue >= 100 and blue > red + 40 and green > red + 20


def water_share(png, width, height, top):
    """The share of the pixels from row `top` down that show water (every second pixel and
    row are looked at, which is plenty)."""
    pixels = rgb_pixels(png, width, height)
    seen = water = 0
    for y in range(top, height, 2):
        row = 3 * y * width
        for x in range(0, width, 2):
            at = row + 3 * x
            seen += 1
            water += is_water(pixels[at], pixels[at + 1], pixels[at + 2])
    return water / seen


def mean_absolute_difference(first, second):
    """ImageMagick's mean absolute difference of two PNG files of one size, from 0 (the same)
    to 1 (black against white)."""
    # compare prints "absolute (normalised)" on standard error and exits 1 when they differ.
    result = subprocess.run(
        ["compare", "-metric", "MAE", first, second, "null:"], capture_output=True, text=True
    )
    match = re.search(r"\(([0-9.e+-]+)\)", result.stderr)
    if result.returncode > 1 or not match:
        raise ValueError(f"compare failed: {result.stderr.strip()}")
    return float(match.group(1))


def box_difference(first, second, width, height, box):
    """The mean absolute difference of two PNG pictures within `box` (left, top, right,
    bottom, in pixels), from 0 to 1."""
    a = rgb_pixels(first, width, height)
    b = rgb_pixels(second, width, height)
    left, top, right, bottom = box
    total = 0
    for y in range(top, bottom):
        start, end = 3 * (y * width + left), 3 * (y * width + right)
        total += sum(abs(p - q) for p, q in zip(a[start:end], b[start:end]))
    return total / (255 * 3 * (right - left) * (bottom - top))
