#!/usr/bin/python3
"""Checks the PostScript that the test printer wrote for one game's cheats.

The Wine PostScript driver draws each run of text from a `x y moveto` with one `/name glyphshow`
per character. Runs on the same line that start further right are tab stops. The text read back
must be the heading with its tab and three spaces, then each line of the game's cheats (as the
CD kit wrote them) after a tab and two spaces, an empty one as the prefix and one space.

    printed_text.py PRINTED.ps GAME ISSUE      (ISSUE as in the heading: 07-00)
"""

import re
import sys
from pathlib import Path

from fontTools.agl import toUnicode

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from sample_cd.cheat_games import GAMES  # noqa: E402


def printed_lines(postscript):
    runs = []  # (x, y, text) of every moveto that some glyphs follow
    for token in re.finditer(r"(-?[\d.]+) (-?[\d.]+) moveto|/(\S+) glyphshow", postscript):
        if token.group(1) is not None:
            runs.append([float(token.group(1)), float(token.group(2)), ""])
        elif runs:
            runs[-1][2] += toUnicode(token.group(3))
    # Each line starts at the page's left edge; a run of glyphs further right follows a tab.
    left = min((x for x, _, _ in runs), default=0)
    runs = [run for run in runs if run[2]]
    lines, y_of_line = [], None
    for x, y, text in runs:
        if y != y_of_line:
            lines.append("")
            y_of_line = y
        lines[-1] += ("\t" if x > left else "") + text
    return lines


def main():
    printed = printed_lines(Path(sys.argv[1]).read_text(encoding="latin-1"))
    game, issue = sys.argv[2], sys.argv[3]
    cheats = dict((name.lower(), lines) for name, lines in reversed(GAMES))[game.lower()]
    tabs = re.compile(r"\t+")
    expected = [f"\t   {game.upper()} - Zarvo CD Cheats - {issue}"]
    expected += [tabs.sub("\t", "\t  " + (line or " ")) for line in cheats]
    if printed != expected:
        print("printed:", *map(repr, printed), "expected:", *map(repr, expected), sep="\n  ")
        return 1
    print(f"printed heading and {len(cheats)} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
