"""What the menus of earlier issues left on a reader's machine: their install records in zarvo.ini,
for the Installed page, which lists the records of every issue from 1998 on. Each record
belongs to a demo of this CD that the earlier issue carried too; the demo's own setup program
from this CD puts it into the record's folder, so every record points at a real install with its
real traces, which the demo's own uninstaller removes again.

    python3 -m sample_cd.earlier_issues SETTINGS

(from tools/) adds the records to the settings file SETTINGS (created when missing) and prints
one line per install for the caller to run under Wine: the setup program on the CD, a tab, the
folder to install into.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

from .items import DEMOS

# The settings file is in the system's ANSI code page; the test prefix's is 1252.
_CODE_PAGE = "cp1252"


@dataclass(frozen=True)
class Earlier:
    """One record: the issue (characters 3 to 6 of its section name), the demo's folder on the CD,
    the disc of a two-disc issue that carried it, whether it needed that disc to run, and the
    label that a special issue's menu stored for its identifier in [Main]."""
    issue: str
    folder: str
    disc: int = 1
    needs_cd: bool = False
    label: str = ""


EARLIER = [
    # The same demo from two issues: two entries, in the order of their sections.
    Earlier("0599", "KITE"),
    Earlier("1199", "KITE"),
    Earlier("0698", "LIGHT"),
    # Disc 2 of the December 1998 double issue, needed in the drive to run.
    Earlier("1298", "CHEF", disc=2, needs_cd=True),
    # A special issue: no month in its identifier, so its label comes from [Main].
    Earlier("SP99", "PINBALL", label="SPRING SPECIAL"),
    # No uninstaller of its own: the Installed page deletes its folder after asking.
    Earlier("0399", "PUCK"),
    # 1997's issues are never listed, and their records stay as they are.
    Earlier("1297", "TANKS"),
]


def _demo(folder):
    for item in DEMOS:
        if item.keys["InstallDir"] == folder:
            return item
    raise ValueError(f"no demo in the folder {folder}")


def install_folder(record):
    return f"C:\\Games\\Earlier\\{record.issue}\\{record.folder}"


def record_keys(record):
    """The three keys of the record as that issue's detection wrote them (the kit's setup
    programs register "<folder>\\UNINST.EXE" -f"<folder>\\UNINST.LOG" as the uninstall command)."""
    keys = _demo(record.folder).keys
    name, folder = keys["Name"], install_folder(record)
    program = keys["Gamename"]  # one program each, which detection records as it stands
    cd = record.disc + 10 if record.needs_cd else 0
    values = [(name, folder),
              (name + "_", ",".join([program, keys.get("RegUninstall", ""), keys.get("Uninstall", ""),
                                     str(cd) if cd > 9 else ""]))]
    if keys.get("RegUninstall"):
        values.append((name + "__", _as_written(f'"{folder}\\UNINST.EXE" -f"{folder}\\UNINST.LOG"')))
    return values


def _as_written(value):
    """A value as the profile functions write it: reading takes one pair of quotes off a value
    that starts and ends with one, so such a value is written with one more pair."""
    return f'"{value}"' if len(value) > 1 and value[0] == value[-1] == '"' else value


def merged_settings(text, records=EARLIER):
    """The settings file's text with the records' sections added and the special issues' labels
    put into its [Main] section (a second [Main] would go unread)."""
    lines = text.splitlines()
    labels = [f"{r.issue}={r.label}" for r in records if r.label]
    main = next((n for n, line in enumerate(lines) if line.strip().lower() == "[main]"), None)
    if main is None:
        lines[0:0] = ["[Main]"] + labels
    else:
        lines[main + 1:main + 1] = labels
    for issue in dict.fromkeys(r.issue for r in records):
        lines.append(f"[CD{issue}]")
        for record in (r for r in records if r.issue == issue):
            lines += [f"{key}={value}" for key, value in record_keys(record)]
    return "".join(line + "\r\n" for line in lines)


def installs(records=EARLIER):
    """(setup program on the CD, folder) for each record."""
    return [(f"E:\\DEMOS\\{r.folder}\\{_demo(r.folder).keys['InstallName']}", install_folder(r)) for r in records]


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    settings = Path(argv[1])
    text = settings.read_bytes().decode(_CODE_PAGE) if settings.exists() else ""
    settings.write_bytes(merged_settings(text).encode(_CODE_PAGE))
    for setup, folder in installs():
        print(f"{setup}\t{folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
