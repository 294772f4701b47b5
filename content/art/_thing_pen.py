"""Strokes and motifs shared by the pictures of goods and items, on top of the house's pen."""

import math
import random
import zlib

from _room_pen import (BLOSSOM, DARK_WOOD, GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, WOOD, at, clipped, line, mix, oval,
                       picture, puff, shade, shape, tint)

WHITE, STONE, IRON, STEEL = "#FFFDF6", "#CBC5B4", "#66626A", "#DCE4E8"
WATER, SKY, PLUM, ORANGE = "#9CCBD6", tint(INDIGO, 0.35), "#8C6293", "#EE9440"
STRAW, PALE_WOOD, LEAF, HOLLOW = mix(GOLD, PAPER, 0.45), tint(WOOD, 0.4), mix(MOSS, "#B5D06A", 0.5), shade(DARK_WOOD, 0.5)
LACQUER = mix(INK, INDIGO, 0.25)


def solid(path, fill, *markings, depth=12):
    """An outlined form with its one shade, lit from the upper right. Markings stay inside it."""
    lit = at(depth, -depth * 0.7, shape(path, fill, 0))
    name = f"c{zlib.crc32(path.encode())}"
    return clipped(name, path, shape(path, shade(fill), 0), lit, *markings) + line(path)


def egg(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def slab(x, y, width, height, r=8):
    """A rectangle with soft corners."""
    w, h = width - 2 * r, height - 2 * r
    return f"M{x + r} {y}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}Z"


def wall(top, rx, ry, bottom, foot, bulge=0):
    """The near side of something round, from its rim down to its foot."""
    upper, lower = top + (bottom - top) * 0.3, top + (bottom - top) * 0.8
    wide, low = rx + bulge, (rx + foot) / 2 + bulge
    return (f"M{-rx} {top}A{rx} {ry} 0 0 0 {rx} {top}C{wide} {upper} {low} {lower} {foot} {bottom}"
            f"A{foot} {ry} 0 0 1 {-foot} {bottom}C{-low} {lower} {-wide} {upper} {-rx} {top}Z")


def hoop(y, rx, ry):
    """The near half of a ring."""
    return f"M{-rx} {y}A{rx} {ry} 0 0 0 {rx} {y}"


def mouth(y, rx, ry, colour, inside=HOLLOW, lip=12):
    return oval(0, y, rx, ry, colour) + oval(0, y, rx - lip, ry - lip * 0.55, inside)


def fluff(x, y, rx, ry, lobes):
    return puff(x, y, rx, ry, lobes, random.Random(lobes))


def grid(left, top, right, bottom, dx, dy):
    """Points in staggered rows, for a cloth's pattern."""
    return [(x + row % 2 * dx // 2, y) for row, y in enumerate(range(top, bottom, dy)) for x in range(left, right, dx)]


def dots(points, size, colour):
    return "".join(oval(x, y, size, size, colour, 0) for x, y in points)


def waves(left, top, right, bottom, size, fill, colour):
    """Overlapping fans of ripples."""
    def fan(x, y):
        return oval(x, y, size, size, fill, 0) + "".join(line(egg(x, y, size * k // 3), colour, 2.5) for k in (1, 2, 3))

    return "".join(fan(x, y) for x, y in grid(left, top, right, bottom, size * 2, size * 2 // 3))


def curls(points, colour, scale=1):
    curl = line("M-16 12C-22-14 12-20 14-2 15 10-2 12-3 2", colour, 4.5)
    return "".join(at(x, y, curl, turn=x * 7 + y * 3, scale=scale) for x, y in points)


def star(x, y, outer, inner, points):
    corners = [(i * math.pi / points, inner if i % 2 else outer) for i in range(points * 2)]
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for a, r in corners) + "Z"


def sparkle(x, y, size, colour=GOLD):
    return at(x, y, shape("M0-10Q1-1 10 0 1 1 0 10-1 1-10 0-1-1 0-10Z", colour, 0), scale=size / 10)


def gleam(path, width=6):
    return line(path, WHITE, width, 0.7)


def leaf(x, y, turn, colour=LEAF, size=40):
    blade = f"M0 0Q{size * 0.4} {-size * 0.45} {size} 0 {size * 0.4} {size * 0.45} 0 0Z"
    return at(x, y, shape(blade, colour, 3), line(f"M4 0H{size * 0.6}", shade(colour, 0.3), 2), turn=turn)


MAPLE = "M0 14-16 20-12 10-30 2-18-3-24-20-8-13 0-32 8-13 24-20 18-3 30 2 12 10 16 20Z"


def maple(x, y, turn, colour, scale=1):
    return at(x, y, shape(MAPLE, colour, 3), line("M0 26V-8", INK, 2.5), turn=turn, scale=scale)


def tangerine(x, y, size=22):
    return solid(egg(x, y, size, size * 0.84), ORANGE, depth=5) + shape(star(x + 2, y - size * 0.5, 7, 3, 5), MOSS, 0)


def bone(x, y, turn, scale=1):
    path = "M-22-7H22C24-24 48-20 41-2 50 18 24 24 22 7H-22C-24 24-50 18-41-2-48-20-24-24-22-7Z"
    return at(x, y, solid(path, WHITE, depth=4), turn=turn, scale=scale)


def tassel(x, y, turn, colour=GOLD):
    return at(x, y, shape("M0 0Q-12 12-9 26H9Q12 12 0 0Z", colour, 3), oval(0, 2, 6, 6, colour, 3), turn=turn)


def rock(x, y, rx, ry, colour=STONE):
    path = f"M{-rx} {ry * 0.4}C{-rx} {-ry * 1.2} {rx * 0.7} {-ry * 1.5} {rx} {ry * 0.2}Q{rx} {ry} 0 {ry}T{-rx} {ry * 0.4}Z"
    return at(x, y, solid(path, colour, depth=8))


def tuft(x, y):
    return at(x, y, shape("M-16 0Q-18-16-26-26-10-22-6-10-4-28 2-38 8-24 7-10 14-22 26-24 17-14 16 0Z", LEAF, 3))


def steam():
    return line("M-8 0C-26-16 6-28-10-48M14-6C0-20 28-32 14-52", WHITE, 8, 0.85)


def teacup(x, y, colour=tint(MOSS, 0.3)):
    return at(x, y, solid(wall(-32, 18, 6, -4, 13, 3), colour, depth=5), mouth(-32, 18, 7, WHITE, LEAF, 3))


def coin(x, y, turn=0, scale=1):
    ribs = line("M-20-16H20M-20-6H20M-20 6H20M-20 16H20", shade(GOLD, 0.25), 2)
    return at(x, y, solid(egg(0, 0, 19, 28), GOLD, ribs, depth=4), turn=turn, scale=scale)


def cushion(colour, *markings, corners=GOLD):
    """A plump floor cushion, 290 wide, whose seat is the origin."""
    top = "M-112-54Q0-74 112-54 142-16 142 32 0 62-142 32-142-16-112-54Z"
    side = shape("M-142 32Q-146 54-124 58 0 80 124 58 146 54 142 32Z", shade(colour, 0.26))
    ties = [tassel(x, y, turn, corners) for x, y, turn in ((-112, -54, 110), (112, -54, -110), (-140, 36, 30), (140, 36, -30))]
    return side + solid(top, colour, *markings) + ("".join(ties) if corners else "")


def blush(x, y):
    return oval(x, y, 9, 6, BLOSSOM, 0)


def streamer(x, y):
    """The folded paper that hangs from a sacred rope."""
    return at(x, y, shape("M-4 0H6L2 12H12L7 26H16L10 42H-2L2 30H-8L-4 16H-12Z", WHITE, 2.5))


def bow(x, y, colour=VERMILION, scale=1):
    loops = shape("M0 0C-16-30-46-24-40-4S-14 10 0 0C16-30 46-24 40-4S14 10 0 0Z", colour)
    return at(x, y, loops, oval(0, -1, 10, 10, shade(colour, 0.12)), scale=scale)


def framed(drawing, extent, size):
    """A square picture of what lies within `extent` around the origin. A drawing that is shrunk keeps a firm outline."""
    zoom = size / extent
    outline = f'stroke="{INK}" stroke-width='
    drawing = drawing.replace(f'{outline}"4"', f'{outline}"{max(4, 2.8 / zoom):.1f}"')
    return picture(-size // 2, -size // 2, size, size, at(0, 0, drawing, scale=zoom))
