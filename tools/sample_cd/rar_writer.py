"""Writes stored (uncompressed) RAR archives, in the RAR 4 and the RAR 5 format.

No RAR packer is available, so the sample CD's archives and the archive layer's test corpus come
from here. Every entry is stored: marker, archive header, one file header (with its CRC16 or
CRC32 and the CRC32 of the data) before each entry's bytes, and the end-of-archive block. The
knobs of Entry and of the writers make the damaged and hostile archives that the tests need.
"""

import struct
import zlib
from dataclasses import dataclass

RAR4_MARKER = b"Rar!\x1a\x07\x00"
RAR5_MARKER = b"Rar!\x1a\x07\x01\x00"

# 2026-01-01 12:00:00 UTC: one fixed time keeps a regenerated CD byte for byte the same.
DEFAULT_MTIME = 1767268800

WINDOWS_FILE, WINDOWS_FOLDER = 0x20, 0x10
UNIX_LINK = 0o120777


@dataclass
class Entry:
    name: str                 # "/" or "\" between folders; written as each format expects
    data: bytes = b""
    directory: bool = False
    link_target: str = None   # a symbolic link to this target instead of a file
    hard_link: bool = False   # RAR 5 only: a hard link to link_target
    encrypted: bool = False   # marked encrypted (the bytes stay plain)
    crc: int = None           # the CRC32 the header claims; default: that of data
    stored: bytes = None      # the bytes written into the archive; default: data
    mtime: int = DEFAULT_MTIME

    def claimed_crc(self):
        return zlib.crc32(self.data) if self.crc is None else self.crc

    def payload(self):
        if self.link_target is not None and not self.hard_link:
            return self.link_target.encode("utf-8")
        return self.data if self.stored is None else self.stored


def entries_of(members):
    """Entries for the sample CD's members: (path parts, bytes) pairs, files only."""
    return [Entry("\\".join(parts), data) for parts, data in members]


def _dos_time(unix_time):
    import time
    t = time.gmtime(unix_time)
    return ((t.tm_year - 1980) << 25 | t.tm_mon << 21 | t.tm_mday << 16 | t.tm_hour << 11
            | t.tm_min << 5 | t.tm_sec // 2)


# ---- RAR 4 ----------------------------------------------------------------------------------

def _block4(kind, flags, body):
    head = struct.pack("<BHH", kind, flags, 7 + len(body)) + body
    return struct.pack("<H", zlib.crc32(head) & 0xFFFF) + head


def _name4(name):
    """The stored name: OEM bytes, plus RAR's Unicode form when the name is not plain ASCII."""
    name = name.replace("/", "\\")
    if name.isascii():
        return name.encode("ascii"), 0
    unicode = bytearray([0])  # high byte shared by "one byte" codes; every code here is "two bytes"
    chars = [ord(c) for c in name]
    for start in range(0, len(chars), 4):
        group = chars[start:start + 4]
        unicode.append(sum(2 << (6 - 2 * i) for i in range(len(group))))
        for c in group:
            unicode += struct.pack("<H", c)
    return name.encode("cp437", "replace") + b"\0" + bytes(unicode), 0x0200


def _file4(entry):
    payload = entry.payload()
    name, flags = _name4(entry.name)
    flags |= 0x8000
    host, attributes = 2, WINDOWS_FILE
    if entry.directory:
        flags |= 0x00E0
        attributes = WINDOWS_FOLDER
    if entry.link_target is not None:
        host, attributes = 3, UNIX_LINK
    if entry.encrypted:
        flags |= 0x0004
    crc = 0 if entry.directory else (zlib.crc32(payload) if entry.link_target else entry.claimed_crc())
    size = len(entry.data) if entry.link_target is None else len(payload)
    body = struct.pack("<IIBIIBBHI", len(payload), size, host, crc, _dos_time(entry.mtime),
                       29, 0x30, len(name), attributes) + name
    return _block4(0x74, flags, body) + payload


def rar4(entries, volume=False, end=True):
    """A RAR 4 archive of entries; volume marks it one part of a set, end=False leaves out the
    end-of-archive block."""
    out = RAR4_MARKER + _block4(0x73, 0x0001 if volume else 0, b"\0" * 6)
    out += b"".join(_file4(e) for e in entries)
    if end:
        out += _block4(0x7B, 0x4000, b"")
    return out


# ---- RAR 5 ----------------------------------------------------------------------------------

def _vint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def _header5(kind, flags, fields, extra=b"", data_size=None):
    flags |= (0x1 if extra else 0) | (0x2 if data_size is not None else 0)
    body = _vint(kind) + _vint(flags)
    if extra:
        body += _vint(len(extra))
    if data_size is not None:
        body += _vint(data_size)
    body += fields + extra
    sized = _vint(len(body)) + body
    return struct.pack("<I", zlib.crc32(sized)) + sized


def _record5(kind, data):
    inner = _vint(kind) + data
    return _vint(len(inner)) + inner


def _file5(entry):
    payload = entry.payload()
    name = entry.name.replace("\\", "/").encode("utf-8")
    extra = b""
    host, attributes = 0, WINDOWS_FILE
    file_flags = 0x2 | 0x4
    if entry.directory:
        file_flags, attributes = 0x1 | 0x2, WINDOWS_FOLDER
    if entry.link_target is not None:
        target = entry.link_target.encode("utf-8")
        kind = 4 if entry.hard_link else 1
        extra += _record5(5, _vint(kind) + _vint(0) + _vint(len(target)) + target)
        host, attributes = 1, UNIX_LINK
    if entry.encrypted:
        extra += _record5(1, _vint(0) + _vint(0) + bytes([15]) + b"\0" * 32)
    fields = _vint(file_flags) + _vint(len(entry.data)) + _vint(attributes)
    fields += struct.pack("<I", entry.mtime)
    if not entry.directory:
        fields += struct.pack("<I", entry.claimed_crc())
    fields += _vint(0) + _vint(host) + _vint(len(name)) + name
    # Folders get an empty data area too: older libarchive refuses a file header without one.
    payload = b"" if entry.directory else payload
    return _header5(2, 0, fields, extra, len(payload)) + payload


def rar5(entries, volume=False, end=True):
    """A RAR 5 archive of entries; the knobs as for rar4."""
    out = RAR5_MARKER + _header5(1, 0, _vint(0x1 if volume else 0))
    out += b"".join(_file5(e) for e in entries)
    if end:
        out += _header5(5, 0, _vint(0))
    return out


def write(entries, version=4, **options):
    return (rar4 if version == 4 else rar5)(entries, **options)
