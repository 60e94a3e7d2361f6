#!/usr/bin/env python3
"""Writes the benchmark's archives into OUT, each once: big.rar (one 200 MB stored file), many.rar
(10,000 stored files of 2 KB in 100 folders, laid out as create_files_floor lays out its files),
both by our own writer, and solid.rar: a solid, compressed RAR 5 archive of about 120 MB of mixed
files (texts, program-like and picture-like data, incompressible media, many small files), packed
by the RAR program (`rar` on PATH). The mixed files come from a fixed seed: every run packs the same
bytes."""

import os
import random
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from sample_cd.rar_writer import Entry, write  # noqa: E402

MB = 1024 * 1024


def text(rng, size):
    words = ["level", "player", "score", "enemy", "weapon", "the", "of", "and", "door", "key",
             "map", "sound", "music", "texture", "Ogre", "cave", "laser", "shield", "next", "save"]
    out, length = [], 0
    while length < size:
        line = " ".join(rng.choices(words, k=rng.randint(4, 14))) + ".\r\n"
        out.append(line)
        length += len(line)
    return "".join(out).encode()[:size]


def program_like(rng, size):
    # Repeated instruction-like runs with changing operands: compressible, not trivially.
    blocks = [rng.randbytes(rng.randint(16, 96)) for _ in range(64)]
    out = bytearray()
    while len(out) < size:
        out += rng.choice(blocks)
        out += rng.randbytes(rng.randint(0, 8))
    return bytes(out[:size])


def picture_like(rng, width, height):
    # 24-bit rows of a gradient with noise.
    rows = bytearray()
    for y in range(height):
        noise = rng.randbytes(width * 3)
        rows += bytes(((x * 3 + y + (noise[x] & 7)) & 0xFF) for x in range(width * 3))
    return rows


def mixed_tree(folder):
    rng = random.Random(1997)
    files = {}
    for n in range(40):
        files[f"TEXTS/CHAPTER{n:02}.TXT"] = text(rng, MB)
    for n in range(20):
        files[f"PROGRAMS/MODULE{n:02}.DLL"] = program_like(rng, 3 * MB // 2)
    for n in range(10):
        files[f"PICTURES/SHOT{n:02}.BMP"] = picture_like(rng, 800, 870)
    for n in range(10):
        files[f"MEDIA/TRACK{n:02}.MP3"] = rng.randbytes(2 * MB)
    for n in range(500):
        files[f"LEVELS/L{n // 50}/MAP{n:03}.DAT"] = text(rng, rng.randint(4096, 40960))
    for name, data in files.items():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def solid_archive(out):
    tree = out / "solid-tree"
    shutil.rmtree(tree, ignore_errors=True)
    mixed_tree(tree)
    # RAR 5, solid, normal compression; recursed, names relative to the tree; quiet.
    subprocess.run(["rar", "a", "-ma5", "-s", "-m3", "-r", "-idq", str(out / "solid.rar"), "*"], cwd=tree, check=True)
    shutil.rmtree(tree)


def main(out):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    if not (out / "big.rar").exists():
        (out / "big.rar").write_bytes(write([Entry("BIG.DAT", os.urandom(200 * MB))], 4))
    if not (out / "many.rar").exists():
        block = bytes(range(256)) * 8
        entries = [Entry(f"D{f % 100}\\F{f}.DAT", block) for f in range(10000)]
        (out / "many.rar").write_bytes(write(entries, 4))
    if not (out / "solid.rar").exists():
        solid_archive(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
