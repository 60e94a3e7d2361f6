"""The cheats database cheater.dat: plain lines in, stored lines out (rules in tools/README.md).

Also a command line for the round-trip test and the benchmark:
    python3 -m sample_cd.cheats --all-bytes OUT     every byte value and every length 0..255
    python3 -m sample_cd.cheats --size BYTES OUT    a database of about that size, many games
"""

import argparse
import sys
from pathlib import Path

LONGEST_LINE = 255
_RING = 254  # the byte values a text line can hold: all but LF (10) and CR (13)


def _ring_index(byte):
    return byte - (byte > 10) - (byte > 13)


def _ring_byte(index):
    byte = index
    if byte >= 10:
        byte += 1
    if byte >= 13:
        byte += 1
    return byte


def _amount(position, length):
    """The amount for 1-based position of a line of length characters."""
    if position % 2 == 1:
        return (position * 7 + 3) % _RING
    return ((length & 0xFF) * 11 + 5) % _RING


def scramble_line(plain):
    """The stored bytes of one plain line (bytes without a line end, at most 255 of them)."""
    if len(plain) > LONGEST_LINE:
        raise ValueError(f"cheats line longer than {LONGEST_LINE} characters: {plain[:40]!r}...")
    if b"\r" in plain or b"\n" in plain:
        raise ValueError(f"cheats line holds a line end: {plain!r}")
    return bytes(_ring_byte((_ring_index(b) + _amount(i + 1, len(plain))) % _RING)
                 for i, b in enumerate(plain))


def database(games, code_page):
    """cheater.dat for games, a list of (name, lines): a heading "^name", then the lines."""
    plain = []
    for name, lines in games:
        plain.append(("^" + name).encode(code_page))
        plain += [line.encode(code_page) for line in lines]
    return b"".join(scramble_line(line) + b"\r\n" for line in plain)


def all_bytes_lines():
    """Plain lines that hold every byte value a line can hold at every position parity, and every
    length from 0 to 255."""
    values = [b for b in range(256) if b not in (10, 13)]
    lines = [bytes(values[:LONGEST_LINE]), bytes(reversed(values))[:LONGEST_LINE],
             bytes(values[1:] + values[:1])[:LONGEST_LINE]]
    lines += [bytes(values[(n + i) % len(values)] for i in range(n)) for n in range(LONGEST_LINE + 1)]
    return lines


def sized_games(size):
    """Games enough for a database of about size bytes; "Zz" names come last in the file."""
    games, total, n = [], 0, 0
    while total < size:
        letter = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 26]
        lines = [f"Level {k}: type CODE{n:05d}{k:02d} in the main menu for the next level." for k in range(20)]
        games.append((f"{letter}game {n:05d}", lines))
        total += sum(len(line) + 2 for line in lines) + 14
        n += 1
    games.append(("Zz last game", ["The last game's only cheat."]))
    return games


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--all-bytes", action="store_true")
    group.add_argument("--size", type=int)
    parser.add_argument("out", type=Path)
    args = parser.parse_args()
    if args.all_bytes:
        data = b"".join(scramble_line(line) + b"\r\n" for line in all_bytes_lines())
        # The plain lines beside it, one per line in hexadecimal, for the reader's test to compare.
        args.out.with_suffix(".hex").write_text("".join(line.hex() + "\n" for line in all_bytes_lines()))
    else:
        data = database(sized_games(args.size), "cp1250")
    args.out.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
