"""SVG drawings to PNG pictures and their index."""

import math
from typing import NamedTuple
from xml.etree import ElementTree

from . import tagged
from .context import PICTURE_INDEX
from .errors import ContentError, Where
from .generators import generate
from .storage import cached, run_tool

# Pictures with more pixels than this get a half-size copy, for small windows.
HALF_COPY_AREA = 400 * 400
LARGEST_SIDE = 8192


class Drawing(NamedTuple):
    name: str
    where: Where
    svg: str


class Picture:
    """A drawing with its measures, in design pixels."""

    def __init__(self, drawing):
        self.drawing = drawing
        self._root = _parse(drawing)
        left, top, self.width, self.height = self._numbers("viewBox", 4) or self._plain_size()
        pivot = self._numbers("data-pivot", 2)
        self.pivot = [pivot[0] - left, pivot[1] - top] if pivot else [self.width / 2, self.height / 2]
        self.slice = self._numbers("data-slice", 4) or [0.0] * 4
        (self.scale,) = self._numbers("data-scale", 1) or [1.0]
        if not all(0 < side <= LARGEST_SIDE for side in self.pixels()):
            raise self._refusal(f"each side must be 1 to {LARGEST_SIDE} pixels")
        if self.slice[0] + self.slice[2] > self.width or self.slice[1] + self.slice[3] > self.height:
            raise self._refusal("the data-slice borders are larger than the picture")

    def measures(self):
        return [self.width, self.height, *self.pivot, *self.slice]

    def pixels(self, zoom=1.0):
        return [math.ceil(side * self.scale * zoom) for side in (self.width, self.height)]

    def rasterise(self, zoom=1.0):
        """The path of the PNG in the cache."""
        width, height = self.pixels(zoom)
        command = ["rsvg-convert", "--width", width, "--height", height]
        svg = self.drawing.svg
        return cached(f"{command}{svg}", ".png", lambda: run_tool(self.drawing, command, svg.encode()))

    def _plain_size(self):
        width, height = self._numbers("width", 1), self._numbers("height", 1)
        if not width or not height:
            raise self._refusal("the <svg> needs a viewBox, or a width and a height")
        return [0.0, 0.0, *width, *height]

    def _numbers(self, attribute, count):
        text = self._root.get(attribute)
        if text is None:
            return None
        try:
            numbers = [float(word.removesuffix("px")) for word in text.replace(",", " ").split()]
        except ValueError:
            numbers = []
        if len(numbers) != count:
            raise self._refusal(f"{attribute} needs {count} number(s), not '{text}'")
        return numbers

    def _refusal(self, reason):
        return ContentError(self.drawing, f"{self.drawing.name}: {reason}")


def drawings(context):
    """Every drawn and generated picture's source, by its name ("Images/...")."""
    found = []
    for source in context.sources("art", ".svg"):
        with context.attempt():
            found.append(Drawing("Images/" + source.name, source.where, source.text()))
    found += [Drawing("Images/" + name, where, svg) for where, name, svg in generate(context, "art", "pictures")]
    return context.by_name("picture", found)


def build(context):
    def convert(drawing):
        picture = Picture(drawing)
        context.write(drawing.name + ".png", picture.rasterise().read_bytes())
        if math.prod(picture.pixels()) > HALF_COPY_AREA:
            context.write(drawing.name + "@half.png", picture.rasterise(0.5).read_bytes())
        return drawing.name, picture.measures()

    index = context.in_parallel(convert, drawings(context).values())
    context.write(PICTURE_INDEX, tagged.encode(dict(sorted(index))))


def _parse(drawing):
    try:
        return ElementTree.fromstring(drawing.svg)
    except ElementTree.ParseError as error:
        where = drawing.where
        if where.file.endswith(".svg"):
            where = where._replace(line=error.position[0])
        raise ContentError(where, f"{drawing.name}: {error}") from None
