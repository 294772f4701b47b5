"""Curves, and the way the cast is inked: one outline, flat fills, one shade. As in SVG, y runs down."""

import math
import zlib
from functools import cached_property

INK = "#483527"
PAPER = "#FBF3E0"
WHITE = "#FFFBF2"
VERMILION = "#D9553F"
INDIGO = "#35527A"
MOSS = "#6E9457"
BLOSSOM = "#F2B8B5"
GOLD = "#E8B93F"
LIGHT_WOOD = "#D9A866"
DARK_WOOD = "#7A4E2D"
TONGUE = "#EE8A84"
WATER = "#A9D3DE"

QUARTER = [-1j + 0.5523, 1 - 0.5523j, 1]  # the curve from the top of a unit circle to its right


class Shape:
    """A chain of cubic curves: a start point, then three complex points for each curve."""

    def __init__(self, points, closed=True):
        self.points = points
        self.closed = closed

    def mapped(self, change):
        return Shape([change(point) for point in self.points], self.closed)

    def at(self, x, y, turn=0, size=1):
        factor = size * complex(math.cos(math.radians(turn)), math.sin(math.radians(turn)))
        return self.mapped(lambda point: point * factor + complex(x, y))

    def stretched(self, x, y):
        return self.mapped(lambda point: complex(point.real * x, point.imag * y))

    def pair(self):
        return [self, self.stretched(-1, 1)]

    @cached_property
    def path(self):
        first, *rest = (f"{point.real:.1f} {point.imag:.1f}" for point in self.points)
        return f"M{first}C{' '.join(rest)}{'Z' if self.closed else ''}"

    def spaced(self, step):
        """An even number of steps of about this length along the curve, as points."""
        fine = []
        for i in range(0, len(self.points) - 1, 3):
            a, b, c, d = self.points[i : i + 4]
            for t in (k / 24 for k in range(24)):
                fine.append((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t**3 * d)
        fine.append(self.points[-1])
        walked = [0]
        for a, b in zip(fine, fine[1:]):
            walked.append(walked[-1] + abs(b - a))
        count = max(4, 2 * round(walked[-1] / step / 2))
        goals = (walked[-1] * k / count - 1e-6 for k in range(count + 1))
        return [next(point for point, far in zip(fine, walked) if far >= goal) for goal in goals]

    def furred(self, fur):
        """The same outline with a coat's edge: "tufts", "wool", "cords", or None for a short coat."""
        if fur is None:
            return self
        step, bump = {"tufts": (27, _tuft), "wool": (36, _puff), "cords": (21, _cord)}[fur]
        marks = self.spaced(step)
        clockwise = _is_clockwise(marks)
        points = [marks[0]]
        for a, b in zip(marks, marks[1:]):
            points += bump(a, b, (b - a) * (-1j if clockwise else 1j))
        return Shape(points, self.closed)


def _is_clockwise(points):
    return sum((a.conjugate() * b).imag for a, b in zip(points, points[1:] + points[:1])) > 0


def _puff(a, b, out):
    return [a + (b - a) * 0.15 + out * 0.3, b - (b - a) * 0.15 + out * 0.3, b]


def _cord(a, b, out):
    hang = out * 0.3 + (16j if out.imag > 0 else 0)
    return [a + hang, b + hang, b]


def _tuft(a, b, out):
    """Tufts hang downwards, and lie flat along the top of a shape."""
    if out.imag < -0.72 * abs(out):
        return [a + (b - a) / 3 + out * 0.07, b - (b - a) / 3 + out * 0.07, b]
    high, low = (a, b) if a.imag < b.imag else (b, a)
    run = low - high
    tip = high + run * 1.02 + out * 0.26
    lock = [high, high + run * 0.3 + out * 0.17, high + run * 0.7 + out * 0.22, tip]
    lock += [tip - out * 0.1, low + out * 0.08, low]
    return (lock if high == a else lock[::-1])[1:]


def _knots(text):
    return [(complex(*map(float, word.rstrip("!").split(","))), word.endswith("!")) for word in text.split()]


def _through(knots, closed):
    count = len(knots)

    def heading(i):
        point, corner = knots[i % count]
        if corner or (not closed and i in (0, count - 1)):
            return None
        before, after = point - knots[(i - 1) % count][0], knots[(i + 1) % count][0] - point
        both = before / abs(before) ** 0.5 + after / abs(after) ** 0.5
        return both / abs(both)

    points = [knots[0][0]]
    for i in range(count if closed else count - 1):
        a, b = knots[i][0], knots[(i + 1) % count][0]
        reach = abs(b - a) * 0.36
        leave, arrive = heading(i), heading(i + 1)
        near_a = a + leave * reach if leave else None
        near_b = b - arrive * reach if arrive else None
        points.append(near_a if leave else a + ((near_b if arrive else b) - a) / 2)
        points += [near_b if arrive else b + ((near_a if leave else a) - b) / 2, b]
    return Shape(points, closed)


def blob(text):
    """A smooth closed shape through points written "x,y x,y ..."; "x,y!" is a corner."""
    return _through(_knots(text), True)


def arc(text):
    """An open curve. Filled, it is a limb whose root melts into whatever lies under it."""
    return _through(_knots(text), False)


def twin(text):
    """A symmetric shape from its right half, which starts and ends on the axis."""
    half = _knots(text)
    return _through(half + [(-point.conjugate(), corner) for point, corner in half[-2:0:-1]], True)


def oval(x, y, rx, ry=None, turn=0):
    circle = Shape([-1j] + [point * 1j**k for k in range(4) for point in QUARTER])
    return circle.stretched(rx, ry or rx).at(x, y, turn)


def rounded(x, y, radius):
    """A rectangle with round corners, by its half sizes."""
    points = []
    for turn, centre in enumerate((complex(x - radius, radius - y), complex(x - radius, y - radius), complex(radius - x, y - radius), complex(radius - x, radius - y))):
        corner = [centre + point * 1j**turn * radius for point in [-1j, *QUARTER]]
        points += ([points[-1], corner[0]] if points else []) + corner
    return Shape(points)


def _flat(shapes):
    return [shapes] if isinstance(shapes, Shape) else [shape for item in shapes for shape in _flat(item)]


def _paths(shapes):
    return "".join(f'<path d="{shape.path}"/>' for shape in _flat(shapes))


def _named(content):
    return f"i{zlib.crc32(content.encode()):x}"


def fill(shapes, color, opacity=1):
    return f'<g fill="{color}" fill-opacity="{opacity}">{_paths(shapes)}</g>' if color else ""


def line(shapes, color=INK, width=None):
    weight = f'stroke-width="{width}"' if width else 'class="line"'
    return f'<g fill="none" stroke="{color}" {weight}>{_paths(shapes)}</g>'


def inside(shapes, drawing):
    paths = _paths(shapes)
    return f'<clipPath id="{_named(paths)}">{paths}</clipPath><g clip-path="url(#{_named(paths)})">{drawing}</g>'


def solid(shapes, color, marks="", edge="edge"):
    """Shapes merged under one outline, with markings that stay inside them."""
    outline = f'<g fill="none" stroke="{INK}" class="{edge}">{_paths(shapes)}</g>'
    return outline + fill(shapes, color) + (inside(shapes, marks) if marks else "")


def limb(shape, color, marks=""):
    """Like `solid`, but the outline of an open curve thins away towards both ends, as a brush stroke does."""
    if shape.closed:
        return solid(shape, color, marks)
    spine = shape.spaced(4)
    last, side = len(spine) - 1, 1j if _is_clockwise(spine) else -1j
    inner, outer = [], []
    for i, point in enumerate(spine):
        run = spine[min(i + 1, last)] - spine[max(i - 1, 0)]
        inward = run / abs(run) * side
        inner.append(point + inward * 0.5)
        outer.append(point - inward * 4.8 * min(1, (min(i, last - i) + 0.3) / 4) ** 0.7)
    stroke = " ".join(f"{point.real:.1f},{point.imag:.1f}" for point in outer + inner[::-1])
    return fill(shape, color) + (inside(shape, marks) if marks else "") + f'<polygon points="{stroke}" fill="{INK}"/>'


def shade(shapes, depth=10, cast=()):
    """The one shade tone: the side away from the upper left, and the shadows `cast` on the shapes."""
    lit = [shape.at(-0.7 * depth, -depth) for shape in _flat(shapes)]
    mask = '<path d="M-900-900H900V900H-900Z" fill="#fff"/>' + fill(lit, "#000") + fill(cast, "#fff")
    tone = f'<g mask="url(#{_named(mask)})" opacity=".16">{fill(shapes, "#7A3E2D")}</g>'
    return f'<mask id="{_named(mask)}">{mask}</mask>{tone}'


def thing(shapes, color, marks="", depth=5):
    """A prop or a piece of clothing: a finer outline, and shaded by itself."""
    return solid(shapes, color, marks, "trim") + shade(shapes, depth)


def shadow(x, rx):
    return fill(oval(x, 0, rx, 9 + rx * 0.08), INK, 0.18)


def put(drawing, x=0, y=0, turn=0, size=1):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({size:g})">{drawing}</g>'


def mirrored(drawing):
    return f'<g transform="scale(-1 1)">{drawing}</g>'


def both(drawing):
    return drawing + mirrored(drawing)


def cut_out(drawing):
    """A paper puppet's margin: blurring the silhouette and keeping all that is left of it rounds the corners."""
    return (
        '<filter id="margin" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur in="SourceAlpha" stdDeviation="4.5"/>'
        '<feColorMatrix values="0 0 0 0 1 0 0 0 0 .97 0 0 0 0 .89 0 0 0 30 -1"/>'
        f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter><g filter="url(#margin)">{drawing}</g>'
    )


def picture(drawing, box, zoom=1, ink=5.2):
    """An SVG of `box` (left, top, right, bottom), enlarged by `zoom`, with its pivot on the drawing's origin.

    `ink` is the outline's width in the finished picture."""
    left, top, right, bottom = (round(side * zoom) for side in box)
    width, height, pen = right - left, bottom - top, ink / zoom
    style = f".edge{{stroke-width:{pen * 2:.2f}}}.trim{{stroke-width:{pen * 1.5:.2f}}}"
    style += f".line{{stroke-width:{pen * 0.72:.2f}}}"
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        f'data-pivot="{-left} {-top}" stroke-linecap="round" stroke-linejoin="round"><style>{style}</style>'
        f"{put(drawing, -left, -top, size=zoom)}</svg>"
    )
