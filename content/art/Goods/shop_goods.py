"""The room and catalogue pictures of the goods that the player buys."""

from _goods import ITEMS
from _goods.item import FREE
from _room_pen import at, picture
from _thing_pen import framed

MARGIN = 16
CATALOG_SIZE = 240


def room_picture(item, layer):
    if layer.reach:
        return picture(-layer.reach, -layer.reach, layer.reach * 2, layer.reach * 2, layer.svg)
    half, top, bottom = item.bounds
    return picture(-half - MARGIN, top - MARGIN, (half + MARGIN) * 2, bottom - top + MARGIN * 2, layer.svg)


def catalog_picture(item):
    half, top, bottom = item.bounds
    layers = sorted((layer for _, layer in item.layers_in(FREE)), key=lambda layer: -layer.depth)
    drawing = at(0, -(top + bottom) / 2, *(at(*layer.pivot, layer.svg) for layer in layers))
    return framed(drawing, max(half * 2, bottom - top) + MARGIN, CATALOG_SIZE)


def pictures():
    for item in ITEMS:
        yield f"GoodsCatalog/{item.name}", catalog_picture(item)
        for index, layer in enumerate(item.layers):
            yield item.picture(index), room_picture(item, layer)
