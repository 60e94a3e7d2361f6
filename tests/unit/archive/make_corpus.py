#!/usr/bin/env python3
"""Writes the archive layer's crafted test corpus into OUT:

  OUT/crafted/<case>.rar    hostile, damaged, cut and self-extracting archives, in RAR 4 (_4) and
                            RAR 5 (_5) form, from the kit's stored-RAR writer

Real archives come from the samples folder beside the repository (read by the tests themselves).
The expectations of each crafted case are in the tests' tables; this only makes the bytes.
Usage: make_corpus.py OUT
"""

import shutil
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from sample_cd.rar_writer import Entry, write  # noqa: E402

ABC = [Entry("A.TXT", b"first file\r\n"), Entry("SUB\\B.BIN", bytes(range(256)) * 300),
       Entry("C.TXT", b"third file\r\n")]


def crafted_cases():
    """(name, bytes) of every crafted archive."""
    for v in (4, 5):
        yield f"plain_{v}", write(ABC + [Entry("EMPTY.DAT", b""), Entry("FOLDER", directory=True)], v)
        yield f"traversal_{v}", write([
            Entry("../up_slash.txt", b"x"), Entry("..\\up_backslash.txt", b"x"),
            Entry("SUB/../../up_deep.txt", b"x"), Entry("ok.txt", b"kept")], v)
        yield f"absolute_{v}", write([
            Entry("/abs_slash.txt", b"x"), Entry("\\abs_backslash.txt", b"x"),
            Entry("C:\\drive.txt", b"x"), Entry("C:drive_relative.txt", b"x"),
            Entry("\\\\server\\share\\unc.txt", b"x"), Entry("//server/share/unc2.txt", b"x"),
            Entry("ok.txt", b"kept")], v)
        yield f"devices_{v}", write([
            Entry("NUL", b"x"), Entry("con.txt", b"x"), Entry("ok.txt:stream", b"x"),
            Entry(".. /dots.txt", b"x"), Entry("ok.txt", b"kept")], v)
        # RAR 4 has no hard links: a second symbolic link stands in.
        yield f"links_{v}", write([Entry("LINK", link_target="../outside.txt"),
                                   Entry("HARD", link_target="ok.txt", hard_link=v == 5),
                                   Entry("ok.txt", b"kept")], v)
        damaged = list(ABC)
        damaged[1] = Entry("SUB\\B.BIN", ABC[1].data, stored=b"\xff" + ABC[1].data[1:])
        yield f"damaged_stored_{v}", write(damaged, v)
        # Data that matches its CRC but not the size its header gives (a damaged size field).
        short = b"short data"
        yield f"wrong_size_{v}", write([Entry("SHORT.TXT", b"x" * 100, stored=short, crc=zlib.crc32(short)), ABC[2]], v)
        yield f"encrypted_{v}", write([ABC[0], Entry("SECRET.TXT", b"plain", encrypted=True), ABC[2]], v)
        yield f"volume_{v}", write(ABC, v, volume=True)
        whole = write(ABC, v)
        for boundary, size in enumerate(entry_boundaries(v)):
            yield f"cut_at_{boundary}_{v}", whole[:size]
        yield f"cut_in_header_{v}", whole[:entry_boundaries(v)[1] + 5]
        yield f"cut_in_data_{v}", whole[:entry_boundaries(v)[2] - 1000]
        # Self-extracting programs: a program of odd length before the archive.
        for stub in (4097, 70001):
            program = b"MZ" + bytes((i * 7) & 0xFF for i in range(stub))
            yield f"sfx_{stub}_{v}", program + whole
        # A program that holds the signature itself, without an archive behind it: the library
        # takes the first signature it meets.
        yield f"sfx_false_signature_{v}", b"MZ" + bytes(4097) + b"Rar!\x1a\x07\x00 not an archive" + whole
        # Large entries come through in many blocks; this one ends with a short last block.
        big = bytes((i * 31 + i // 4096) & 0xFF for i in range(3 * 1024 * 1024 + 100))
        after = Entry("AFTER.TXT", b"after the big one")
        yield f"large_{v}", write([Entry("BIG.BIN", big), after], v)
        damaged = write([Entry("BIG.BIN", big, stored=big[:2000000] + b"\0" + big[2000001:]), after], v)
        yield f"large_damaged_{v}", damaged
        yield f"large_cut_{v}", damaged[:2500000]
    yield "oem_name_4", write([Entry("", b"x", oem_name=b"\x9f\x82.TXT")], 4)
    yield "not_an_archive", b"MZ" + b"\0" * 5000


def entry_boundaries(v):
    """Sizes at which write(ABC, v) is cut: after the archive header and after each entry."""
    sizes = [len(write([], v, end=False))]
    for i in range(1, len(ABC) + 1):
        sizes.append(len(write(ABC[:i], v, end=False)))
    return sizes


def main(out):
    out = Path(out)
    shutil.rmtree(out, ignore_errors=True)
    (out / "crafted").mkdir(parents=True)
    for name, data in crafted_cases():
        (out / "crafted" / f"{name}.rar").write_bytes(data)


if __name__ == "__main__":
    main(*sys.argv[1:])
