"""The pictures of the post box, the whistle, the talisman, the patrol report and the help pages."""

import math
import random

from _room_pen import (
    BLOSSOM,
    DARK_WOOD,
    GOLD,
    INDIGO,
    MOSS,
    PAPER,
    TATAMI,
    VERMILION,
    WOOD,
    at,
    box,
    clipped,
    flower,
    limb,
    line,
    outline_of,
    oval,
    paw,
    petal,
    picture,
    puff,
    shade,
    shadow,
    shape,
    tint,
)

SKY = "#CFE3EA"
RING_RADIUS, RING_WIDTH = 132, 36
FRAME = "M-380-120H380Q410-120 410-90V90Q410 120 380 120H-380Q-410 120-410 90V-90Q-410-120-380-120Z"


def _polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def _post_box():
    return (
        shadow(0, 74, 52, 8),
        limb("M0 30V70", DARK_WOOD, 14),
        shape("M-46-34H46V28Q46 38 36 38H-36Q-46 38-46 28Z", VERMILION),
        shape("M28-32H44V28Q44 36 36 36H28Z", shade(VERMILION), 0),
        shape("M-62-30Q-30-46 0-72Q30-46 62-30Q60-20 50-22Q22-34 0-52Q-22-34-50-22Q-60-20-62-30Z", INDIGO),
        shape("M-44-27Q-20-36 0-52Q20-36 44-27Z", VERMILION, 0),
        box(-30, -14, 60, 12, DARK_WOOD, 3, 6),
        at(2, -14, box(-20, -16, 40, 24, PAPER, 3, 3), line("M-18-14L0 0 18-14", width=3), turn=-10),
        paw(0, 18, 0.42, PAPER),
    )


def _letterhead():
    """A postcard. The season's name goes inside the postmark."""
    waves = "".join(line(f"M170 {y}q14-10 28 0t28 0", VERMILION, 3, 0.5) for y in (-18, 2, 22))
    return (
        box(-420, -84, 840, 168, tint(PAPER, 0.6), 4, 22),
        at(-322, 0, *_post_box(), scale=0.95),
        line("M-220 2H140", WOOD, 3, 0.6),
        waves,
        f'<g fill="none" stroke="{VERMILION}" opacity="0.8"><circle cx="318" r="68" stroke-width="4"/>'
        '<circle cx="318" r="59" stroke-width="2" stroke-dasharray="3 7"/></g>',
        petal(244, -52, 30),
        petal(392, 58, -50, 0.8),
    )


def _whistle_dial():
    arcs = []
    for start in (2.4, 122.4, 242.4):
        (x1, y1), (x2, y2) = _polar(RING_RADIUS, start), _polar(RING_RADIUS, start + 115.2)
        path = f"M{x1:.1f} {y1:.1f}A{RING_RADIUS} {RING_RADIUS} 0 0 1 {x2:.1f} {y2:.1f}"
        arcs.append(line(path, tint(WOOD, 0.45), RING_WIDTH))
    return (
        oval(0, 0, 162, 162, tint(PAPER, 0.6)),
        f'<g stroke-linecap="butt">{"".join(arcs)}</g>',
        oval(0, 0, 103, 103, tint(GOLD, 0.65)),
    )


def _talisman_glow():
    rays = [[(0, 0), _polar(520, 30 * i - 7), _polar(520, 30 * i + 7)] for i in range(12)]
    fade = (
        '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="510">'
        f'<stop offset="0.3" stop-color="{GOLD}" stop-opacity="0.7"/>'
        f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>'
    )
    return fade, *(shape(outline_of(ray), "url(#fade)", 0) for ray in rays)


def _framed(*view):
    """A strip of scenery for characters to stand before."""
    return picture(-414, -124, 828, 248, clipped("frame", FRAME, *view), line(FRAME))


def _patrol_lane():
    dice = random.Random(4)
    trees = [
        limb(f"M{x} 30V-20", DARK_WOOD, 10) + shape(puff(x, -46, 58, 42, 8, dice), colour)
        for x, colour in ((-320, tint(BLOSSOM, 0.1)), (-206, tint(MOSS, 0.2)), (336, tint(MOSS, 0.2)))
    ]
    gate = limb("M-28 0V-66M28 0V-66M-36-48H36", VERMILION, 7) + limb("M-48-74Q0-62 48-74", VERMILION, 9)
    return _framed(
        shape(FRAME, SKY, 0),
        shape("M-410 10Q-280-70-120-10T180-30 410 0V120H-410Z", tint(MOSS, 0.55), 0),
        shape("M-410 30Q-200 6 0 26T410 22V120H-410Z", tint(MOSS, 0.3)),
        shape("M-420 78Q-200 44 20 62T420 52V100Q200 122 0 108T-420 126Z", tint(WOOD, 0.45)),
        *trees,
        at(212, 34, gate),
        *(at(-360 + 56 * i, 94 - 4 * i + i % 2 * 10, paw(0, 0, 0.36, DARK_WOOD), turn=84) for i in range(5)),
        flower(280, 48, 7, PAPER),
        flower(-262, 46, 7, PAPER),
    )


def _parlour():
    dice = random.Random(2)
    lattice = "".join(f"M{x}-120V24" for x in range(-410, 411, 68) if abs(x) > 110) + "".join(
        f"M-410 {y}H-138M138 {y}H410" for y in (-72, -24)
    )
    return _framed(
        shape(FRAME, SKY, 0),
        shape(puff(-70, 10, 110, 56, 9, dice), tint(MOSS, 0.35)),
        shape(puff(100, -70, 96, 56, 9, dice), tint(BLOSSOM, 0.1)),
        *(box(x, -130, 282, 160, tint(PAPER, 0.6)) for x in (-420, 138)),
        line(lattice, WOOD, 5),
        box(-420, 22, 840, 18, WOOD),
        box(-420, 40, 840, 90, TATAMI),
        line("M-150 44L-200 120M150 44L200 120", shade(MOSS, 0.3), 10),
    )


def _theatre():
    curtain = (
        shape("M-420-130H-270Q-280-30-372 30Q-344 70-350 130H-420Z", VERMILION)
        + line("M-320-110Q-330-40-386 20M-368-110Q-372-40-398 14", shade(VERMILION, 0.3))
        + limb("M-414 22Q-392 40-368 30", GOLD, 8)
    )
    return _framed(
        shape(FRAME, tint(INDIGO, 0.2), 0),
        oval(10, -62, 38, 38, tint(GOLD, 0.45), 0),
        shape("M-410 30Q-260-50-110 10T170-6 410 20V120H-410Z", INDIGO, 0),
        box(-420, 56, 840, 80, WOOD),
        line("M-410 88H410", shade(WOOD), 3),
        curtain,
        at(0, 0, curtain, flip=True),
    )


def pictures():
    yield "World/letterhead", picture(-424, -88, 848, 176, *_letterhead())
    yield "World/whistle_dial", picture(-168, -168, 336, 336, *_whistle_dial())
    ring = f'<circle r="{RING_RADIUS}" fill="none" stroke="#FFFFFF" stroke-width="{RING_WIDTH}"/>'
    yield "World/whistle_ring", picture(-168, -168, 336, 336, ring)
    yield "World/talisman_glow", picture(-520, -520, 1040, 1040, *_talisman_glow())
    yield "World/patrol_lane", _patrol_lane()
    yield "World/parlour", _parlour()
    yield "World/theatre", _theatre()
