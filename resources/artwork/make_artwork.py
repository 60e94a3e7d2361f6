#!/usr/bin/env python3
"""Writes the program's own artwork, slogans and menu font into a folder of the build.

Usage: make_artwork.py OUTPUT_DIR
"""

import os
import sys

from PIL import Image

import controls_art
import copy_art
import main_art
import menu_font
import side_art
import slogans

# The 256-colour versions share one palette, so the window and its pictures agree on one screen.
# Its last entry is the small pictures' key colour, kept exact so that it still marks the pixels
# to leave out, and no other colour falls onto it.
PALETTE_COLOURS = 256


def shared_palette(images):
    width = max(image.width for image in images)
    sheet = Image.new("RGB", (width, sum(image.height for image in images)))
    top = 0
    for image in images:
        sheet.paste(image, (0, top))
        top += image.height
    palette = sheet.quantize(PALETTE_COLOURS - 1, method=Image.Quantize.MEDIANCUT)
    entries = palette.getpalette()[:3 * (PALETTE_COLOURS - 1)]
    entries += [0, 0, 0] * (PALETTE_COLOURS - 1 - len(entries) // 3)
    palette.putpalette(entries + list(controls_art.KEY))
    return palette


def write_bitmaps(out):
    main = main_art.background()
    strip = main_art.lit_strip(main)
    text = side_art.text_panel()
    truecolour = {"mainbmp": main, "i": strip, "textbmp": text, "kola": side_art.settings_panel()}
    small = {name.lower(): image for name, image in controls_art.pictures(main, text).items()}
    for name, image in {**truecolour, **small}.items():
        image.save(os.path.join(out, name + ".bmp"))
    palette = shared_palette([main, strip, text])
    for name, image in (("mainbmp", main), ("i", strip), ("textbmp", text), *small.items()):
        image.quantize(palette=palette, dither=Image.Dither.NONE).save(
            os.path.join(out, name + "256.bmp"))
    # The unpacking window shares the menu's palette, so on a 256-colour screen neither window
    # upsets the other's colours.
    copy = copy_art.background()
    copy.save(os.path.join(out, "copy.bmp"))
    copy.quantize(palette=palette, dither=Image.Dither.NONE).save(os.path.join(out, "copy256.bmp"))
    with open(os.path.join(out, "filecopy.avi"), "wb") as file:
        file.write(copy_art.avi(copy_art.animation_frames()))


def write_slogans(out):
    for name, text, code_page, charset in slogans.SLOGANS:
        with open(os.path.join(out, name.lower() + ".wmf"), "wb") as file:
            file.write(slogans.slogan(text, code_page, charset))


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    write_bitmaps(out)
    write_slogans(out)
    menu_font.renamed_font(os.path.join(out, "zarvo_cd_medium.ttf"))
    menu_font.renamed_font(os.path.join(out, "zarvo_cd_medium_bold.ttf"), "Bold")


if __name__ == "__main__":
    main(sys.argv)
