"""What a drawing of a goods item consists of. The origin is the middle of its spot, and y points down."""

from dataclasses import dataclass

# Depths, far to near. A figure is drawn just before its seat.
BACK, INSIDE, FRONT, OUTSIDE = 0, -0.1, -0.6, -0.7
FREE, IN_USE = "s00", "s01"


@dataclass(frozen=True)
class Seat:
    x: int = 0
    y: int = 0
    depth: float = INSIDE


@dataclass(frozen=True)
class Layer:
    svg: str
    depth: float = BACK
    state: str = None  # shown in both unless it names one
    motion: str = None
    pivot: tuple = (0, 0)
    reach: int = None  # of a moving piece, around its pivot


def front(*parts, state=None):
    """What is drawn over whoever sits inside."""
    return Layer("".join(parts), FRONT, state)


def only(state, *parts):
    return Layer("".join(parts), BACK, state)


def moving(motion, x, y, reach, *parts, depth=BACK):
    """A piece that is drawn around its own pivot, which lies at x, y."""
    return Layer("".join(parts), depth, None, motion, (x, y), reach)


@dataclass(frozen=True)
class Item:
    name: str
    bounds: tuple  # half the width, top, bottom
    seats: tuple
    layers: list
    shift: int  # a toy stands to the left, and leaves the rest of its spot to whoever plays with it

    def picture(self, index):
        return f"Goods/{self.name}_{index}"

    def states(self):
        return (FREE, IN_USE) if any(layer.state for layer in self.layers) else (FREE,)

    def layers_in(self, state):
        return [(index, layer) for index, layer in enumerate(self.layers) if layer.state in (None, state)]


def goods(half_width, top, bottom, *seats, shift=0):
    """Makes an Item of a function that yields Layers, and plain SVG for whatever lies behind the figures."""

    def make(draw):
        layers, behind = [], ""
        for part in draw():
            if isinstance(part, Layer):
                layers.append(part)
            else:
                behind += part
        return Item(draw.__name__, (half_width, top, bottom), seats, [Layer(behind), *layers], shift)

    return make
