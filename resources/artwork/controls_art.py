"""The small pictures that sit on the window's panels: the list's scroll track, thumb and arrows,
the logo, the picture arrows, the long-text arrows and the caricature of the Shareware page.

Each is drawn four times larger on a clear layer, scaled down, and laid over the very pixels of
the background it covers, so its soft edges blend into that panel. Pixels left clear get the key
colour, which the window leaves out (a picture's key is its bottom-left pixel): there the frame
lines and the panel show through.
"""

from PIL import Image, ImageDraw

import layout
from painting import (ACCENT, ACCENT_DARK, ACCENT_LIGHT, DEEP, EDGE, LETTERING, MUTED,
                      bold_font, mix)

KEY = (255, 0, 255)
SCALE = 4

ARROW_PLAIN = mix(EDGE, DEEP, 0.2)
ARROW_MARK = mix(MUTED, LETTERING, 0.35)
LOGO_RED = (236, 52, 40)


class Layer:
    """A drawing surface in picture pixels: coordinates are scaled on the way in."""

    def __init__(self, size):
        self.size = size
        self.image = Image.new("RGBA", (size[0] * SCALE, size[1] * SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _box(box):
        return [round(v * SCALE) for v in box]

    def rounded(self, box, radius, fill, outline=None):
        left, top, right, bottom = self._box(box)
        self.draw.rounded_rectangle([left, top, right - 1, bottom - 1], radius=radius * SCALE,
                                    fill=fill, outline=outline, width=SCALE if outline else 0)

    def polygon(self, points, fill):
        self.draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=fill)

    def ellipse(self, box, fill, outline=None, width=1):
        left, top, right, bottom = self._box(box)
        self.draw.ellipse([left, top, right - 1, bottom - 1], fill=fill, outline=outline,
                          width=round(width * SCALE))

    def line(self, points, fill, width=1):
        self.draw.line([(x * SCALE, y * SCALE) for x, y in points], fill=fill,
                       width=round(width * SCALE))

    def arc(self, box, start, end, fill, width=1):
        left, top, right, bottom = self._box(box)
        self.draw.arc([left, top, right - 1, bottom - 1], start, end, fill=fill,
                      width=round(width * SCALE))

    def text(self, position, text, size, fill):
        self.draw.text((position[0] * SCALE, position[1] * SCALE), text,
                       font=bold_font(size * SCALE), fill=fill, anchor="ls")

    def text_width(self, text, size):
        return self.draw.textlength(text, font=bold_font(size * SCALE)) / SCALE

    def over(self, ground):
        """The layer scaled down and laid over ground; clear pixels become the key."""
        small = self.image.convert("RGBa").resize(self.size, Image.Resampling.BOX).convert("RGBA")
        picture = Image.alpha_composite(ground.convert("RGBA"), small).convert("RGB")
        for y in range(self.size[1]):
            for x in range(self.size[0]):
                if small.getpixel((x, y))[3] == 0:
                    picture.putpixel((x, y), KEY)
        return picture


# The list's arrows fill the cells between the frame lines: 15 columns, 11 rows of box.
def list_arrow(points_up, lit):
    layer = Layer((16, 13))
    top = 0 if points_up else 1
    box_colour = ACCENT if lit else ARROW_PLAIN
    mark = LETTERING if lit else ARROW_MARK
    layer.rounded((1, top, 14, top + 11), 2, box_colour)
    if lit:
        layer.line([(2, top + 0.5), (13, top + 0.5)], ACCENT_LIGHT)
    tip, base = (top + 2.5, top + 8) if points_up else (top + 8.5, top + 3)
    layer.polygon([(7.5, tip), (11.5, base), (3.5, base)], mark)
    return layer


def picture_arrow(points_right, lit):
    layer = Layer((8, 16))
    colour = ACCENT_LIGHT if lit else MUTED
    if points_right:
        layer.polygon([(1, 2), (7, 8), (1, 14)], colour)
    else:
        layer.polygon([(7, 2), (1, 8), (7, 14)], colour)
    return layer


def long_text_arrow(points_up):
    """The long-text viewer's arrows, in the column between its lines."""
    layer = Layer((16, 13))
    box = (1, 1, 15, 11) if points_up else (0, 0, 14, 10)
    left, top, right, bottom = box
    middle = (left + right) / 2
    layer.rounded(box, 2, ARROW_PLAIN)
    tip, base = (top + 2, bottom - 2.5) if points_up else (bottom - 2, top + 2.5)
    layer.polygon([(middle, tip), (middle + 4, base), (middle - 4, base)], ACCENT_LIGHT)
    return layer


def track():
    """A slim groove down the middle; the outer columns stay clear for the frame lines."""
    width, height = 17, 251
    layer = Layer((width, height))
    layer.rounded((6, 2, 11, height - 2), 2, mix(DEEP, (0, 0, 0), 0.5), outline=EDGE)
    for y in range(14, height - 8, 16):
        layer.line([(3, y + 0.5), (5, y + 0.5)], mix(EDGE, DEEP, 0.4))
        layer.line([(12, y + 0.5), (14, y + 0.5)], mix(EDGE, DEEP, 0.4))
    return layer


def thumb():
    """An accent knob with two grip lines, laid over the groove and the frame lines."""
    layer = Layer((19, 16))
    layer.rounded((1, 1, 18, 15), 3, ACCENT, outline=ACCENT_DARK)
    layer.rounded((2, 2, 17, 7), 2, mix(ACCENT, ACCENT_LIGHT, 0.6))
    for y in (6.5, 9.5):
        layer.line([(6, y), (13, y)], ACCENT_DARK)
    return layer


def logo(lit):
    """'Zarvo' with a small 'CD' tab, as on the masthead; the lit one in red."""
    layer = Layer((68, 14))
    name_size, tab_size = 12, 8
    name_width = layer.text_width("Zarvo", name_size)
    tab_width = layer.text_width("CD", tab_size) + 5
    left = (68 - name_width - 3 - tab_width) / 2
    layer.text((left, 11.5), "Zarvo", name_size, LOGO_RED if lit else LETTERING)
    tab_left = round(left + name_width + 3)
    layer.rounded((tab_left, 2, tab_left + round(tab_width), 12), 2, LOGO_RED if lit else ACCENT)
    layer.text((tab_left + 2.5, 10.3), "CD", tab_size, LETTERING)
    return layer


def floppy(layer, left, top, size):
    """A floppy disk: dark body, metal shutter at the top, white label below."""
    right, bottom = left + size, top + size
    unit = size / 12
    layer.rounded((left, top, right, bottom), max(1, unit), (44, 72, 124))
    layer.rounded((left + 3 * unit, top, right - 3 * unit, top + 4 * unit), 0.5, (188, 196, 210))
    layer.line([(right - 5 * unit, top + unit), (right - 5 * unit, top + 3 * unit)],
               (88, 96, 112), width=max(0.7, unit))
    layer.rounded((left + 2 * unit, top + 6 * unit, right - 2 * unit, bottom - unit), 0.5,
                  LETTERING)
    layer.line([(left + 3 * unit, top + 8 * unit), (right - 3 * unit, top + 8 * unit)], ACCENT,
               width=max(0.7, unit * 0.8))


def caricature():
    """A cheerful round fellow who hands a floppy disk on, with two more flying off."""
    layer = Layer((103, 25))
    skin, ink = (246, 196, 142), (22, 20, 26)
    # Spiky hair behind the head, then the head.
    layer.polygon([(4, 6), (6, 0.5), (9, 4), (12, 0), (15, 4), (18, 0.8), (20, 6)], ACCENT)
    layer.ellipse((2, 2.5, 23, 24), skin, outline=mix(skin, ink, 0.45))
    # Big eyes looking at the disk.
    for x in (8, 15):
        layer.ellipse((x - 2.8, 7, x + 2.8, 13), LETTERING, outline=ink, width=0.6)
        layer.ellipse((x - 0.2, 9, x + 2.2, 11.8), ink)
    layer.ellipse((11, 12.5, 14, 15.5), mix(skin, ACCENT, 0.55))
    layer.arc((6, 12, 19, 21.5), 20, 160, ink, width=1.1)
    # The arm and the disk it holds out.
    layer.line([(21, 17), (26, 15.5), (30, 15)], skin, width=2.2)
    layer.ellipse((28.5, 13.2, 32.5, 17.2), skin)
    floppy(layer, 31, 3, 19)
    # Two more disks on their way, with speed lines behind them.
    for left, top, size in ((60, 7, 12), (82, 10, 8)):
        for n in range(3):
            y = top + size * (0.3 + 0.2 * n)
            layer.line([(left - 6 + n, y), (left - 2, y)], mix(MUTED, DEEP, 0.2), width=0.8)
        floppy(layer, left, top, size)
    layer.polygon([(97, 3), (98, 5.5), (100.5, 6), (98, 6.5), (97, 9), (96, 6.5), (93.5, 6),
                   (96, 5.5)], ACCENT_LIGHT)
    return layer


# Resource name (also the file's stem, lower case), the picture's top-left in its ground, the
# ground ("main" background or "text" panel) and how to draw it.
PICTURES = [
    ("TRACK", (172, 73), "main", track),
    ("THUMB", (171, 72), "main", thumb),
    ("UPSPOT", (173, 59), "main", lambda: list_arrow(True, False)),
    ("UPSPOTLIT", (173, 59), "main", lambda: list_arrow(True, True)),
    ("DOWNSPOT", (173, 326), "main", lambda: list_arrow(False, False)),
    ("DOWNSPOTLIT", (173, 326), "main", lambda: list_arrow(False, True)),
    ("LOGOWHITE", (510, 63), "main", lambda: logo(False)),
    ("LOGORED", (510, 63), "main", lambda: logo(True)),
    ("LEFTSPOT", (243, 155), "main", lambda: picture_arrow(False, False)),
    ("LEFTSPOTLIT", (242, 155), "main", lambda: picture_arrow(False, True)),
    ("RIGHTSPOT", (460, 154), "main", lambda: picture_arrow(True, False)),
    ("RIGHTSPOTLIT", (460, 154), "main", lambda: picture_arrow(True, True)),
    ("TRUNDL", (364, 284), "main", caricature),
    ("BIGUPSPOT", (469, 78), "text", lambda: long_text_arrow(True)),
    ("BIGDOWNSPOT", (470, 459), "text", lambda: long_text_arrow(False)),
]


def pictures(main, text):
    """Every small picture by resource name, laid over the art it will cover in the window."""
    # The text panel lies over the background at its origin while a long text is shown.
    long_text_ground = main.copy()
    long_text_ground.paste(text, layout.TEXT_ORIGIN)
    grounds = {"main": main, "text": long_text_ground}
    result = {}
    for name, (left, top), ground, draw in PICTURES:
        layer = draw()
        width, height = layer.size
        area = grounds[ground].crop((left, top, left + width, top + height))
        result[name] = layer.over(area)
    return result
