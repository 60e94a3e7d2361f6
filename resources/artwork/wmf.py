"""A small writer of placeable Windows metafiles: enough records for one line of lettering."""

import struct

PLACEABLE_KEY = 0x9AC6CDD7

META_SETBKMODE = 0x0102
META_SETWINDOWORG = 0x020B
META_SETWINDOWEXT = 0x020C
META_SETTEXTCOLOR = 0x0209
META_SELECTOBJECT = 0x012D
META_DELETEOBJECT = 0x01F0
META_CREATEFONTINDIRECT = 0x02FB
META_EXTTEXTOUT = 0x0A32
META_EOF = 0x0000

TRANSPARENT = 1
FW_BOLD = 700
ANTIALIASED_QUALITY = 4
VARIABLE_PITCH_SWISS = 0x22


class Metafile:
    """Records in play order; objects are numbered in the order they are created."""

    def __init__(self, width, height, units_per_inch=96):
        self.width = width
        self.height = height
        self.units_per_inch = units_per_inch
        self.records = []
        self.objects = 0

    def _record(self, function, params=b""):
        if len(params) % 2:
            params += b"\0"
        self.records.append(struct.pack("<IH", 3 + len(params) // 2, function) + params)

    def set_window(self):
        self._record(META_SETWINDOWORG, struct.pack("<hh", 0, 0))
        self._record(META_SETWINDOWEXT, struct.pack("<hh", self.height, self.width))

    def set_bk_mode(self, mode):
        self._record(META_SETBKMODE, struct.pack("<H", mode))

    def set_text_color(self, rgb):
        red, green, blue = rgb
        self._record(META_SETTEXTCOLOR, struct.pack("<I", red | green << 8 | blue << 16))

    def create_font(self, face, height, charset, weight=400, italic=False):
        """A font of the given character height (LOGFONT's negative height); returns its index."""
        name = face.encode("ascii")[:31].ljust(32, b"\0")
        logfont = struct.pack("<5h8B", -height, 0, 0, 0, weight, int(italic), 0, 0, charset,
                              0, 0, ANTIALIASED_QUALITY, VARIABLE_PITCH_SWISS) + name
        self._record(META_CREATEFONTINDIRECT, logfont)
        self.objects += 1
        return self.objects - 1

    def select_object(self, index):
        self._record(META_SELECTOBJECT, struct.pack("<H", index))

    def delete_object(self, index):
        self._record(META_DELETEOBJECT, struct.pack("<H", index))

    def ext_text_out(self, x, y, text_bytes):
        """Text in the selected font's code page, top-left at (x, y), no clipping, no spacing."""
        self._record(META_EXTTEXTOUT, struct.pack("<hhhH", y, x, len(text_bytes), 0) + text_bytes)

    def to_bytes(self):
        body = b"".join(self.records) + struct.pack("<IH", 3, META_EOF)
        header_words = 9
        size_words = header_words + len(body) // 2
        largest = max(struct.unpack_from("<I", r)[0] for r in self.records + [body[-6:]])
        header = struct.pack("<HHHIHIH", 1, header_words, 0x0300, size_words, self.objects,
                             largest, 0)
        placeable = struct.pack("<IHhhhhHI", PLACEABLE_KEY, 0, 0, 0, self.width, self.height,
                                self.units_per_inch, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable):
            checksum ^= word
        return placeable + struct.pack("<H", checksum) + header + body
