"""Strokes and motifs that the monsters, the scenery and the effects share. As in SVG, y runs down."""

import cmath
import math
import re
from xml.etree import ElementTree

from _cast.pen import GOLD, INK, PAPER, VERMILION, WHITE, arc, blob, fill, line, oval, picture, put, solid, twin

EMBER = "#F08A3C"
FLARE = "#FBDD7A"
ICE = "#D5EEF2"
AZURE = "#58A9C4"
FIRE = (VERMILION, EMBER, FLARE)
WISP = ("#5C86C9", "#8FC6E8", "#EAF8FA")


def mix(color, other, share):
    channels = ((int(color[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def polar(degrees, length=1):
    return cmath.rect(length, math.radians(degrees))


def knots(points, corner=False):
    return " ".join(f"{point.real:.1f},{point.imag:.1f}{'!' if corner else ''}" for point in points)


def polygon(text):
    return blob(" ".join(f"{word}!" for word in text.split()))


def along(spine, step, widths):
    """(point, unit vector to the traveller's right, half width) at even steps along a curve of changing width."""
    points = arc(spine).spaced(step)
    last = len(points) - 1
    for i, point in enumerate(points):
        run = points[min(i + 1, last)] - points[max(i - 1, 0)]
        place = i / last * (len(widths) - 1)
        k = min(int(place), len(widths) - 2)
        yield point, run / abs(run) * 1j, (widths[k] + (widths[k + 1] - widths[k]) * (place - k)) / 2


def tube(spine, *widths, span=(-1, 1), step=26):
    """A stroke along a curve; `span` keeps only a stripe of it, from -1 (its left edge) to 1."""
    ribs = list(along(spine, step, widths))
    left, right = ([point + side * half * edge for point, side, half in ribs] for edge in span)
    return blob(knots(left + right[::-1]))


def star(points, outer, inner):
    return blob(knots((polar(k * 180 / points - 90, inner if k % 2 else outer) for k in range(2 * points)), True))


def glint(size):
    return twin("0,-10! 2.4,-2.4 10,0! 2.4,2.4 0,10!").at(0, 0, size=size / 10)


def leaf(length, width):
    """It grows upwards from the origin."""
    return twin("0,0! 46,-42 30,-76 0,-100!").stretched(width / 92, length / 100)


def spiral(x, y, radius, turn=0):
    return arc(knots(polar(k * 60, radius * (1 - k / 10.5)) for k in range(10))).at(x, y, turn)


def puffs(width, height):
    """A flat-bottomed heap of rounds that stands on the origin."""
    rounds = ((-0.36, 0.2, 0.14, 0.2), (-0.19, 0.38, 0.18, 0.36), (0.04, 0.54, 0.21, 0.46), (0.25, 0.34, 0.17, 0.32), (0.39, 0.18, 0.11, 0.18), (0, 0.17, 0.4, 0.19))
    return [oval(x * width, -y * height, rx * width, ry * height) for x, y, rx, ry in rounds]


def cloud(width, color=WHITE, curl="#A9C8DA"):
    curls = [spiral(width * x, -width * y, width * r, 150) for x, y, r in ((-0.19, 0.16, 0.085), (0.05, 0.24, 0.11), (0.27, 0.13, 0.07))]
    return solid(puffs(width, width * 0.44), color, fill(oval(0, 8, width * 0.5, width * 0.08), curl, 0.5) + line(curls, curl, 5), "trim")


FLAME = blob("0,0 -30,-14 -36,-44 -27,-72! -15,-54 -8,-82 12,-112! 14,-82 25,-62 35,-76! 40,-42 30,-12")


def flame(x, y, size=1, turn=0, colors=FIRE):
    heart = fill(FLAME.at(0, -3, size=0.72), colors[1]) + fill(blob("0,-5 -15,-18 -8,-38 4,-54! 8,-36 16,-18"), colors[2])
    return put(line(FLAME, INK, 7 / size) + fill(FLAME, colors[0]) + heart, x, y, turn, size)


def bolt(x, y, size=1, turn=0):
    return solid(polygon("-4,-50 24,-50 9,-14 28,-14 -14,50 -4,6 -22,6").at(x, y, turn, size), FLARE, edge="trim")


def glow(x, y, radius, color=PAPER, opacity=0.8):
    name = f"glow{color[1:]}{round(opacity * 100)}"
    stops = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity * share:.2f}"/>' for at, share in ((0, 1), (0.5, 0.5), (1, 0)))
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(oval(x, y, radius), f"url(#{name})")


def jewel(x, y, radius, color=GOLD):
    lights = fill(oval(x - radius * 0.15, y - radius * 0.2, radius * 0.8), WHITE, 0.35) + fill(oval(x - radius * 0.35, y - radius * 0.4, radius * 0.26, radius * 0.18, -35), WHITE)
    return solid(oval(x, y, radius), color, lights, "trim")


def _reach(element):
    """The control points of all that an element paints."""
    if element.tag in ("clipPath", "mask") or "clip-path" in element.attrib or "mask" in element.attrib:
        return []
    numbers = [float(word) for word in re.findall(r"-?[\d.]+", element.get("d", ""))]
    points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])] + [point for child in element for point in _reach(child)]
    for change, words in reversed(re.findall(r"(\w+)\((.*?)\)", element.get("transform", ""))):
        first, *rest = map(float, words.split())
        second = rest[0] if rest else first
        if change == "translate":
            points = [point + complex(first, second) for point in points]
        elif change == "rotate":
            points = [point * polar(first) for point in points]
        else:
            points = [complex(point.real * first, point.imag * second) for point in points]
    return points


def fitted(drawing, margin=12):
    """A picture just large enough for the drawing, with its pivot on the drawing's origin."""
    points = _reach(ElementTree.fromstring(f"<g>{drawing}</g>"))
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return picture(drawing, (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin))


def coarse(svg, scale):
    return svg.replace("<svg ", f'<svg data-scale="{scale}" ', 1)
