"""Which files an item puts on the CD, derived from its catalogue keys the way the menu reads them.

An item's folder is its kind's section folder joined with InstallDir. What lies in it depends on
how the item installs: an archive (InstallType 2, 3) holds the program, setup program and readme;
items used straight from the CD (0, 11, 20) have those files in the folder itself; every other
type has a setup program on the CD that puts them in place.
"""

from dataclasses import dataclass, field

from . import catalogue_format as fmt
from . import real_archives
from .producers import produce
from .program_lists import cut_after_extension, program_names


@dataclass
class CdFile:
    path: tuple          # folder and file names from the CD's root, as written on the CD
    role: str            # picks the producer (producers.PRODUCERS)
    owner: str           # what the file belongs to, for placeholders and picture seeds
    members: tuple = ()  # (path, bytes) of what an archive holds or an installer puts in place
    text: tuple = ()     # lines of a text file; the caption of a series picture
    keys: dict = None    # the item's catalogue keys, for the traces its installer leaves


@dataclass
class ItemFiles:
    """An item's files on this disc, and what its archive or installer would put in place."""
    cd_files: list = field(default_factory=list)
    archive_members: tuple = ()
    installed: tuple = ()

    def installed_size(self, name):
        for path, data in self.installed:
            if path[-1].upper() == name.upper():
                return len(data)
        raise ValueError(f"no installed file {name}")


def dos_parts(path):
    """Folder and file names of a DOS path (either a relative path or one from the root)."""
    return tuple(part for part in path.split("\\") if part)


def integer(value, default=0):
    if value in (None, ""):
        return default
    return value if isinstance(value, int) else int(str(value), 0)


_MEDIA_EXTENSIONS = (".MPG", ".MOV", ".MP3", ".AVI")


def _runnable_role(name):
    return "media" if name.upper().endswith(_MEDIA_EXTENSIONS) else "program"


class ItemLayout:
    """Derives one item's files; `describe` gives the description shown in its readme."""

    def __init__(self, kind, index, keys, edition, code_page, real_archive=()):
        self.kind, self.keys, self.code_page = kind, keys, code_page
        self.real_archive = real_archive
        self.owner = f"{kind.prefix}{index} {keys.get('Name', '')}"
        self.folder = kind.folder + dos_parts(keys.get("InstallDir", ""))
        self.edition = edition

    def key(self, name, default=""):
        return self.keys.get(name, default)

    def describe(self):
        # Readers' works carry only Czech and Slovak texts.
        if self.kind is fmt.READER:
            return self.key("Describe1")
        return self.key(f"Describe{self.edition}") or self.key("Describe0")

    def readme(self, name):
        role = "pdf" if name.upper().endswith(".PDF") else "text"
        return CdFile(dos_parts(name), role, self.owner,
                      text=(self.key("Name"), "", self.describe()))

    def program(self, name):
        return CdFile(dos_parts(name), _runnable_role(name), self.owner, keys=self.keys)

    def produced(self, files):
        return tuple((f.path, produce(f, self.code_page)) for f in files)

    def on_cd(self, files):
        return [CdFile(self.folder + f.path, f.role, f.owner, f.members, f.text, f.keys) for f in files]

    def install_file(self, role, members=()):
        name = self.key("InstallName")
        if not name:
            raise ValueError(f"{self.owner}: InstallName is needed")
        return CdFile(self.folder + dos_parts(name), role, self.owner, members, keys=self.keys)


def _catalogue_item(layout, files):
    """Demos, full versions and readers' works."""
    install_type = integer(layout.key("InstallType"))
    names = program_names(layout.key("Gamename")) + [s for s in [layout.key("SetupName")] if s]
    inside = [layout.program(name) for name in names]
    if layout.key("Readmename"):
        inside.append(layout.readme(layout.key("Readmename")))
    if layout.real_archive:
        # Its files are what the real archive holds; their sizes make the UnpackedSize.
        files.archive_members = tuple((path, bytes(size)) for path, size in real_archives.listed_files(layout.real_archive[0]))
        files.cd_files += [CdFile(layout.folder + (name,), "real-archive", layout.owner, text=(name,))
                           for name in layout.real_archive]
    elif install_type in fmt.ARCHIVE_INSTALL_TYPES:
        files.archive_members = layout.produced(inside)
        files.cd_files.append(layout.install_file("archive", files.archive_members))
    elif install_type in fmt.FROM_CD_INSTALL_TYPES:
        files.cd_files += layout.on_cd(inside)
    else:
        files.installed = layout.produced(inside)
        role = "dos-installer" if install_type == 1 else "installer"
        files.cd_files.append(layout.install_file(role, files.installed))
    uninstall = layout.key("UnInstallName")
    if uninstall.startswith("?I"):
        # "?I" puts the uninstaller into the item's folder on the CD.
        name = cut_after_extension(uninstall[2:])
        files.cd_files.append(CdFile(layout.folder + dos_parts(name), "uninstaller", layout.owner,
                                     keys=layout.keys))


