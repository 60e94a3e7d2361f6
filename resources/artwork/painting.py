"""Small drawing helpers shared by the pictures: flat gradients, panels and lettering."""

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BOLD_FACE = FONT_DIR + "/DejaVuSans-Bold.ttf"

# The palette of the menu: deep blue-grey ground, slightly lighter panels, one warm accent.
GROUND_TOP = (18, 22, 30)
GROUND_BOTTOM = (8, 10, 15)
PANEL_TOP = (29, 36, 49)
PANEL_BOTTOM = (20, 25, 35)
DEEP = (9, 11, 16)
EDGE = (48, 59, 77)
ACCENT = (226, 98, 24)
ACCENT_LIGHT = (255, 176, 92)
ACCENT_DARK = (112, 44, 12)
LETTERING = (236, 239, 244)
MUTED = (120, 132, 150)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(image, box, top, bottom):
    draw = ImageDraw.Draw(image)
    left, y0, right, y1 = box
    span = max(1, y1 - y0 - 1)
    for y in range(y0, y1):
        draw.line([(left, y), (right - 1, y)], fill=mix(top, bottom, (y - y0) / span))


def panel(image, box, top=PANEL_TOP, bottom=PANEL_BOTTOM, edge=None):
    """A flat panel; with an edge colour it gets a one-pixel rim of its own."""
    vertical_gradient(image, box, top, bottom)
    if edge is not None:
        left, y0, right, y1 = box
        ImageDraw.Draw(image).rectangle([left, y0, right - 1, y1 - 1], outline=edge)


def soft_glow(image, centre, radius, colour, strength):
    """Lightens the picture towards colour round centre, fading smoothly to nothing at radius."""
    size = 2 * radius
    values = []
    for y in range(size):
        for x in range(size):
            distance = ((x - radius + 0.5) ** 2 + (y - radius + 0.5) ** 2) ** 0.5 / radius
            values.append(round(255 * strength * max(0.0, 1.0 - distance) ** 2))
    mask = Image.new("L", (size, size))
    mask.putdata(values)
    image.paste(Image.new("RGB", mask.size, colour), (centre[0] - radius, centre[1] - radius), mask)


def bold_font(size):
    return ImageFont.truetype(BOLD_FACE, size)


def lettering(image, position, text, size, colour):
    """Writes text with its top-left at position; returns the right edge of the ink."""
    draw = ImageDraw.Draw(image)
    font = bold_font(size)
    draw.text(position, text, font=font, fill=colour, anchor="lt")
    return round(position[0] + draw.textlength(text, font=font))
