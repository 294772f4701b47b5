"""The garden seen past the veranda, from the far hills to the lawn, in each season that the story passes through.

Every season throws the same dice, so that the garden keeps its shape and only its colours and blooms change."""

import random

from _room_pen import (BLOSSOM, DARK_WOOD, GOLD, INDIGO, MOSS, PAPER, TATAMI, VERMILION, WOOD, at, box, clipped,
                       fallen_leaf, flower, limb, line, mix, oval, petal, puff, shade, shadow, shape, tint)

LEFT, WIDTH = -400, 2600
FENCE_FOOT = -610
LAWN = mix(tint(MOSS, 0.3), GOLD, 0.14)
STONE = "#BDB7A6"
WATER = "#9CC6CF"
SEASONS = ("spring", "summer", "autumn")
# The cherry's crown, its light side, and what lies on the lawn below it.
CROWNS = {
    "spring": (BLOSSOM, tint(BLOSSOM, 0.42)),
    "summer": (MOSS, tint(MOSS, 0.3)),
    "autumn": (mix(VERMILION, GOLD, 0.3), mix(GOLD, VERMILION, 0.2)),
}



def sky(dice):
    yield box(LEFT, -1000, WIDTH, 420, "#C4E0E4", 0)
    yield box(LEFT, -830, WIDTH, 260, "#DCEBE2", 0)
    for x, y, size in ((-210, -880, 84), (130, -850, 56), (1330, -880, 100), (1700, -850, 60)):
        yield shape(puff(x, y, size, size * 0.2, 8, dice), tint(PAPER, 0.7), 0)
    peak = "M-330-700Q-150-770-78-868Q-45-878-12-868Q60-770 260-700Z"
    yield shape(peak, tint(INDIGO, 0.56), 0)
    yield clipped("peak", peak, shape("M-140-890H50V-826L12-810-14-832-42-806-70-832-104-812-140-826Z", PAPER, 0))
    yield shape(f"M{LEFT}-600V-760q170-50 340 0t380-16 420 0 480-20 500 0 480 0V-600Z", tint(MOSS, 0.48), 0)


def fence():
    cane = mix(WOOD, TATAMI, 0.55)
    for index, x in enumerate(range(LEFT, LEFT + WIDTH, 26)):
        top = -728 - (index * 7) % 3 * 5
        yield box(x, top, 26, FENCE_FOOT - top + 10, tint(cane, index % 3 * 0.11), 2.5, 10)
    for y in (-696, -648):
        yield box(LEFT, y, WIDTH, 13, shade(cane, 0.2), 3)
        for x in range(LEFT + 52, LEFT + WIDTH, 156):
            yield line(f"M{x - 7} {y - 3}l14 19m0-19l-14 19", DARK_WOOD)


def lawn(dice, season):
    grass = mix(LAWN, GOLD, 0.22) if season == "autumn" else LAWN
    yield shape(f"M{LEFT}-150V{FENCE_FOOT}" + "q130-14 260 0t260 0" * 5 + "V-150Z", grass)
    for x, y, rx in ((-230, -500, 190), (120, -270, 220), (760, -260, 260), (1300, -300, 200), (1750, -250, 180)):
        yield shape(puff(x, y, rx, rx * 0.17, 12, dice), tint(grass, 0.16), 0)
    blade = mix(MOSS, GOLD, 0.3) if season == "autumn" else MOSS
    for _ in range(84):
        x, y = dice.randrange(LEFT, LEFT + WIDTH), dice.randrange(-570, -200)
        yield line(f"M{x} {y}q-3-9-9-13m14 13q0-11 2-18m4 18q3-8 9-11", blade, 3.5)
    for _ in range(26):
        x, y = dice.randrange(LEFT, LEFT + WIDTH), dice.randrange(-540, -210)
        if season != "autumn":
            yield flower(x, y, 5, PAPER)


def stone(x, y, scale, flip=False):
    top = "M-62 0C-66-20-28-30 8-28S68-16 62 2 22 22-12 20-60 14-62 0Z"
    return at(x, y, at(0, 9, shape(top, shade(STONE, 0.22))), shape(top, tint(STONE, 0.28)), scale=scale, flip=flip)


def rock(x, y, scale):
    body = "M-50 0C-54-30-30-58-4-60S50-34 52 0Q0 12-50 0Z"
    dark_side = shape("M-48-1C-50-28-32-52-12-57Q-30-26-16 4Z", shade(STONE), 0)
    return at(x, y, shape(body, STONE), dark_side, scale=scale)


def bush(x, y, size, dice, blooms=None, leaves=MOSS, buds=False):
    """A bush with `buds` flowers in some season; in this one only if it has `blooms`."""
    yield shadow(x - 14, y + size * 0.52, size * 1.05, size * 0.18)
    yield shape(puff(x, y, size, size * 0.54, 12, dice), leaves)
    yield shape(puff(x + size * 0.16, y - size * 0.14, size * 0.66, size * 0.3, 9, dice), tint(leaves, 0.2), 0)
    for index in range(8 if buds else 0):
        dx, dy = (index / 3.5 - 1) * size * 0.78, (index % 3 - 1) * size * 0.26 + dice.uniform(-6, 6)
        if blooms:
            yield flower(x + dx, y + dy, 7, blooms)


def bushes(dice, season):
    """Azaleas flower in spring and the white one into summer; autumn turns the maple red."""
    spring, autumn = season == "spring", season == "autumn"
    maple = mix(VERMILION, GOLD, 0.25) if autumn else MOSS
    yield from bush(-290, -630, 92, dice)
    yield from bush(40, -622, 84, dice, BLOSSOM if spring else None, buds=True)
    yield from bush(165, -604, 52, dice)
    yield from bush(980, -632, 96, dice, tint(VERMILION, 0.25) if spring else None, maple, buds=True)
    yield from bush(1620, -622, 110, dice, None if autumn else PAPER, buds=True)


