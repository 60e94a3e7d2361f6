"""The JPEG pictures of a series: 640x480, one scene per item, with the picture's number large in
the middle and a row of dots below that marks its place in the series, so paging is visible.

Drawn with Pillow (Debian's python3-pil) and saved baseline at a fixed quality: the same data
and the same Pillow give the same bytes on every run.
"""

import io
import zlib

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 640, 480
QUALITY = 85

# Seven-segment digits: segments a (top) b c d e f g (middle), as in a pocket calculator.
_SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def _seed_colour(name, salt):
    seed = zlib.crc32(f"{name}:{salt}".encode("ascii", "replace"))
    return (seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF)


def _mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def _digit(draw, left, top, width, height, segments, thick):
    half = height // 2
    bars = {
        "a": (left, top, left + width, top + thick),
        "g": (left, top + half - thick // 2, left + width, top + half + thick // 2),
        "d": (left, top + height - thick, left + width, top + height),
        "f": (left, top, left + thick, top + half),
        "b": (left + width - thick, top, left + width, top + half),
        "e": (left, top + half, left + thick, top + height),
        "c": (left + width - thick, top + half, left + width, top + height),
    }
    for outline, grow in (((0, 0, 0), 4), ((255, 255, 255), 0)):
        for s in segments:
            x0, y0, x1, y1 = bars[s]
            draw.rectangle((x0 - grow, y0 - grow, x1 + grow, y1 + grow), fill=outline)


def series_picture(name, number, count):
    """Picture `number` of `count` of the series whose file is `name` (RALLY07)."""
    series = name.rstrip("0123456789")
    top, bottom = _seed_colour(series, "sky"), _seed_colour(series, "ground")
    image = Image.new("RGB", (WIDTH, HEIGHT))
    draw = ImageDraw.Draw(image)
    for y in range(HEIGHT):
        draw.line((0, y, WIDTH, y), fill=_mix(top, bottom, y / (HEIGHT - 1)))
    # A few shapes that move along the series, so neighbouring pictures differ everywhere.
    for k in range(6):
        colour = _seed_colour(series, f"shape{k}")
        x = (97 * k + 41 * number) % (WIDTH - 120)
        y = (151 * k + 23 * number) % (HEIGHT - 160)
        if k % 2:
            draw.ellipse((x, y, x + 110, y + 110), fill=colour)
        else:
            draw.rectangle((x, y, x + 130, y + 80), fill=colour)
    digits = f"{number:02d}"
    width, height, gap, thick = 120, 220, 40, 26
    left = (WIDTH - len(digits) * width - (len(digits) - 1) * gap) // 2
    for i, digit in enumerate(digits):
        _digit(draw, left + i * (width + gap), 110, width, height, _SEGMENTS[digit], thick)
    spacing = min(40, (WIDTH - 40) // count)
    first = (WIDTH - spacing * (count - 1)) // 2
    for k in range(1, count + 1):
        x = first + (k - 1) * spacing
        draw.ellipse((x - 10, 400, x + 10, 420), fill=(255, 255, 255) if k == number else (0, 0, 0),
                     outline=(255, 255, 255), width=3)
    out = io.BytesIO()
    image.save(out, "JPEG", quality=QUALITY, optimize=False, progressive=False)
    return out.getvalue()
