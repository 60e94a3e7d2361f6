#!/usr/bin/env python3
"""Writes the benchmark's archives into OUT: big.rar (one 200 MB stored file), many.rar (10,000
stored files of 2 KB in 100 folders, laid out as create_files_floor lays out its files), and
an empty archive (bsdtar's cost of a process), and copies two compressed archives of libarchive's test data (LIBARCHIVE_TEST_DIR, uuencoded)."""

import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "tests" / "unit" / "archive"))
from sample_cd.rar_writer import Entry, write  # noqa: E402
from make_corpus import decode_uu  # noqa: E402

COMPRESSED = ("test_read_format_rar_filter.rar", "test_read_format_rar5_arm.rar")


def main(out, test_dir):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    if not (out / "big.rar").exists():
        (out / "big.rar").write_bytes(write([Entry("BIG.DAT", os.urandom(200 * 1024 * 1024))], 4))
    if not (out / "many.rar").exists():
        block = bytes(range(256)) * 8
        entries = [Entry(f"D{f % 100}\\F{f}.DAT", block) for f in range(10000)]
        (out / "many.rar").write_bytes(write(entries, 4))
    (out / "empty.rar").write_bytes(write([], 4))
    for name in COMPRESSED:
        (out / name).write_bytes(decode_uu(Path(test_dir) / (name + ".uu")))


if __name__ == "__main__":
    main(*sys.argv[1:])
