"""Colours and strokes shared by the pictures of the house. Coordinates are the room's, with y pointing down."""

import math

PAPER, TATAMI, WOOD, DARK_WOOD, INK = "#FBF3E0", "#C9CC8F", "#D9A866", "#7A4E2D", "#483527"
VERMILION, INDIGO, MOSS, BLOSSOM, GOLD = "#D9553F", "#35527A", "#6E9457", "#F2B8B5", "#E8B93F"


def mix(colour, other, amount):
    """The colour moved towards another by an amount from 0 to 1."""
    pairs = [(int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def tint(colour, amount):
    return mix(colour, "#FFFBF0", amount)


def shade(colour, amount=0.16):
    return mix(colour, INK, amount)


def _paint(fill, ink, opacity):
    outline = f' stroke="{INK}" stroke-width="{ink}"' if ink else ""
    return f'fill="{fill}"{outline}' + (f' opacity="{opacity}"' if opacity < 1 else "")


def shape(path, fill, ink=4, opacity=1):
    return f'<path d="{path}" {_paint(fill, ink, opacity)}/>'


def line(path, colour=INK, width=4, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def limb(path, colour, width):
    """A thick outlined stroke: a branch, a rail, a handle."""
    return line(path, INK, width + 8) + line(path, colour, width)


def box(x, y, width, height, fill, ink=4, radius=0, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" {_paint(fill, ink, opacity)}/>'


def oval(x, y, rx, ry, fill, ink=4, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_paint(fill, ink, opacity)}/>'


def shadow(x, y, rx, ry):
    return oval(x, y, rx, ry, INK, 0, 0.15)


def outline_of(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def at(x, y, *parts, scale=1, turn=0, flip=False):
    mirrored = -scale if flip else scale
    placing = f"translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({mirrored:.2f} {scale:.2f})"
    return f'<g transform="{placing}">{"".join(parts)}</g>'


def clipped(name, path, *parts):
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def puff(x, y, rx, ry, lobes, dice):
    """The scalloped outline of foliage or a cloud."""
    angles = [(i + dice.uniform(-0.22, 0.22)) * math.tau / lobes for i in range(lobes)]
    points = [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]
    path = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for start, end in zip(points[-1:] + points, points):
        radius = math.dist(start, end) * 0.6
        path += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return path + "Z"


def flower(x, y, size, colour, heart=GOLD):
    angles = [i * math.tau / 5 for i in range(5)]
    petals = [oval(x + size * math.sin(a), y - size * math.cos(a), size * 0.68, size * 0.68, colour, 0) for a in angles]
    return "".join(petals) + oval(x, y, size * 0.45, size * 0.45, heart, 0)


def petal(x, y, turn, scale=1):
    path = "M0 12C-13 2-10-10-4-12L0-7 4-12C10-10 13 2 0 12Z"
    return at(x, y, shape(path, tint(BLOSSOM, 0.15), 0), turn=turn, scale=scale)


def fallen_leaf(x, y, turn, colour, scale=1):
    blade = shape("M0-13C9-7 9 6 0 13-9 6-9-7 0-13Z", colour, 0)
    return at(x, y, blade, line("M0-10V10", shade(colour, 0.3), 2), turn=turn, scale=scale)


def strewn(x, y, turn, scale, season, index):
    """What the wind brings in: cherry petals in spring, nothing in summer, a leaf for every two petals in autumn."""
    if season == "spring":
        return petal(x, y, turn, scale)
    if season == "autumn" and index % 2 == 0:
        return fallen_leaf(x, y, turn, (VERMILION, GOLD)[index // 2 % 2], scale * 0.9)
    return ""


def paw(x, y, scale, colour):
    pad = shape("M0-4C14-4 26 14 22 22S8 25 0 25-18 30-22 22-14-4 0-4Z", colour, 0)
    toes = [oval(tx, ty, 8, 11, colour, 0) for tx, ty in ((-27, -6), (-10, -21), (10, -21), (27, -6))]
    return at(x, y, pad, *toes, scale=scale)


def picture(left, top, width, height, *parts, anchored=True):
    """The SVG of one region of a drawing. An anchored picture has its pivot at the drawing's origin."""
    pivot = f' data-pivot="{-left} {-top}"' if anchored else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
        f'{pivot} stroke-linecap="round" stroke-linejoin="round">{at(-left, -top, *parts)}</svg>'
    )
