"""The unpacking window's pictures: its background (426 x 166) and the file-copy animation that
plays in the black well in its middle (272 x 60, 34 frames, an uncompressed 8-bit AVI, which
every animation control can play without a codec).

The background leaves a dark band at the top for the three white lines, the black well for the
animation at (78, 65) and a small plate under (197, 142) for the percentage.
"""

import struct

from PIL import Image, ImageDraw

from painting import (ACCENT, ACCENT_DARK, ACCENT_LIGHT, DEEP, EDGE, LETTERING, MUTED, mix,
                      panel, vertical_gradient)

SIZE = (426, 166)
WELL = (78, 65, 272, 60)        # left, top, width, height of the animation
PERCENT_PLATE = (186, 139, 57, 20)
FRAMES = 34
FRAME_MICROSECONDS = 66_000     # about 15 frames a second, as the system's own copy animation


def background():
    image = Image.new("RGB", SIZE)
    vertical_gradient(image, (0, 0, SIZE[0], SIZE[1]), (38, 46, 62), (14, 17, 24))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, SIZE[0] - 1, SIZE[1] - 1], outline=EDGE)
    draw.line([(1, 1), (SIZE[0] - 2, 1)], fill=mix(EDGE, LETTERING, 0.3))
    # The band behind the three lines.
    panel(image, (4, 3, SIZE[0] - 4, 52), top=(24, 30, 42), bottom=(18, 22, 31), edge=mix(EDGE, DEEP, 0.4))
    draw.line([(12, 56), (SIZE[0] - 13, 56)], fill=ACCENT_DARK)
    # The well of the animation, one pixel larger than the control on every side.
    left, top, width, height = WELL
    draw.rectangle([left - 2, top - 2, left + width + 1, top + height + 1], outline=EDGE)
    draw.rectangle([left - 1, top - 1, left + width, top + height], fill=(0, 0, 0))
    # The plate under the percentage.
    left, top, width, height = PERCENT_PLATE
    draw.rounded_rectangle([left, top, left + width - 1, top + height - 1], radius=4,
                           fill=(30, 37, 50), outline=ACCENT_DARK)
    return image


def _folder(draw, left, top, colour):
    draw.rectangle([left, top + 8, left + 40, top + 38], fill=colour, outline=mix(colour, DEEP, 0.5))
    draw.rectangle([left, top + 4, left + 16, top + 9], fill=colour)


def _sheet(draw, centre_x, centre_y, tilt):
    """A sheet of paper in flight, leaning by tilt (-1 .. 1)."""
    half_w, half_h = 7, 9
    lean = round(4 * tilt)
    corners = [(centre_x - half_w + lean, centre_y - half_h), (centre_x + half_w + lean, centre_y - half_h),
               (centre_x + half_w - lean, centre_y + half_h), (centre_x - half_w - lean, centre_y + half_h)]
    draw.polygon(corners, fill=LETTERING, outline=MUTED)
    for row in range(3):
        y = centre_y - 4 + 4 * row
        draw.line([(centre_x - 4, y), (centre_x + 4, y)], fill=MUTED)


def animation_frames():
    """FRAMES pictures of one sheet flying on an arc from the left folder to the right one."""
    width, height = WELL[2], WELL[3]
    frames = []
    for n in range(FRAMES):
        image = Image.new("RGB", (width, height), (0, 0, 0))
        draw = ImageDraw.Draw(image)
        _folder(draw, 14, 12, ACCENT)
        _folder(draw, width - 56, 12, mix(ACCENT_LIGHT, ACCENT, 0.4))
        t = n / (FRAMES - 1)
        x = round(44 + (width - 100) * t)
        y = round(38 - 30 * 4 * t * (1 - t))
        _sheet(draw, x, y, 1 - 2 * t)
        frames.append(image)
    return frames


def _chunk(tag, payload):
    pad = b"\0" if len(payload) % 2 else b""
    return tag + struct.pack("<I", len(payload)) + payload + pad


def _list(kind, payload):
    return _chunk(b"LIST", kind + payload)


def avi(frames):
    """An uncompressed 8-bit AVI of the frames, all with one shared palette."""
    width, height = frames[0].size
    sheet = Image.new("RGB", (width, height * len(frames)))
    for n, frame in enumerate(frames):
        sheet.paste(frame, (0, n * height))
    indexed = sheet.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[:768]
    palette += [0] * (768 - len(palette))
    stride = (width + 3) & ~3
    frame_size = stride * height

    def frame_bytes(n):
        # Bottom-up rows, as a DIB holds them.
        crop = indexed.crop((0, n * height, width, (n + 1) * height)).tobytes()
        rows = [crop[y * width:(y + 1) * width] + b"\0" * (stride - width) for y in range(height)]
        return b"".join(reversed(rows))

    bitmap_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, frame_size, 0, 0, 256, 256)
    colours = b"".join(bytes((palette[3 * i + 2], palette[3 * i + 1], palette[3 * i], 0)) for i in range(256))
    main_header = struct.pack("<14I", FRAME_MICROSECONDS, frame_size * 15, 0, 0x10, len(frames), 0, 1,
                              frame_size, width, height, 0, 0, 0, 0)
    stream_header = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1,
                                1_000_000 // FRAME_MICROSECONDS, 0, len(frames), frame_size, 0xFFFFFFFF,
                                0, 0, 0, width, height)
    stream_list = _list(b"strl", _chunk(b"strh", stream_header) + _chunk(b"strf", bitmap_header + colours))
    header_list = _list(b"hdrl", _chunk(b"avih", main_header) + stream_list)
    movie = b""
    index = b""
    offset = 4
    for n in range(len(frames)):
        data = frame_bytes(n)
        index += struct.pack("<4sIII", b"00db", 0x10, offset, len(data))
        chunk = _chunk(b"00db", data)
        movie += chunk
        offset += len(chunk)
    body = b"AVI " + header_list + _list(b"movi", movie) + _chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body)) + body
