"""Real RAR archives for the demos that stand for real ones: the samples folder beside the
repository (ZARVO_RAR_SAMPLES overrides it), archives of the RAR programs 1.5 to 5 with their
listings (*.exp). They are copied onto the CD as they are, never into the repository."""

import os
from pathlib import Path

SAMPLES = Path(os.environ.get("ZARVO_RAR_SAMPLES",
                              Path(__file__).resolve().parents[3] / "shared" / "rar-samples"))


def archive_bytes(name):
    path = SAMPLES / name
    if not path.is_file():
        raise ValueError(f"{path} is missing: the real archives lie in the samples folder beside the repository")
    return path.read_bytes()


def listed_files(name):
    """(path parts, size) of every file the listing of the archive `name` names."""
    files, entry = [], None
    for line in archive_bytes(name + ".exp").decode("utf-8").splitlines():
        text = line.strip()
        if line.startswith(("FILE:", "R5_FILE:")):
            entry = {"file": " is=F" in line}
            files.append(entry)
        elif entry is not None:
            if text.startswith("name="):
                entry["name"] = text[5:]
            for field in text.split():
                key, _, value = field.partition("=")
                if key == "dec":
                    entry["size"] = int(value)
    return [(tuple(e["name"].split("/")), e["size"]) for e in files if e["file"]]
