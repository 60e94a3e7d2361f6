"""The kit's real stand-in programs (tools/kit, cross-built): the installer, the uninstaller and
the program that stands in for games. Each installer on the CD is a copy of the kit installer
with a trailer naming its folder, its files and the traces it leaves; the menu's detection then
finds the item by those traces, and the kit uninstaller removes them again.

Trailer: "key=value" lines in UTF-8; a file is a "file=" line, a "size=" line and its bytes;
then "ZKIT" and the trailer's length in 12 digits (kit_trailer.h reads it)."""

from pathlib import Path

from .program_lists import program_names, split_list

NAMES = {"installer": "kit_installer.exe", "uninstaller": "kit_uninstaller.exe",
         "program": "kit_program.exe", "writeini": "kit_writeini.exe",
         # Real setup programs that makensis builds from tools/kit/nsis.
         "zaba_setup.exe": "zaba_setup.exe", "harbour_setup.exe": "harbour_setup.exe"}


def load(folder):
    """The built programs of the kit in folder, by role."""
    folder = Path(folder)
    missing = [name for name in NAMES.values() if not (folder / name).is_file()]
    if missing:
        raise ValueError(f"{folder}: no {', '.join(missing)} (build tools/kit first)")
    return {role: (folder / name).read_bytes() for role, name in NAMES.items()}


def trailer(values, files=()):
    data = bytearray()
    for key, value in values:
        data += f"{key}={value}\n".encode("utf-8")
    for path, content in files:
        data += f"file={path}\nsize={len(content)}\n".encode("utf-8") + content + b"\n"
    return bytes(data) + b"ZKIT" + f"{len(data):012d}".encode("ascii")


def install_folder(keys):
    """Where an item's installer puts it: the usual folder of its SearchFile, else C:\\Games\\ and
    its folder name on the CD."""
    search = keys.get("SearchFile")
    if search is not None and hasattr(search, "usual_folder"):
        return search.usual_folder
    return "C:\\Games\\" + (keys.get("InstallDir") or "Item").split("\\")[-1]


def _shortcut_name(name):
    return name[:-4] if name.lower().endswith(".lnk") else name


def traces(keys):
    """The trailer lines of the traces that the item's detection method looks for."""
    method = int(str(keys.get("DirDetect", 0)), 0)
    programs = program_names(keys.get("Gamename") or keys.get("GameName") or "")
    program = programs[-1] if programs else ""
    lines = []
    if keys.get("RegUninstall"):
        lines.append(("uninstall", keys["RegUninstall"]))
    if method in (2, 4):
        root = "HKLM" if method == 2 else "HKCU"
        lines.append(("vendor", f"{root}\t{keys['RegKey']}\t{keys['RegName']}"))
    if method in (3, 7):
        where, key = ("Programs", "ShortCut") if method == 3 else ("Desktop", "DesktopShortCut")
        lines.append(("shortcut", f"{where}\t{_shortcut_name(keys[key])}\t{program}"))
    if method == 6:
        lines.append(("ini", "\t".join(split_list(keys["IniFile"])[:3])))
    if int(str(keys.get("InstallType", 0)), 0) == 6:
        # The setup of this maker's games records the folder in sierra.ini, files a shortcut in
        # its own Start-menu folder, and stays in the game's folder as its uninstaller
        # (SETUP.EXE /U), as the menu expects of it.
        lines.append(("ini", "sierra.ini\tSierra\tSierraDir"))
        lines.append(("shortcut", f"Programs\tSierra\\{keys['Name']}\t{program}"))
        lines.append(("setup", "SETUP.EXE"))
    return lines


def installer(kit, cd_file):
    keys = cd_file.keys or {}
    files = [("\\".join(path), data) for path, data in cd_file.members]
    files.append(("UNINST.EXE", kit["uninstaller"]))
    # A DOS installer records nothing itself: it leaves its folder for WRITEINI in a note.
    note = [("dos", "1")] if cd_file.role == "dos-installer" else []
    return kit["installer"] + trailer([("folder", install_folder(keys))] + traces(keys) + note, files)


def program(kit, cd_file):
    """A game or tool. One that runs from the CD and is detected by a test file writes that file
    when it runs, as such a game writes its settings."""
    keys = cd_file.keys or {}
    test_file = keys.get("TestName") if str(keys.get("InstallType", "")) == "0" else None
    if not test_file:
        return kit["program"]
    return kit["program"] + trailer([("create", test_file)])


def menu_tool(kit, cd_file):
    """WRITEINI.EXE is the kit's; INSTALL.PIF is a settings file that the menu only copies."""
    if cd_file.path[-1].upper() == "WRITEINI.EXE":
        return kit["writeini"]
    return None


def real_setup(kit, cd_file):
    """A real setup program of the kit, as it was built."""
    return kit[cd_file.text[0]]


def uninstaller(kit, cd_file):
    """An uninstaller on the CD ("?I"): it finds the log in the folder the installer used."""
    keys = cd_file.keys or {}
    return kit["uninstaller"] + trailer([("log", install_folder(keys) + "\\UNINST.LOG")])
