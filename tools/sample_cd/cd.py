"""The whole sample CD of one variant, as a tree of files in memory."""

from . import catalogue, catalogue_format as fmt, items, layout
from .layout import CdFile
from .producers import produce

# Written into every generated CD; mkcd replaces only folders that carry it (or empty ones).
MARKER = ".zarvo-sample-cd"


class Tree:
    """Files by path. Names match without regard to case, as on the CD: a folder keeps the
    spelling it was first given, and two files at one place must have the same bytes."""

    def __init__(self):
        self.files = {}    # lower-case path -> (path as written, bytes)
        self._folders = {}  # lower-case path -> path as written

    def add(self, path, data):
        written = ()
        for depth in range(1, len(path)):
            lower = tuple(p.lower() for p in path[:depth])
            if lower in self.files:
                raise ValueError(f"{_dos(path[:depth])} is both a file and a folder")
            written = self._folders.setdefault(lower, written + (path[depth - 1],))
        lower = tuple(p.lower() for p in path)
        if lower in self._folders:
            raise ValueError(f"{_dos(path)} is both a file and a folder")
        full = written + (path[-1],)
        known = self.files.setdefault(lower, (full, data))
        if known[1] != data:
            raise ValueError(f"two different files at {_dos(full)}")

    def add_files(self, cd_files, code_page):
        for cd_file in cd_files:
            try:
                data = produce(cd_file, code_page)
            except UnicodeEncodeError as error:
                raise ValueError(f"{_dos(cd_file.path)} of {cd_file.owner}: {error.object!r} "
                                 f"does not exist in {code_page}") from None
            self.add(cd_file.path, data)


def _dos(path):
    return "\\".join(path)


def _issue_name(issue):
    return f"{int(issue.cd_id[:2])}/20{issue.cd_id[2:]}"


def _menu_files(issue):
    menu = ("ZARVO",)
    files = [
        CdFile(("AUTORUN.INF",), "text", "autorun",
               text=("[autorun]", "open=ZARVO.EXE A", "icon=ZARVO.EXE")),
        CdFile(menu + ("WRITEINI.EXE",), "menu-tool", "records the folder a DOS install chose"),
        CdFile(menu + ("INSTALL.PIF",), "menu-tool", "DOS settings of INSTALL.BAT"),
        # Run before a PDF is opened on a computer without a PDF reader.
        CdFile(("Shareware", "Acrobat Reader", "ar40eng.exe"), "program", "PDF reader installer"),
    ]
    # The cheats pages, the info text and the credits exist only for a Czech or Slovak
    # interface, which the menu offers on Czech-edition discs only.
    if issue.edition == fmt.CZECH_EDITION:
        files += [
            CdFile(menu + ("cheater.dat",), "cheats", "cheats database"),
            CdFile(menu + ("-historie-.txt",), "text", "cheats history", text=items.HISTORY_TEXT),
            CdFile(menu + ("info.txt",), "text", "cheats page", text=items.INFO_TEXT),
            CdFile(menu + ("CREDITS.TXT",), "text", "credits",
                   text=[line.format(issue=_issue_name(issue)) for line in items.CREDITS_TEXT]),
        ]
    if issue.tulok:
        files.append(CdFile(("Tulok", "Tulok98.EXE"), "program", "cheats program"))
    if issue.dorvik:
        files += layout.picture_files("DORVIK")
        if issue.holds(issue.dorvik_disc):
            files.append(CdFile((f"DORVIK{issue.dorvik}", "0run.bat"), "text", "disk magazine",
                                text=("@ECHO OFF", f"ECHO Dorvik {issue.dorvik}")))
    return files


def build(issue, exe):
    """All files of the CD of `issue`, with `exe` (the menu program's bytes) in its root."""
    code_page = fmt.EDITION_CODE_PAGES[issue.edition]
    tree = Tree()
    tree.add(("ZARVO.EXE",), exe)
    tree.add((".windows-label",), issue.volume_label.encode("ascii"))
    tree.add((".windows-serial",), issue.volume_serial.encode("ascii"))
    tree.add((MARKER,), f"{issue.variant}\n".encode("ascii"))

    sections = []
    for kind in fmt.KINDS:
        entries = []
        for item in items.SECTIONS[kind.prefix]:
            if not issue.lists(kind.prefix, item):
                continue
            keys = catalogue.item_keys(kind, item, issue)
            files = layout.item_files(kind, len(entries) + 1, keys, issue.edition, code_page, item.real_archive)
            if item.real_setup:
                layout.use_real_setup(files, item.real_setup)
            if issue.holds(item.disc if kind.reads_cd else 1):
                tree.add_files(files.cd_files, code_page)
            tree.add_files(layout.picture_files(keys.get("Picture", ""), item.pictures), code_page)
            entries.append((keys, files))
        sections.append((kind, entries))

    updates = [u for u in items.UPDATES if issue.edition in u.editions]
    if issue.holds(1):
        for n, update in enumerate(updates, 1):
            tree.add_files(layout.update_files(update, f"Update{n} {update.name}"), code_page)

    tree.add(("ZARVO", "ZARVO95.INI"), catalogue.render(issue, sections, updates))
    tree.add_files(_menu_files(issue), code_page)
    return tree
