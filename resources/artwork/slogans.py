"""The slogan of each language: one line of lettering in the strip at the top of the window."""

from PIL import ImageFont

import layout
import wmf
from painting import ACCENT_LIGHT, FONT_DIR

MENU_FACE = "Zarvo CD Medium"
LARGEST = 15
SMALLEST = 10
MARGIN = 3

# (resource name, slogan, code page, font character set)
SLOGANS = [
    ("SLOGAN_E", "New games every month", "cp1252", 0),
    ("SLOGAN_C", "Nové hry každý měsíc", "cp1250", 238),
    ("SLOGAN_T", "Oyun dünyası her ay burada", "cp1254", 162),
    ("SLOGAN_R", "Jocuri noi în fiecare lună", "cp1250", 238),
    ("SLOGAN_S", "Nové hry každý mesiac", "cp1250", 238),
]


def line_width(text, height):
    """Width of the line as GDI sets it: the menu face, emboldened by one pixel a letter."""
    font = ImageFont.truetype(FONT_DIR + "/DejaVuSans.ttf", height)
    return font.getlength(text) + len(text)


def slogan(text, code_page, charset):
    width = layout.SLOGAN_IMAGE[2] - layout.SLOGAN_IMAGE[0]
    height = layout.SLOGAN_IMAGE[3] - layout.SLOGAN_IMAGE[1]
    size = LARGEST
    while size > SMALLEST and line_width(text, size) > width - 2 * MARGIN:
        size -= 1
    cell = round(size * 1.164)  # the face's ascent plus descent per em
    metafile = wmf.Metafile(width, height)
    metafile.set_window()
    metafile.set_bk_mode(wmf.TRANSPARENT)
    metafile.set_text_color(ACCENT_LIGHT)
    font = metafile.create_font(MENU_FACE, size, charset, weight=wmf.FW_BOLD, italic=True)
    metafile.select_object(font)
    metafile.ext_text_out(MARGIN, (height - cell) // 2, text.encode(code_page))
    metafile.delete_object(font)
    return metafile.to_bytes()
