"""Puts a CD tree on disk, replacing an earlier sample CD in one step.

The new CD is written beside the target and renamed into place, so a Wine drive that points at
the target never sees half a CD, and nothing of the old one survives.
"""

import os
import shutil
from pathlib import Path

from .cd import MARKER


def _replaceable(folder):
    return not folder.exists() or (folder.is_dir() and (
        (folder / MARKER).is_file() or not any(folder.iterdir())))


def write(tree, out):
    out = Path(out)
    if out.is_symlink():
        out = out.resolve()
    if not _replaceable(out):
        raise ValueError(f"{out} exists and is not a sample CD made by mkcd; not replacing it")
    out.parent.mkdir(parents=True, exist_ok=True)
    fresh = out.with_name(f".{out.name}.new-{os.getpid()}")
    stale = out.with_name(f".{out.name}.old-{os.getpid()}")
    shutil.rmtree(fresh, ignore_errors=True)
    try:
        for path, data in tree.files.values():
            target = fresh.joinpath(*path)
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
        if out.exists():
            out.rename(stale)
        fresh.rename(out)
    finally:
        shutil.rmtree(fresh, ignore_errors=True)
        shutil.rmtree(stale, ignore_errors=True)
