"""The menu face: DejaVu Sans under the family name the program asks for.

The Bitstream Vera licence lets a modified font be shipped when it carries another name; the
copyright, trademark and licence records stay as they are.
"""

from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
FAMILY = "Zarvo CD Medium"
# Bold captions need a real bold member of the family: a synthesised bold draws wider than it
# measures, so auto-sized labels would cut their last letter.
STYLES = {"Regular": DEJAVU + "DejaVuSans.ttf", "Bold": DEJAVU + "DejaVuSans-Bold.ttf"}

# In font units of 2048 to the em: 9 px rounds to an ascent of 9 rows, 10 px still to 9.
MIN_ASCENT = 1940

NAME_FAMILY, NAME_SUBFAMILY, NAME_UNIQUE, NAME_FULL, NAME_POSTSCRIPT = 1, 2, 3, 4, 6
NAME_TYPO_FAMILY, NAME_TYPO_SUBFAMILY = 16, 17


def renamed_font(path, style="Regular", source=None, family=FAMILY):
    """Writes the style's member of the menu face to path; source and family let the measuring
    bench make other faces the same way."""
    # Keeping the source's timestamp keeps the output the same from build to build.
    font = TTFont(source or STYLES[style], recalcTimestamp=False)
    postscript = family.replace(" ", "")
    table = font["name"]
    version = table.getDebugName(5) or ""
    for nid in (NAME_TYPO_FAMILY, NAME_TYPO_SUBFAMILY):
        table.removeNames(nameID=nid)
    full = family if style == "Regular" else f"{family} {style}"
    names = {
        NAME_FAMILY: family,
        NAME_SUBFAMILY: style,
        NAME_UNIQUE: f"{full}: {version}".strip(),
        NAME_FULL: full,
        NAME_POSTSCRIPT: postscript if style == "Regular" else f"{postscript}-{style}",
    }
    for nid, text in names.items():
        table.setName(text, nid, 3, 1, 0x409)
        table.setName(text, nid, 1, 0, 0)
    # The system cuts a letter's pixels off where they rise above the font's ascent. At nine
    # pixels the accents of capitals lie one row above DejaVu's, so the ascent grows by what makes
    # that size's cell one row taller; from ten pixels on the cells stay as they were.
    for metrics, key in ((font["OS/2"], "usWinAscent"), (font["hhea"], "ascent")):
        setattr(metrics, key, max(getattr(metrics, key), MIN_ASCENT))
    font.save(path)
