"""The main window's background and the lit menu strip that lies over its menu column."""

from PIL import Image, ImageDraw

import layout
from painting import (ACCENT, ACCENT_DARK, ACCENT_LIGHT, DEEP, EDGE, GROUND_BOTTOM, GROUND_TOP,
                      LETTERING, lettering, mix, panel, soft_glow, vertical_gradient)

UNLIT_TOP = (36, 45, 61)
UNLIT_BOTTOM = (24, 30, 41)
LIT_TOP = (244, 128, 40)
LIT_BOTTOM = (196, 72, 14)


def masthead(image):
    """'Zarvo' in light letters and 'CD' on an accent tab, in the free band above the frame."""
    right = lettering(image, (14, 5), "Zarvo", 24, LETTERING)
    tab = (right + 6, 6, right + 45, 28)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle(tab, radius=3, fill=ACCENT)
    lettering(image, (tab[0] + 5, 8), "CD", 17, LETTERING)
    # A hairline under the name carries the eye to the frame that starts at the issue box.
    draw.line([(14, 30), (tab[2], 30)], fill=ACCENT_DARK)


def list_bands(image):
    """Faint bands behind every other row of the item list guide the eye along a row."""
    left, _, right, _ = layout.LIST_PANEL
    for top in layout.LIST_ROW_TOPS[1::2]:
        area = (left + 2, top - 2, right - 2, top + 15)
        band = Image.new("RGB", (area[2] - area[0], area[3] - area[1]), LETTERING)
        image.paste(Image.blend(image.crop(area), band, 0.03), area[:2])


def unlit_button(image, box):
    panel(image, box, UNLIT_TOP, UNLIT_BOTTOM)
    draw = ImageDraw.Draw(image)
    left, top, right, bottom = box
    draw.line([(left, top), (right - 1, top)], fill=mix(UNLIT_TOP, LETTERING, 0.12))
    draw.line([(left, top + 3), (left, bottom - 4)], fill=ACCENT_DARK)


def lit_button(image, box):
    """A warm gradient light enough for a black caption and deep enough for a white one."""
    panel(image, box, LIT_TOP, LIT_BOTTOM)
    draw = ImageDraw.Draw(image)
    left, top, right, bottom = box
    draw.line([(left, top), (right - 1, top)], fill=ACCENT_LIGHT)
    draw.rectangle([left, top + 1, left + 2, bottom - 1], fill=mix(ACCENT_LIGHT, LETTERING, 0.5))
    draw.line([(left, bottom - 1), (right - 1, bottom - 1)], fill=mix(LIT_BOTTOM, DEEP, 0.35))


def background():
    image = Image.new("RGB", layout.WINDOW)
    vertical_gradient(image, (0, 0) + layout.WINDOW, GROUND_TOP, GROUND_BOTTOM)
    soft_glow(image, (350, 210), 260, (40, 58, 86), 0.35)
    draw = ImageDraw.Draw(image)

    masthead(image)
    panel(image, layout.ISSUE_BOX, mix(ACCENT_DARK, ACCENT, 0.3), ACCENT_DARK)
    for box in (layout.HEADER_LEFT, layout.HEADER_MIDDLE, layout.SLOGAN_STRIP):
        panel(image, box, (24, 30, 41), (17, 21, 30))
    panel(image, layout.TITLE_ROW, (31, 39, 53), (23, 29, 40))
    panel(image, layout.LOGO_BOX, (31, 39, 53), (23, 29, 40))

    panel(image, layout.LIST_PANEL)
    list_bands(image)
    panel(image, layout.SCROLL_TRACK, DEEP, DEEP)
    panel(image, layout.PICTURE_PANEL)
    panel(image, layout.PICTURE_WELL, DEEP, DEEP, edge=EDGE)
    panel(image, layout.ACTIONS_PANEL, (27, 34, 46), (19, 24, 33))
    panel(image, layout.DESCRIPTION_BOX, (24, 30, 41), (16, 20, 28))
    panel(image, layout.SETTINGS_BOX, (27, 34, 46), (18, 22, 31))
    draw.rounded_rectangle([layout.EXIT_PAD[0], layout.EXIT_PAD[1], layout.EXIT_PAD[2] - 1,
                            layout.EXIT_PAD[3] - 1], radius=3, fill=(27, 34, 46), outline=EDGE)

    # The menu column behind the buttons, then the buttons as they look when not chosen.
    column = (layout.MENU_LEFT, layout.MENU_TOP) + (
        layout.MENU_LEFT + layout.MENU_STRIP[0], layout.MENU_TOP + layout.MENU_STRIP[1])
    panel(image, column, DEEP, DEEP)
    for k in range(1, layout.MENU_BUTTONS + 1):
        unlit_button(image, layout.menu_button(k))

    return image


def lit_strip(main):
    """The menu column cut out of the background, with every button lit."""
    left, top = layout.MENU_LEFT, layout.MENU_TOP
    strip = main.crop((left, top, left + layout.MENU_STRIP[0], top + layout.MENU_STRIP[1]))
    for k in range(1, layout.MENU_BUTTONS + 1):
        lit_button(strip, layout.menu_button(k, origin=(0, 0)))
    return strip
