"""The long-text background and the settings box background."""

from PIL import Image, ImageDraw

import layout
from painting import (ACCENT, DEEP, EDGE, MUTED, PANEL_BOTTOM, PANEL_TOP, lettering,
                      mix, panel)


def text_panel():
    """A quiet page for white text: faint bands every other line, a dark track for the arrows."""
    width, height = layout.TEXT_PANEL
    image = Image.new("RGB", layout.TEXT_PANEL)
    panel(image, (0, 0, width, height), (25, 31, 42), (15, 19, 27))
    draw = ImageDraw.Draw(image)
    for n, top in enumerate(range(layout.TEXT_LINE_TOP, height - layout.TEXT_LINE_STEP,
                                  layout.TEXT_LINE_STEP)):
        if n % 2 == 1:
            band = Image.new("RGB", (width - 22, layout.TEXT_LINE_STEP), (255, 255, 255))
            area = (4, top - 1, width - 18, top - 1 + layout.TEXT_LINE_STEP)
            image.paste(Image.blend(image.crop(area), band, 0.025), area[:2])
    # The scroll arrows sit at the top and bottom of the right-hand track.
    draw.rectangle([width - 15, 0, width - 1, height - 1], fill=DEEP)
    draw.line([(width - 16, 0), (width - 16, height - 1)], fill=EDGE)
    return image


def settings_panel():
    width, height = layout.SETTINGS_PANEL
    image = Image.new("RGB", layout.SETTINGS_PANEL)
    panel(image, (0, 0, width, height), PANEL_TOP, mix(PANEL_BOTTOM, DEEP, 0.5), edge=EDGE)
    draw = ImageDraw.Draw(image)
    draw.rectangle([1, 1, width - 2, 3], fill=ACCENT)
    # Full-screen switch above the rule, the language choice below it.
    draw.line([(8, 52), (width - 9, 52)], fill=EDGE)
    # The radio buttons of the language choice draw their square in RADIO_SURROUND: the choice
    # sits on a plate of that colour, so no square stands out.
    draw.rounded_rectangle([4, 62, 120, 120], radius=3, fill=layout.RADIO_SURROUND,
                           outline=mix(EDGE, DEEP, 0.3))
    # The "O.K" label is centred in 31 x 17 at 193, 156; its hover frame lies just outside.
    draw.rounded_rectangle([193, 156, 223, 172], radius=2, fill=mix(ACCENT, DEEP, 0.25))
    right = lettering(image, (8, 160), "Zarvo", 11, mix(MUTED, DEEP, 0.2))
    lettering(image, (right + 3, 160), "CD", 11, mix(ACCENT, DEEP, 0.3))
    return image
