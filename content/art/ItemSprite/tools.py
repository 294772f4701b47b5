"""The icons of treasures and tools, by the `icon` of their rows, and of the goods that are never placed."""

from _room_pen import BLOSSOM, DARK_WOOD, GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, WOOD
from _room_pen import at, flower, limb, line, oval, paw, shade, shape, tint
from _thing_pen import HOLLOW, LACQUER, LEAF, ORANGE, PALE_WOOD, PLUM, SKY, STEEL, STRAW, WATER, WHITE
from _thing_pen import blush, bone, bow, dots, egg, framed, gleam, grid, leaf, mouth, slab, solid, sparkle, tassel, wall

FLAME = "M0 30C-30 28-26 0-14-12-12-2-6-2-6-4-8-18-2-28 6-34 6-18 24-8 22 10 20 24 12 30 0 30Z"
DROP = "M0-30C30 6 22 28 0 28S-30 6 0-30Z"
BOLT = "M6-32-18 4H-2L-8 32 18-8H2Z"

TREASURES = (
    at(0, 0, solid("M-34-14C-38 34-14 52 0 60 14 52 38 34 34-14Z", WOOD, gleam("M18 4q0 18-8 28")), limb("M0-44V-58", DARK_WOOD, 7), solid("M-42-10C-44-58 44-58 42-10Q0 2-42-10Z", DARK_WOOD, dots(grid(-30, -38, 34, -8, 16, 12), 3, WOOD), depth=6), turn=20),
    limb("M-52 52Q-6 14 52-52M6-2Q-4-24-2-44", WOOD, 14) + leaf(26, -20, 10) + sparkle(-40, -30, 14),
    solid(egg(0, 0, 48), tint(WATER, 0.3), shape("M-40 22Q-20-30 10-6T44-22Q26 34-6 10T-40 22Z", VERMILION, 0), line("M-34 30Q-12-8 10 12", INDIGO, 5), gleam("M12-34q18 6 22 20", 8)),
    solid("M0-54C14-30 58-20 56 18 54 56-54 56-56 18-58-20-14-30 0-54Z", DARK_WOOD, shape("M-60 22Q0 6 60 22V60H-60Z", PALE_WOOD, 3), dots(grid(-34, 28, 40, 44, 18, 10), 2, DARK_WOOD), gleam("M18-22q16 8 22 20")),
    solid(slab(-22, 34, 44, 18, 6), BLOSSOM, depth=3) + solid("M0 46-58-4Q-62-30-40-32-36-54-14-48 0-62 14-48 36-54 40-32 62-30 58-4Z", BLOSSOM, line("M0 44-38-30M0 44-14-46M0 44 14-46M0 44 38-30", WHITE, 3), depth=6),
    at(0, 0, solid("M0 46C-36 20-30-44 0-74 30-44 34-10 18 10L22 22 8 24Z", "#58A9C4", shape("M-30 8Q0-8 30 8V50H-30Z", ORANGE, 0), shape("M-30-40Q0-56 30-40V-80H-30Z", INDIGO, 0), depth=5), line("M0 72V-50", INK, 3), turn=36),
    solid(egg(0, 0, 52), "#A9A860", line(egg(0, 0, 42), MOSS, 3), line("M-7-30H7M-7 30H7M-30-7V7M30-7V7", MOSS, 6), depth=6) + shape(slab(-13, -13, 26, 26, 3), HOLLOW),
    at(0, 0, solid("M-16-14-22 46Q0 64 22 46L16-14Z", PAPER, line("M-8 10v14M8 22v16", WOOD, 3), depth=6), solid("M-46-10C-46-72 46-72 46-10Q0 6-46-10Z", shade(WOOD, 0.2), gleam("M10-42q16 4 22 18")), turn=14),
    solid("M-50 10-30-42 22-52 54-8 36 44-22 52Z", ORANGE, shape("M-26 6-16-24 14-28 30-4 20 26-12 30Z", GOLD, 0), leaf(-14, 14, -50, DARK_WOOD, 34), gleam("M24-38l16 22")),
    solid("M4-54C56-54 62 36-30 56-8 40-2 26-6 12-48 6-46-54 4-54Z", "#7FC0A0", gleam("M24-36q14 12 10 34"), depth=9) + oval(-4, -24, 9, 9, HOLLOW),
)