def use_real_setup(files, name):
    """The item's installer is the real setup program `name` of the kit, not a kit installer."""
    for cd_file in files.cd_files:
        if cd_file.role == "installer":
            cd_file.role = "real-setup"
            cd_file.text = (name,)
            return
    raise ValueError(f"{name}: the item has no setup program on the CD")


def _readme_on_cd(layout, files):
    if layout.key("ReadmeName"):
        files.cd_files += layout.on_cd([layout.readme(layout.key("ReadmeName"))])


def _installer_with_program(layout, files):
    files.installed = layout.produced([layout.program(n)
                                       for n in program_names(layout.key("GameName"))])
    files.cd_files.append(layout.install_file("installer", files.installed))


def _shareware(layout, files):
    if ".INF" in layout.key("InstallName"):
        # Installed through the shell's install verb.
        files.cd_files.append(CdFile(
            layout.folder + dos_parts(layout.key("InstallName")), "text", layout.owner,
            text=("[Version]", "Signature=\"$CHICAGO$\"", "", "[DefaultInstall]",
                  "AddReg=Kit.AddReg", "", "[Kit.AddReg]",
                  f'HKCU,"Software\\Zarvo Kit\\{layout.key("Name")}","Installed",,"1"')))
    elif layout.key("InstallName"):
        _installer_with_program(layout, files)
    _readme_on_cd(layout, files)


def _driver(layout, files):
    files.cd_files.append(layout.install_file("installer"))
    _readme_on_cd(layout, files)


def _extra(layout, files):
    install_type = integer(layout.key("InstallType"), 5)
    programs = [layout.program(n) for n in program_names(layout.key("GameName"))]
    if install_type == 0:
        files.cd_files += layout.on_cd(programs)
    elif install_type in fmt.ARCHIVE_INSTALL_TYPES:
        files.archive_members = layout.produced(programs)
        files.cd_files.append(layout.install_file("archive", files.archive_members))
    else:
        _installer_with_program(layout, files)
    _readme_on_cd(layout, files)


def _theme(layout, files, first_theme):
    name = layout.key("InstallName")
    if first_theme:
        # Theme 1 is the desktop-themes program itself; the other themes are opened with it.
        files.cd_files.append(layout.install_file("program"))
    elif ".exe" in name:
        files.cd_files.append(layout.install_file("installer"))
    else:
        files.cd_files.append(CdFile(
            layout.folder + dos_parts(name), "text", layout.owner,
            text=("; Desktop theme: " + layout.key("Name"), "[Control Panel\\Desktop]",
                  "TileWallpaper=0", "WallpaperStyle=2")))
    _readme_on_cd(layout, files)


def _movie(layout, files):
    files.cd_files.append(layout.install_file("media"))


def item_files(kind, index, keys, edition, code_page, real_archive=()):
    """The files of item `index` (from 1) of a section, given its resolved catalogue keys."""
    layout = ItemLayout(kind, index, keys, edition, code_page, real_archive)
    files = ItemFiles()
    if kind in (fmt.DEMO, fmt.FULL, fmt.READER):
        _catalogue_item(layout, files)
    elif kind is fmt.SHARE:
        _shareware(layout, files)
    elif kind is fmt.DRIVER:
        _driver(layout, files)
    elif kind is fmt.EXTRA:
        _extra(layout, files)
    elif kind is fmt.THEME:
        _theme(layout, files, index == 1)
    elif kind is fmt.MOVIE:
        _movie(layout, files)
    return files


def series_name(picture, k):
    """Picture k of a series: two digits below 10 (RALLY09), plain decimal from 10 on (RALLY10)."""
    return f"{picture}{k:02d}"


def picture_files(picture, count=0):
    """An item's pictures ("NUL" or empty: none). A single picture is a bitmap in both colour
    folders; a series of `count` is P01.JPG .. in the menu folder, with P01 also as bitmaps."""
    if picture in ("", "NUL"):
        return []
    if not count:
        return _bitmaps(picture)
    files = _bitmaps(series_name(picture, 1))
    for k in range(1, count + 1):
        name = series_name(picture, k)
        files.append(CdFile(("ZARVO", name + ".JPG"), "picture-jpeg", name, text=(f"{k}", f"{count}")))
    return files


def _bitmaps(name):
    return [CdFile(("ZARVO", "RGB", name + ".BMP"), "picture-rgb", name),
            CdFile(("ZARVO", "256", name + ".BMP"), "picture-256", name)]


def update_files(update, owner):
    """An update's file below Updates\\ and its readme in the same folder."""
    if not update.file:
        return []
    path = fmt.UPDATES_FOLDER + dos_parts(update.file)
    role = "archive" if update.method == 2 else "program"
    files = [CdFile(path, role, owner)]
    if update.readme:
        files.append(CdFile(path[:-1] + dos_parts(update.readme), "text", owner,
                            text=(f"{update.name} {update.version}", "")))
    return files
