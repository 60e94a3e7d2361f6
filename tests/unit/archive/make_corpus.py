#!/usr/bin/env python3
"""Writes the archive layer's test corpus into OUT:

  OUT/crafted/<case>.rar    hostile, damaged, cut and self-extracting archives, in RAR 4 (_4) and
                            RAR 5 (_5) form, from the kit's stored-RAR writer
  OUT/real/<name>           the real RAR archives of libarchive's own tests, decoded from the
                            source package (uuencoded there)
  OUT/expected/<name>/      what native bsdtar extracts from each real archive it accepts

The expectations of each crafted case are in the tests' tables; this only makes the bytes.
Usage: make_corpus.py OUT LIBARCHIVE_TEST_DIR
"""

import binascii
import shutil
import subprocess
import sys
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
        yield f"encrypted_{v}", write([ABC[0], Entry("SECRET.TXT", b"plain", encrypted=True), ABC[2]], v)
        yield f"volume_{v}", write(ABC, v, volume=True)
        whole = write(ABC, v)
        for boundary, size in enumerate(entry_boundaries(v)):
            yield f"cut_at_{boundary}_{v}", whole[:size]
        yield f"cut_in_header_{v}", whole[:entry_boundaries(v)[1] + 5]
        yield f"cut_in_data_{v}", whole[:entry_boundaries(v)[2] - 1000]
        # Self-extracting programs: a stub of odd length before the archive, the signature
        # also appearing once inside the stub without an archive header after it.
        for stub in (1, 4097, 70001):
            program = b"MZ" + bytes((i * 7) & 0xFF for i in range(stub))
            yield f"sfx_{stub}_{v}", program + b"Rar!\x1a\x07\x00 not an archive" + whole
        # Entries of a megabyte and more take the layer's own path for stored data.
        big = bytes((i * 31 + i // 4096) & 0xFF for i in range(3 * 1024 * 1024))
        after = Entry("AFTER.TXT", b"after the big one")
        yield f"large_{v}", write([Entry("BIG.BIN", big), after], v)
        damaged = write([Entry("BIG.BIN", big, stored=big[:2000000] + b"\0" + big[2000001:]), after], v)
        yield f"large_damaged_{v}", damaged
        yield f"large_cut_{v}", damaged[:2500000]
    yield "not_an_archive", b"MZ" + b"\0" * 5000


def entry_boundaries(v):
    """Sizes at which write(ABC, v) is cut: after the archive header and after each entry."""
    sizes = [len(write([], v, end=False))]
    for i in range(1, len(ABC) + 1):
        sizes.append(len(write(ABC[:i], v, end=False)))
    return sizes


def decode_uu(path):
    out = bytearray()
    for line in path.read_text(errors="replace").splitlines():
        if line.startswith("begin ") or not line or line == "end":
            continue
        try:
            out += binascii.a2b_uu(line)
        except binascii.Error:
            # Some encoders pad lines; take what the length byte announces.
            count = (ord(line[0]) - 32) & 63
            out += binascii.a2b_uu(line[:1 + (count * 4 + 2) // 3])
    return bytes(out)


def main(out, test_dir):
    out = Path(out)
    shutil.rmtree(out, ignore_errors=True)
    (out / "crafted").mkdir(parents=True)
    for name, data in crafted_cases():
        (out / "crafted" / f"{name}.rar").write_bytes(data)
    (out / "real").mkdir()
    for uu in sorted(Path(test_dir).glob("test_read_format_rar*.uu")):
        archive = out / "real" / uu.name[:-3]
        archive.write_bytes(decode_uu(uu))
        expected = out / "expected" / archive.name
        expected.mkdir(parents=True)
        # bsdtar hangs on some damaged archives: bounded.
        done = subprocess.run(["timeout", "20", "bsdtar", "-xf", str(archive), "-C", str(expected)],
                              capture_output=True)
        if done.returncode != 0:
            shutil.rmtree(expected)


if __name__ == "__main__":
    main(*sys.argv[1:])
