"""What the menu reads from ZARVO95.INI: section kinds, their keys and where their folders lie.

Key names are written in the spelling the menu's loader uses for each kind ("Techinfo" in demo
sections, "TechInfo" in driver sections); the loader ignores case, but a catalogue made by hand
for a real issue would look like this, and keeping one spelling per kind keeps diffs readable.
"""

from dataclasses import dataclass

# Windows ANSI code page of each edition's catalogue (edition = [Main] Version).
EDITION_CODE_PAGES = {0: "cp1252", 1: "cp1250", 2: "cp1254", 3: "cp1250", 4: "cp1250",
                      5: "cp1252", 6: "cp936"}
CZECH_EDITION = 1

# The keys that pick an item's TypeParam (by InstallType and DirDetect).
TYPE_PARAM_KEYS = ("TestName", "AfterInstall", "UnpackedSize", "FilesInArchive", "ForcedDir",
                   "ShortCut", "IniFile", "DesktopShortCut", "SearchFile")

DESCRIBE_KEYS = tuple(f"Describe{n}" for n in range(7))

# Longest value the profile functions return; longer ones would be cut by the menu.
MAX_VALUE_LENGTH = 1023


@dataclass(frozen=True)
class SectionKind:
    prefix: str          # section name without its number: "Demo" gives [Demo1], [Demo2] ...
    count_key: str       # [Main] key holding the number of items
    capacity: int        # size of the menu's table for this kind
    folder: tuple        # folder on the CD that the item's InstallDir is relative to
    keys: tuple          # keys the loader reads, in the order the catalogue lists them
    reads_cd: bool       # has the "CD" key (disc of a two-disc issue)
    describe_local: str  # "edition": Describe + Version; "czech": always Describe1

    def spelling(self, key):
        """The kind's own spelling of a key, or None when the loader does not read it."""
        for known in self.keys:
            if known.lower() == key.lower():
                return known
        return None

    def describe_keys(self, edition):
        """Description keys that a catalogue of this edition carries for this kind."""
        if self.describe_local == "czech":
            wanted = {"Describe1", "Describe4"}
        else:
            wanted = {"Describe0", f"Describe{edition}"}
            if edition == CZECH_EDITION and "Describe4" in self.keys:
                wanted.add("Describe4")
        return wanted


def _keys(*groups):
    return tuple(key for group in groups for key in group)


_CATALOGUE_ITEM_TAIL = ("InstallDir", "InstallName", "SetupName", "Gamename", "Readmename",
                        "InstallType", "DirDetect")
_ALL_DESCRIBE = DESCRIBE_KEYS
_MOVIE_DESCRIBE = tuple(k for k in DESCRIBE_KEYS if k != "Describe4")

DEMO = SectionKind(
    "Demo", "Demos", 30, ("DEMOS",),
    _keys(("Name", "FullName", "Firm"), _ALL_DESCRIBE, ("Techinfo", "Date", "Picture"),
          _CATALOGUE_ITEM_TAIL, ("Flags", "CD", "UnInstallName", "RegUninstall", "RegKey",
                                 "RegName", "Uninstall"), TYPE_PARAM_KEYS),
    True, "edition")
FULL = SectionKind(
    "Full", "Fulls", 15, (),
    _keys(("Name", "FullName", "Firm"), _ALL_DESCRIBE, ("Techinfo", "Picture"),
          _CATALOGUE_ITEM_TAIL, ("Flags", "CD", "UnInstallName", "RegUninstall", "Uninstall"),
          TYPE_PARAM_KEYS),
    True, "edition")
READER = SectionKind(
    "Reader", "Readers", 30, ("Readers",),
    _keys(("Name", "Firm", "Describe1", "Describe4"), _CATALOGUE_ITEM_TAIL,
          ("RegUninstall", "Uninstall"), TYPE_PARAM_KEYS),
    False, "czech")
SHARE = SectionKind(
    "Share", "Shareware", 25, ("Shareware",),
    _keys(("Name",), _ALL_DESCRIBE, ("InstallDir", "InstallName", "GameName", "ReadmeName")),
    False, "edition")
DRIVER = SectionKind(
    "Driver", "Drivers", 15, ("Drivers",),
    _keys(("Name",), _ALL_DESCRIBE, ("TechInfo", "InstallDir", "InstallName", "ReadmeName",
                                      "InstallType", "CD")),
    True, "edition")
EXTRA = SectionKind(
    "Extra", "Extra", 15, (),
    _keys(("Name", "FullName", "Firm"), _ALL_DESCRIBE, ("TechInfo", "Picture", "InstallDir",
          "InstallName", "GameName", "ReadmeName", "InstallType", "CD")),
    True, "edition")
THEME = SectionKind(
    "Theme", "Themes", 15, ("Themes",),
    _keys(("Name",), _ALL_DESCRIBE, ("Picture", "InstallDir", "InstallName", "ReadmeName")),
    False, "edition")
SHOT = SectionKind(
    "Shot", "Shots", 25, (),
    _keys(("Name", "FullName", "Firm"), _ALL_DESCRIBE, ("Date", "Picture")),
    False, "edition")
# A movie's InstallDir starts with a backslash and is taken from the CD's root.
MOVIE = SectionKind(
    "Movie", "Movies", 15, (),
    _keys(("Name", "Firm"), _MOVIE_DESCRIBE, ("Picture", "InstallDir", "InstallName",
                                             "InstallType")),
    False, "edition")

# Order in which the catalogue lists the kinds (the order a real issue's file has them in).
KINDS = (DEMO, FULL, READER, SHARE, DRIVER, EXTRA, THEME, SHOT, MOVIE)

UPDATES_SECTION = "Updates"
UPDATES_COUNT_KEY = "Updates"
UPDATES_CAPACITY = 50
UPDATES_FOLDER = ("Updates",)

# InstallType values of demos, full versions and readers' works whose files come in a RAR archive,
# and those whose files the menu uses straight from the CD (run there, played there, copied from
# there); every other type has a setup program on the CD that puts the files in place.
ARCHIVE_INSTALL_TYPES = (2, 3)
FROM_CD_INSTALL_TYPES = (0, 11, 20)
