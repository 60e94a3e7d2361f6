#!/usr/bin/env python3
"""Shows how the generated artwork looks in the window: the frame lines drawn on top, the first
menu entry lit, the second hovered, and sample captions where the labels sit.

Usage: preview.py GENERATED_DIR OUTPUT_PNG [--long-text]
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

import layout
from painting import FONT_DIR

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SAMPLE_ROWS = layout.LIST_ROW_TOPS
SAMPLE_MENU = ["Demos", "Full versions", "Cheats", "Hot shots", "Themes", "Shareware",
               "Trailers", "Updates", "Drivers", "Installed", "Extras"]
MENU_LABEL_TOPS = [85, 104, 126, 147, 168, 189, 210, 231, 252, 273, 294]


def face(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def sample_captions(draw, long_text):
    draw.text((42, 41), "Disk 1", font=face(12, True), fill=WHITE)
    draw.text((103, 41), "Disk 2", font=face(12, True), fill=WHITE)
    draw.text((593, 24), "10-97", font=face(13, True), fill=WHITE, anchor="mt")
    draw.text((6 + 36, 454), "Settings", font=face(12), fill=WHITE, anchor="mt")
    draw.text((593, 454), "Exit", font=face(12), fill=WHITE)
    for n, top in enumerate(MENU_LABEL_TOPS):
        draw.text((514, top), SAMPLE_MENU[n], font=face(12, True), fill=BLACK if n == 1 else WHITE)
    if long_text:
        for n in range(29):
            draw.text((220, 87 + 13 * n), "Long text line %d of the readme viewer" % (n + 1),
                      font=face(11), fill=WHITE)
        return
    for n, top in enumerate(SAMPLE_ROWS):
        draw.text((22, top), "Sample game %d" % (n + 1), font=face(12), fill=WHITE)
    draw.text((367, 63), "Sample game 1 Deluxe", font=face(11), fill=WHITE, anchor="rt")
    draw.text((376, 63), "Some Studio", font=face(11), fill=WHITE)
    draw.text((366, 244), "Release:", font=face(9), fill=WHITE, anchor="rt")
    draw.text((368, 242), "12. 10. 1997", font=face(11), fill=WHITE)
    for top, word in ((265, "Run"), (296, "Install"), (312, "Uninstall")):
        draw.text((256, top), word, font=face(13, True), fill=WHITE)
    for top, word in ((263, "3D"), (279, "Network"), (295, "Czech")):
        draw.text((466, top), word, font=face(12), fill=WHITE, anchor="rt")
    draw.text((116, 350), "Explorer", font=face(12), fill=WHITE)
    draw.text((223, 367), "A sample description of the selected item, two or three lines\n"
              "long, as the catalogue gives it for every demo.", font=face(12), fill=WHITE)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    generated, out = argv[1], argv[2]
    long_text = "--long-text" in argv
    window = Image.open(os.path.join(generated, "mainbmp.bmp")).convert("RGB")
    strip = Image.open(os.path.join(generated, "i.bmp")).convert("RGB")
    for k in (1, 2):
        box = layout.menu_button(k, origin=(0, 0))
        window.paste(strip.crop(box), layout.menu_button(k)[:2])
    if long_text:
        window.paste(Image.open(os.path.join(generated, "textbmp.bmp")), layout.TEXT_ORIGIN)
    draw = ImageDraw.Draw(window)
    for line in layout.frame_lines(long_text=long_text):
        draw.line(line, fill=WHITE)
    # The slogan's place, as the metafile's frame: drawn dotted, the lettering comes from GDI.
    left, top, right, bottom = layout.SLOGAN_IMAGE
    for x in range(left, right, 4):
        draw.point([(x, top), (x, bottom - 1)], fill=(90, 90, 90))
    sample_captions(draw, long_text)
    window.save(out)


if __name__ == "__main__":
    main(sys.argv)