def _pouch(colour, trim):
    return line("M0-44C-24-74 24-74 0-44", trim, 4) + solid("M-18-44H18L36-26V50Q36 58 28 58H-28Q-36 58-36 50V-26Z", colour, dots(grid(-30, -20, 36, 58, 20, 16), 3, trim), shape(slab(-15, -8, 30, 54, 4), PAPER, 3), paw(0, 18, 0.55, colour), depth=7) + bow(0, -32, trim, 0.6)


def _ward(sign, colour):
    return at(0, 0, solid(slab(-32, -60, 64, 120, 5), PAPER, line(slab(-24, -52, 48, 104, 3), colour, 3), depth=5), at(0, -6, shape(sign, colour, 3), scale=0.9), line("M-10 36H10", colour, 4), turn=10)


def _map(landmark):
    sheet = solid("M-58-42-20-50 20-42 58-50V42L20 50-20 42-58 50Z", STRAW, line("M-20-50V42M20-42V50", WOOD, 2), depth=5)
    return sheet + landmark + dots(((-40, 30), (-26, 24), (-12, 24), (2, 20), (14, 12)), 3, DARK_WOOD) + line("M26-14 46 6M46-14 26 6", VERMILION, 7)


def _sardine(x, y, turn):
    return at(x, y, solid("M-54 0Q-24-26 30-4L54-18 48 0 54 16 30 4Q-24 22-54 0Z", STEEL, shape("M-60-4Q0-8 60-2V-30H-60Z", SKY, 0), depth=3), oval(-36, -2, 3, 3, INK, 0), turn=turn)


TOOLS = {
    50: line("M0-30C-30-72 30-72 0-30", VERMILION, 5) + tassel(0, 40, 0, VERMILION) + solid(egg(0, 4, 40), GOLD, line(egg(0, 4, 31), STRAW, 3), paw(0, 6, 1, VERMILION), depth=6),
    60: _sardine(0, -32, -12) + _sardine(4, 0, 4) + _sardine(-2, 32, 14),
    61: at(0, 0, solid(slab(-48, -48, 96, 96, 4), PAPER, depth=4), turn=-10) + solid("M-36-34H38V16L14 40H-36Z", GOLD, gleam("M-20 10 12-22", 8), depth=4) + shape("M38 16H14V40Z", STRAW, 3) + sparkle(46, -44, 16),
    70: _map(limb("M-42 6V-30M-28 4V-36", LEAF, 6) + leaf(-28, -22, -30, LEAF, 24)),
    72: _map(limb("M-44 6V-22M-18 6V-22M-50-28H-12M-48-16H-14", VERMILION, 5)),
    82: at(0, 0, limb("M0 20V68", LACQUER, 13), solid(egg(0, -18, 46), VERMILION, depth=5), solid(egg(0, -18, 35), tint(WATER, 0.4), gleam("M-20-14 4-38M-12 0 20-32"), depth=4), bow(0, 34, GOLD, 0.55), turn=24),
    83: at(0, 0, solid(slab(-40, -52, 80, 104, 10), STEEL, *(line(f"M-50 {y}L50 {y - 60}", colour, 13) for y, colour in zip(range(6, 70, 13), (BLOSSOM, STRAW, LEAF, WATER, tint(PLUM, 0.4)))), depth=4), turn=12) + sparkle(-46, -42, 15),
    84: line("M30-30C70-70 78 0 44 30", VERMILION, 5) + at(0, 0, solid(slab(-62, -15, 116, 30, 12), LEAF, line("M-36-15V15M34-15V15", MOSS, 6), dots(((-18, -2), (0, -2), (18, -2)), 5, HOLLOW), depth=5), turn=-36) + tassel(44, 28, 0, VERMILION),
    90: at(0, 0, solid(slab(-56, -38, 112, 76, 5), WHITE, depth=5), line("M-54-34 0 8 54-34", INK, 3), leaf(-16, 18, -36, LEAF, 42), turn=-8),
    100: _pouch(INDIGO, WHITE),
    101: _pouch(VERMILION, GOLD) + sparkle(-50, -30, 14) + sparkle(52, 24, 12),
    102: _ward(FLAME, VERMILION),
    103: _ward(DROP, "#58A9C4"),
    104: _ward(BOLT, GOLD),
    110: at(0, 0, solid("M0-60C24-56 26-24 44 10 58 44 28 58 0 58S-58 44-44 10C-26-24-24-56 0-60Z", VERMILION, shape("M-40-40H40V-70H-40Z", LACQUER, 0), flower(0, 30, 15, GOLD, PAPER)), oval(0, -18, 23, 20, PAPER, 3), line("M-14-20q5-5 9 0M5-20q5-5 9 0M-4-9q4 4 8 0", INK, 3), turn=14),
}


