"""The icons of weapons and armour, by the `icon` of their rows. Each is drawn within 66 of the origin."""

from _room_pen import BLOSSOM, DARK_WOOD, GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, WOOD
from _room_pen import at, flower, limb, line, oval, paw, shade, shape, tint
from _thing_pen import IRON, LACQUER, LEAF, ORANGE, PALE_WOOD, PLUM, SKY, STEEL, STRAW, WATER, WHITE
from _thing_pen import bow, curls, dots, egg, framed, gleam, grid, maple, slab, solid, sparkle, star, tassel, waves


def _slanted(*parts):
    return at(0, 0, *parts, turn=40)


def _sword(blade, grip, guard, *markings):
    edge = solid("M-11 30C-13-20-10-56 10-82 15-50 13-10 11 30Z", blade, *markings, depth=6)
    hilt = solid(slab(-9, 32, 18, 46, 7), grip, line("M-9 44 9 52M-9 56 9 64", PAPER, 3), depth=4)
    return _slanted(edge, hilt, oval(0, 32, 22, 8, guard))


def _mallet(head, handle, *markings):
    return _slanted(limb("M0-20V72", handle, 12), solid("M-44-58Q0-70 44-58 52-32 44-6 0 6-44-6-52-32-44-58Z", head, *markings, depth=8))


def _rod(head):
    return at(0, 0, limb("M0 0V66", VERMILION, 10), head, turn=20)


def _bell(x, y):
    return solid(egg(x, y, 13), GOLD, line(f"M{x} {y + 4}v9", INK, 3), depth=4)


def _folding_fan(colour, *markings):
    ribs = line("M0 44-38-36M0 44-13-46M0 44 13-46M0 44 38-36", shade(colour, 0.3), 2)
    return solid("M0 50-26 14Q0-2 26 14Z", PALE_WOOD, depth=3) + solid("M-64-20Q0-76 64-20L26 22Q0 4-26 22Z", colour, *markings, ribs, depth=4) + oval(0, 44, 5, 5, GOLD, 3)


WEAPONS = (
    _sword(WOOD, DARK_WOOD, PALE_WOOD, line("M-2 20Q-4-20 2-50", DARK_WOOD, 2, 0.5)),
    _slanted(solid("M-8 72Q0 80 8 72L20-52Q20-76 0-76-20-76-20-52Z", PALE_WOOD, dots(((-6, 30), (4, 48), (5, 10), (-8, -8)), 3, DARK_WOOD), depth=7), line("M0 70Q26 74 16 54", VERMILION, 4)),
    solid("M-54 14C-58-30-24-46 4-44S60-24 54 16 26 50 0 48-52 44-54 14Z", VERMILION, shape("M0-50Q-14 0 0 52H60V-50Z", INDIGO, 3), flower(-28, 4, 13, PAPER), dots(((22, -16), (36, 10), (16, 26)), 5, PAPER)),
    at(0, 0, limb("M0 10V64", PALE_WOOD, 10), solid("M0 30C-58 30-60-62 0-62S58 30 0 30Z", ORANGE, line("M0 30-34-40M0 30V-60M0 30 34-40", PAPER, 2), paw(0, -16, 0.9, PAPER), depth=7), turn=20),
    _sword(LEAF, INDIGO, WOOD, line("M-12 4H12M-12-24H13M-9-50H13", MOSS, 4)),
    _mallet(PALE_WOOD, WOOD, line("M-30-62V0M30-62V0", DARK_WOOD, 3)),
    line(egg(0, 0, 30), INK, 22) + line(egg(0, 0, 30), VERMILION, 14) + line("M-30 0h-6M30 0h6M0-30v-6M0 30v6", PAPER, 6) + "".join(at(0, 0, shape(star(44, -34, 20, 8, 6), GOLD, 3), line("M6-52Q22-56 30-48", ORANGE, 5), turn=turn) for turn in (0, 120, 240)),
    _rod(line("M-36-20Q-54-20-56 4M36-20Q52-18 54 2", INK, 3) + oval(-56, 8, 8, 8, GOLD, 3) + oval(54, 6, 8, 8, GOLD, 3) + oval(0, -22, 40, 40, VERMILION) + solid(egg(0, -22, 31), PAPER, shape("M4-46-14-18H-2L-6 2 14-28H2Z", GOLD, 3), depth=4)),
    _sword(STEEL, INDIGO, WATER, line("M3 26Q9 10 3-4T4-36 7-62", WATER, 5)) + shape("M42-4Q58 18 42 24 26 18 42-4Z", WATER, 3),
    _slanted(solid("M-7 66-10 22-24-54Q-22-78 0-78 22-78 24-54L10 22 7 66Z", IRON, dots(grid(-12, -60, 16, 20, 18, 20), 4, STEEL), depth=7), line(egg(0, 72, 9), GOLD, 5)),
    maple(0, 4, 18, VERMILION, 2) + oval(0, 4, 9, 9, GOLD, 3),
    _folding_fan(SKY, waves(-64, -24, 70, 30, 16, WATER, WHITE)),
    shape("M-14-58A34 34 0 1 0-20 2 28 28 0 0 1-14-58Z", GOLD, 3) + _sword(WHITE, PLUM, GOLD, line("M4 26Q6-30 8-64", STRAW, 6)) + sparkle(44, 30, 14),
    _mallet(GOLD, VERMILION, shape("M-52-70H-32V6H-52ZM52-70H32V6H52Z", VERMILION, 3), flower(0, -32, 17, VERMILION)) + tassel(-46, 38, 10) + sparkle(48, 40, 14),
    "".join(solid(star(x, y, size, size * 0.72, 9), colour, gleam(f"M{x + 4} {y - 12}q8 2 9 10", 4), depth=5) for x, y, size, colour in ((4, -28, 34, BLOSSOM), (-32, 24, 30, WATER), (32, 28, 30, STRAW))) + sparkle(-44, -38, 13),
    _rod(line("M0 54Q-30 50-44 66", MOSS, 7) + line("M0 58Q26 48 42 58", INDIGO, 7) + "".join(_bell(x, y) for x, y in ((0, -54), (-14, -30), (14, -30), (-28, -5), (0, -5), (28, -5))) + oval(0, 16, 24, 7, GOLD)),
)


