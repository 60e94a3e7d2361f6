"""Small Windows bitmaps for the items' pictures: 24-bit for RGB\\, 8-bit with a palette for 256\\.

The picture is a vertical colour ramp with a light frame, seeded by the picture's name, so each
item looks different in the menu and the bytes never change between runs.
"""

import struct
import zlib

WIDTH, HEIGHT = 200, 150
_FRAME = 4


def _base_colour(name):
    seed = zlib.crc32(name.encode("ascii", "replace"))
    return (seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF)


def _shade(colour, y):
    # Darker towards the bottom: 100 % at the top, 40 % at the last row.
    factor = 1.0 - 0.6 * y / (HEIGHT - 1)
    return tuple(int(c * factor) for c in colour)


def _file(bits, palette, rows):
    # Rows are stored bottom-up, each padded to a multiple of four bytes.
    row_size = (WIDTH * bits // 8 + 3) & ~3
    pixels = b"".join(row.ljust(row_size, b"\0") for row in reversed(rows))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, bits, 0, len(pixels), 2835, 2835,
                       len(palette) // 4, 0)
    return header + info + palette + pixels


def _frame_row(inner, frame):
    return frame * _FRAME + inner * (WIDTH - 2 * _FRAME) + frame * _FRAME


def true_colour(name):
    colour = _base_colour(name)
    white = b"\xff\xff\xff"
    rows = []
    for y in range(HEIGHT):
        if y < _FRAME or y >= HEIGHT - _FRAME:
            rows.append(white * WIDTH)
        else:
            r, g, b = _shade(colour, y)
            rows.append(_frame_row(bytes((b, g, r)), white))
    return _file(24, b"", rows)


def palette_colour(name):
    # Palette: 0 white for the frame, 1..HEIGHT the ramp (one entry per row).
    colour = _base_colour(name)
    entries = [b"\xff\xff\xff\0"]
    for y in range(HEIGHT):
        r, g, b = _shade(colour, y)
        entries.append(bytes((b, g, r, 0)))
    rows = []
    for y in range(HEIGHT):
        if y < _FRAME or y >= HEIGHT - _FRAME:
            rows.append(b"\0" * WIDTH)
        else:
            rows.append(_frame_row(bytes((y + 1,)), b"\0"))
    return _file(8, b"".join(entries), rows)