def _bolos(colour, *places):
    return "".join(solid(egg(x, y, 13, 11), colour, depth=3) for x, y in places)


HEAP = ((0, -40), (-13, -26), (13, -26), (-26, -12), (0, -12), (26, -12))


def _bowl(colour, food):
    return mouth(-6, 50, 16, colour, lip=7) + food + solid(wall(-6, 50, 16, 32, 60), colour, paw(0, 28, 0.6, PAPER), depth=8)


def _sack(colour, bolo):
    body = solid("M-26-22C-70 10-60 58 0 58S70 10 26-22Z", colour, paw(0, 24, 0.9, PAPER))
    return at(0, -16, _bolos(bolo, *HEAP[:3])) + solid("M-26-18-40-40Q0-26 40-40L26-18Z", colour, depth=4) + body + bow(0, -20, GOLD, 0.6)


def _gold_maker(colour, marking):
    jar = solid(wall(-18, 36, 12, 46, 34, 30), colour, marking)
    return mouth(-18, 40, 13, colour, lip=6) + at(0, -10, _bolos(GOLD, *HEAP)) + jar + blush(-30, 22) + blush(30, 22) + sparkle(50, -44, 14)


GOODS = {
    "no_food": _bowl(WOOD, ""),
    "plain_food": _bowl(VERMILION, at(0, 6, _bolos(shade(WOOD, 0.15), *HEAP))),
    "fine_food": _bowl(LACQUER, at(0, 6, _bolos(BLOSSOM, *HEAP)) + bone(4, -42, -20, 0.85) + leaf(-24, -12, -150) + sparkle(52, -44, 12)),
    "new_wings": "".join(at(x, y, solid(slab(-30, -4, 60, 44, 3), PAPER, line("M-15-4V40M0-4V40M15-4V40M-30 18H30", WOOD, 3), depth=4), solid("M-24-30H24Q30-8 42-2H-42Q-30-8-24-30Z", INDIGO, depth=4), scale=scale) for x, y, scale in ((-42, 16, 0.65), (42, 16, 0.65), (0, 2, 1.05))) + sparkle(-44, -36, 14) + sparkle(46, -42, 11),
    "wishing_jar": _gold_maker(VERMILION, flower(0, 26, 16, GOLD, PAPER)),
    "thrift_pot": _gold_maker(MOSS, paw(0, 26, 0.7, PAPER)),
    "bolo_sack": _sack(INDIGO, PALE_WOOD),
    "zeni_purse": _sack(VERMILION, GOLD) + sparkle(-48, -30, 12),
    "offering": solid(slab(-46, -8, 92, 60, 5), WOOD, line("M-46 10H46M-46 28H46", DARK_WOOD, 3), depth=6)
    + solid(egg(0, -28, 22), GOLD, shape(slab(-6, -34, 12, 12, 1), HOLLOW), depth=3)
    + sparkle(44, -44, 13),
}


def pictures():
    for number, drawing in (dict(enumerate(TREASURES, 1)) | TOOLS).items():
        yield f"ItemSprite/tool_{number:02}", framed(drawing, 148, 160)
    for name, drawing in GOODS.items():
        yield f"GoodsCatalog/{name}", framed(drawing, 148, 240)
