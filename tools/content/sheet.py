"""Lays pictures out side by side, with their names, to be judged by eye."""

import math
from base64 import b64encode
from fnmatch import fnmatchcase
from html import escape

from . import art
from .errors import ContentError
from .storage import run_tool

BACKGROUND = "#E4DFC0"
INK = "#483527"
MARGIN = 6
CAPTION_HEIGHT = 18
LETTER_WIDTH = 7


def write_sheet(context, prefixes, target, cell):
    """Draws the pictures whose names start with one of `prefixes` (which may hold * and ?) into `target`."""
    patterns = [f"Images/{prefix.removeprefix('Images/')}*" for prefix in prefixes]
    drawings = art.drawings(context)
    names = sorted(name for name in drawings if any(fnmatchcase(name, pattern) for pattern in patterns))
    if not names:
        raise ContentError("content/art", f"no picture matches {' '.join(patterns)}")
    tiles = context.in_parallel(lambda name: _tile(art.Picture(drawings[name]), cell), names)
    columns = min(len(names), math.ceil(math.sqrt(len(names) * 1.3)))
    width, height = cell + 2 * MARGIN, cell + 2 * MARGIN + CAPTION_HEIGHT
    body = "".join(
        f'<g transform="translate({index % columns * width + MARGIN} {index // columns * height + MARGIN})">{tile}</g>'
        for index, tile in enumerate(tiles)
    )
    size = f'width="{columns * width}" height="{math.ceil(len(names) / columns) * height}"'
    style = f'font-family="sans-serif" font-size="12" text-anchor="middle" fill="{INK}"'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" {size} {style}>{body}</svg>'
    run_tool(target, ["rsvg-convert", "--unlimited", "-b", BACKGROUND, "-o", target], svg.encode())


def _tile(picture, cell):
    """The picture, made smaller if need be, over as much of the end of its name as fits."""
    shrink = min(1, cell / max(picture.width, picture.height))
    width, height = picture.width * shrink, picture.height * shrink
    data = b64encode(picture.rasterise().read_bytes()).decode()
    caption = picture.drawing.name.removeprefix("Images/")[-(cell // LETTER_WIDTH) :]
    return (
        f'<image x="{(cell - width) / 2}" y="{(cell - height) / 2}" width="{width}" height="{height}"'
        f' href="data:image/png;base64,{data}"/>'
        f'<text x="{cell / 2}" y="{cell + CAPTION_HEIGHT - 3}">{escape(caption)}</text>'
    )