def _coat(colour, collar, *markings):
    body = solid("M-20-50H20L62-32 64 8 38 10 40 54H-40L-38 10-64 8-62-32Z", colour, *markings, depth=9)
    return body + line("M-38 10V-20M38 10V-20", INK, 3) + limb("M-18-48 0-4V52M18-48 0-4", collar, 9)


def _plates(colour, lacing, *markings):
    skirt = "".join(solid(slab(x, 22, 34, 38, 6), colour, line(f"M{x} 34h34M{x} 47h34", lacing, 3), depth=4) for x in (-53, -17, 19))
    chest = solid("M-40-54H-20Q0-34 20-54H40Q38-24 50-16L44 24H-44L-50-16Q-38-24-40-54Z", colour, *markings, depth=9)
    return skirt + chest + limb("M-44 22H44", lacing, 7)


ARMOR = (
    bow(0, -34, MOSS, 1.1) + solid("M-62-30Q0-8 62-30 44 26 0 58-44 26-62-30Z", MOSS, curls(((-30, -2), (6, 4), (36, -8), (-4, 32)), PAPER, 0.7)),
    solid("M-52-30Q0-10 52-30 62 6 52 40 0 62-52 40-62 6-52-30Z", STRAW, line("M-58-6Q0 16 58-6M-58 22Q0 44 58 22", VERMILION, 8)) + oval(0, -32, 52, 15, shade(STRAW, 0.3)),
    line(egg(0, 10, 50, 26), INK, 26) + line(egg(0, 10, 50, 26), WHITE, 18) + line("M-44 20l8 12M-22 28l7 14M2 29l6 15M26 25l6 14M44 14l9 9", INDIGO, 5) + solid("M30-12 28-54 44-48 38-14 62-36 66-20Z", WHITE, depth=3),
    "".join(solid(f"M{-w + 18} {y}H{w - 18}L{w} {y + 44}l-14-8-8 12-12-10-10 12L0 {y + 40}L{-w + 44} {y + 50}l-10-12-12 10-8-12-14 8Z", STRAW, line(f"M-20 {y}l-8 34M0 {y}v32M20 {y}l8 34", WOOD, 3), depth=6) for w, y in ((64, 8), (56, -20), (48, -46))) + bow(0, -46, DARK_WOOD, 0.6),
    _coat(ORANGE, LACQUER, line("M-64-16H64M-64 12H64M-64 36H64M-50-50V56M-22-50V56M22-50V56M50-50V56", PAPER, 3, 0.7)),
    solid("M-40-26-46-62-16-44H16L46-62 40-26C66 6 50 56 0 56S-66 6-40-26Z", INDIGO, shape(slab(-34, -8, 68, 26, 12), PAPER, 3), dots(((-15, 5), (15, 5)), 5, INK), shape(slab(-20, -34, 40, 16, 4), STEEL, 3)),
    _coat(INDIGO, VERMILION, line("M-40 40l10-12 10 12 10-12 10 12 10-12 10 12 10-12 10 12", WHITE, 5), line("M-64-20-20-38M64-20 20-38", VERMILION, 8)),
    bow(0, -46, WHITE, 0.8) + solid("M-26-40Q0-8 26-40C72-30 70 56 0 56S-72-30-26-40Z", VERMILION, line("M-40-22C-60 10-40 46 0 46S60 10 40-22", PAPER, 3), depth=9) + _bell(0, 12),
    _plates(LACQUER, VERMILION, line("M-48-8H48M-48 8H48", VERMILION, 3), oval(0, -22, 10, 10, GOLD, 3)),
    _plates("#58A9C4", GOLD, waves(-52, -44, 60, 34, 12, "#58A9C4", WHITE)) + oval(0, -12, 11, 11, WATER, 3) + sparkle(52, -46, 13),
    _coat(VERMILION, GOLD, *(shape(f"M{x} 58Q{x - 18} 34 {x} 14 {x + 18} 34 {x} 58Z", GOLD, 2) for x in (-22, 22)), dots(((-52, -8), (52, -8)), 8, ORANGE)) + sparkle(52, 40, 13, tint(GOLD, 0.2)),
    solid("M-42 10-64 50Q0 36 64 50L42 10Z", VERMILION, line("M-52 26Q0 14 52 26M-58 38Q0 26 58 38", GOLD, 3), depth=5) + solid("M-44 18C-48-46 48-46 44 18Q0 6-44 18Z", LACQUER) + solid("M0 4C-44-2-56-34-44-62-34-30-16-20 0-18 16-20 34-30 44-62 56-34 44-2 0 4Z", GOLD, depth=4) + oval(0, -8, 10, 10, VERMILION, 3),
)


def pictures():
    for kind, drawings in (("weapon", WEAPONS), ("armor", ARMOR)):
        for number, drawing in enumerate(drawings, 1):
            yield f"ItemSprite/{kind}_{number:02}", framed(drawing, 148, 160)