def lantern(x, y):
    return at(
        x, y,
        shadow(-16, 2, 70, 14),
        shape("M-50 0Q-48-44-24-58H24Q48-44 50 0H30Q22-30 0-32-22-30-30 0Z", STONE),
        box(-42, -74, 84, 18, shade(STONE), radius=8),
        box(-29, -122, 58, 48, STONE, radius=6),
        box(-13, -111, 26, 27, tint(GOLD, 0.3), 3, 9),
        shape("M-78-126Q-36-134-14-164H14Q36-134 78-126 66-112 0-114-66-112-78-126Z", tint(STONE, 0.2)),
        shape("M-52-134Q-30-142-14-162H8Q6-146-14-144-24-130-52-134Z", MOSS, 0),
        shape("M0-194Q20-176 12-164H-12Q-20-176 0-194Z", STONE),
    )


def pond(dice):
    bank = "M690-520C720-585 900-580 1060-572S1500-600 1660-560 1720-450 1520-446 1200-470 1010-462 660-460 690-520Z"
    yield clipped("pond", bank, shape(bank, shade(WATER, 0.14), 0), at(0, 16, shape(bank, WATER, 0)))
    yield line(bank)
    for x, y in ((770, -505), (960, -535), (1130, -495), (1570, -500)):
        yield line(f"M{x} {y}q16 7 32 0t32 0", PAPER, 4, 0.8)
    for x, y, flip in ((900, -500, False), (1500, -480, True)):
        carp = shape("M-34 0Q-8-20 22-3L40-13 35 0 40 13 22 3Q-8 18-34 0Z", PAPER, 2.5)
        yield at(x, y, carp, oval(-12, -2, 10, 6, VERMILION, 0), oval(8, 0, 6, 4, VERMILION, 0), flip=flip)
    for x, y in ((1030, -505), (800, -540), (1620, -525)):
        yield at(x, y, shape("M0 0 24-6A27 12 0 1 0 26 4Z", MOSS, 3))
    for x, y, scale in ((690, -478, 0.6), (745, -456, 0.42), (1090, -452, 0.45), (1690, -480, 0.7)):
        yield rock(x, y, scale)
    yield shape("M1170-470Q1320-580 1470-470V-446Q1320-540 1170-446Z", WOOD)
    for x, y in ((1180, -470), (1250, -510), (1320, -522), (1390, -510), (1460, -470)):
        yield limb(f"M{x} {y}v-52", VERMILION, 10) + oval(x, y - 64, 8, 9, GOLD, 3)
    yield limb("M1172-508Q1320-616 1468-508", VERMILION, 9)


def cherry_tree(dice, season):
    crown, light = CROWNS[season]
    bark = tint(DARK_WOOD, 0.12)
    yield shadow(530, -572, 190, 22)
    yield limb("M566-730Q470-800 300-812", bark, 20) + limb("M590-740Q680-800 800-812", bark, 22)
    yield shape("M510-574Q552-600 548-680T520-860H620Q596-770 606-690T648-574Q580-560 510-574Z", bark)
    yield line("M570-600q8-50 0-90m18-30q-6-30-2-60", DARK_WOOD)
    for x, y, size in ((850, -850, 140), (290, -880, 118), (700, -905, 170), (470, -900, 160), (640, -820, 84)):
        yield shape(puff(x, y, size, size * 0.5, 13, dice), crown)
        yield shape(puff(x + 16, y - 14, size * 0.74, size * 0.32, 10, dice), light, 0)
        for index in range(6):
            dx, dy = (index / 2.5 - 1) * size * 0.72, dice.uniform(-0.2, 0.36) * size
            if season == "spring":
                yield flower(x + dx, y + dy, 7, tint(PAPER, 0.6), mix(BLOSSOM, VERMILION, 0.5))
            elif season == "autumn":
                yield fallen_leaf(x + dx, y + dy, dx * 3, GOLD if index % 2 else VERMILION)
    for index in range(44):
        x, y, turn = dice.gauss(470, 300), dice.uniform(-570, -200), dice.uniform(0, 360)
        if season == "spring":
            yield petal(x, y, turn, 0.62)
        elif season == "autumn":
            yield fallen_leaf(x, y, turn, (VERMILION, GOLD, mix(VERMILION, GOLD, 0.5))[index % 3])


def bamboo_grove():
    leaf = shape("M0 0Q34-18 72 0 34 12 0 0Z", tint(MOSS, 0.16), 3)
    for index, x in enumerate(range(1560, 1900, 62)):
        for y in range(-1010 + index % 3 * 22, -660, 84):
            yield box(x, y, 24, 84, tint(MOSS, 0.14 + index % 2 * 0.16), 3, 7)
        for turn in (-25, 20, 165):
            yield at(x + 12, -880 + index % 3 * 52, leaf, turn=turn)


def garden(season="spring"):
    dice = random.Random(7)
    yield from sky(dice)
    yield from fence()
    yield from lawn(dice, season)
    yield from bamboo_grove()
    yield from bushes(dice, season)
    yield from pond(dice)
    yield from cherry_tree(dice, season)
    yield lantern(-150, -566)
    yield rock(-246, -556, 0.6)
    for index, (x, y, scale) in enumerate(((372, -440, 0.6), (400, -372, 0.72), (362, -298, 0.86), (392, -214, 1.1))):
        yield stone(x, y, scale, flip=index % 2 == 1)
