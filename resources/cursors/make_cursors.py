#!/usr/bin/env python3
"""Writes the picture viewer's five cursors as 32x32 monochrome .cur files into a folder.

CURL / CURP: arrows to the previous and the next picture; CURLN / CURPN: the same arrows struck
through (no picture that way); CURN: a cross (a click closes the viewer). White shapes with a
black outline, so they show on dark and light pictures alike. The bytes never change between
runs.
"""

import struct
import sys
from pathlib import Path

SIZE = 32


def _in_polygon(points, x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def _near_line(start, end, width, x, y):
    (x1, y1), (x2, y2) = start, end
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    px, py = x1 + t * dx, y1 + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2


# The arrow to the left: head with its tip at (2, 15), shaft to the right.
_LEFT_ARROW = [(2, 15), (14, 3), (14, 10), (29, 10), (29, 20), (14, 20), (14, 27)]


def _arrow(pointing_right):
    points = [(SIZE - 1 - x, y) for x, y in _LEFT_ARROW] if pointing_right else _LEFT_ARROW
    return lambda x, y: _in_polygon(points, x + 0.5, y + 0.5)


def _struck(shape):
    return lambda x, y: shape(x, y) or _near_line((5, 5), (26, 26), 4, x, y)


def _cross(x, y):
    return _near_line((6, 6), (25, 25), 5, x, y) or _near_line((25, 6), (6, 25), 5, x, y)


CURSORS = {
    "CURL": (_arrow(False), (2, 15)),
    "CURLN": (_struck(_arrow(False)), (2, 15)),
    "CURP": (_arrow(True), (29, 15)),
    "CURPN": (_struck(_arrow(True)), (29, 15)),
    "CURN": (_cross, (15, 15)),
}


def _mask_rows(pixel_set):
    # 1 bit per pixel, rows bottom-up, each row 4 bytes wide.
    rows = []
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            bits = bits << 1 | (1 if pixel_set(x, y) else 0)
        rows.append(bits.to_bytes(SIZE // 8, "big"))
    return b"".join(rows)


def cursor_file(shape, hotspot):
    """A .cur file: white where the shape is, black one pixel around it, transparent elsewhere."""
    def outline(x, y):
        return any(shape(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                   if 0 <= x + dx < SIZE and 0 <= y + dy < SIZE)

    xor = _mask_rows(shape)                              # 1: white (where the AND mask is 0)
    and_ = _mask_rows(lambda x, y: not outline(x, y))    # 1: screen shows through
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 1, 0, len(xor) + len(and_), 0, 0, 2, 0)
    palette = b"\0\0\0\0" + b"\xff\xff\xff\0"
    image = header + palette + xor + and_
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (shape, hotspot) in CURSORS.items():
        (folder / f"{name}.cur").write_bytes(cursor_file(shape, hotspot))
    return 0


if __name__ == "__main__":
    sys.exit(main())
