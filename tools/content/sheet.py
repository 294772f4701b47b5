"""Lays pictures out side by side, with their names, to be judged by eye."""

import math
import os.path
from fnmatch import fnmatchcase

from . import art
from .errors import ContentError
from .storage import run_tool

BACKGROUND = "#E4DFC0"
INK = "#483527"


def write_sheet(context, prefixes, target, cell):
    """Draws the pictures whose names start with one of `prefixes` (which may hold * and ?) into `target`."""
    patterns = [f"Images/{prefix.removeprefix('Images/')}*" for prefix in prefixes]
    drawings = art.drawings(context)
    names = sorted(name for name in drawings if any(fnmatchcase(name, pattern) for pattern in patterns))
    files = context.in_parallel(lambda name: (name, art.Picture(drawings[name]).rasterise()), names)
    if not files:
        raise ContentError("content/art", f"no picture matches {' '.join(patterns)}")
    folder = os.path.commonpath(os.path.dirname(name) for name in names) + "/"
    command = ["montage", "-background", BACKGROUND, "-fill", INK, "-pointsize", 13]
    for name, path in files:
        command += ["-label", name.removeprefix(folder), path]
    columns = math.ceil(math.sqrt(len(files) * 1.3))
    run_tool(target, command + ["-tile", f"{columns}x", "-geometry", f"{cell}x{cell}>+6+6", "-depth", 8, target])
