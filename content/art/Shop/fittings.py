"""The pictures of the shops and the dog screens: two stalls, the food hopper, the stamp, the mirror."""

import math
import random

from _room_pen import (BLOSSOM, DARK_WOOD, GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, WOOD, at, box, clipped, flower,
                       limb, line, mix, oval, paw, petal, picture, puff, shade, shadow, shape, tint)

KIBBLE = mix(WOOD, DARK_WOOD, 0.35)
GLASS = "#D6EAEA"
JAR = "M-120-224H120Q156-224 156-184V170Q156 220 106 220H-106Q-156 220-156 170V-184Q-156-224-120-224Z"


def hopper_back():
    yield shadow(-10, 392, 200, 24)
    yield shape("M-170 384-150 200H150L170 384Z", WOOD) + shape("M-166 381-147 204H-118L-132 381Z", shade(WOOD), 0)
    yield box(-186, 366, 372, 28, DARK_WOOD, radius=10)
    yield shape("M-56 340V300Q0 240 56 300V340Z", INK) + shape("M-64 332H64L50 368H-50Z", tint(MOSS, 0.25))
    yield paw(112, 300, 0.7, shade(WOOD, 0.3))
    yield shape(JAR, GLASS, 0)


def hopper_food():
    dice = random.Random(8)
    pieces = [
        at(x + dice.uniform(-5, 5) + row % 2 * 17, y + dice.uniform(-4, 4),
           oval(0, 0, 21, 16, tint(KIBBLE, dice.uniform(0, 0.35)), 3), turn=dice.uniform(-40, 40))
        for row, y in enumerate(range(-204, 240, 25)) for x in range(-170, 171, 35)
    ]
    return clipped("jar", JAR, box(-160, -200, 320, 430, shade(KIBBLE, 0.4), 0), *pieces)


def hopper_front():
    yield line("M-118-170V60M-118 96v24", PAPER, 14, 0.7)
    yield line("M156 0H84M156-108H120M156 108H120", INK, 12) + line("M156 0H84M156-108H120M156 108H120", PAPER, 5)
    yield line(JAR, INK, 22) + line(JAR, DARK_WOOD, 13)
    yield shape("M-206-240Q-124-270-96-350H96Q124-270 206-240 196-216 0-224-196-216-206-240Z", tint(INDIGO, 0.1))
    yield line("M-54-342Q-66-276-106-230M0-342v114M54-342Q66-276 106-230", shade(INDIGO, 0.4), 4)
    yield box(-116, -372, 232, 30, INDIGO, radius=15)


def stall(roof, wares):
    yield shadow(0, 0, 180, 14)
    yield box(-140, -200, 280, 150, tint(WOOD, 0.55)) + limb("M-146 -4V-200M146 -4V-200", DARK_WOOD, 12)
    yield from wares
    yield box(-150, -62, 300, 60, WOOD, radius=4) + line("M-90-58v54M-30-58v54M30-58v54M90-58v54", shade(WOOD), 3)
    yield box(-164, -74, 328, 18, DARK_WOOD, radius=8)
    yield from roof


def goods_stall():
    stripes = [
        shape(f"M{x * 0.82}-266h{50 * 0.82}L{x + 50}-208a25 22 0 0 1-50 0Z", PAPER if i % 2 else VERMILION)
        for i, x in enumerate(range(-175, 175, 50))
    ]
    cushions = [
        at(-78, y, shape("M-52 0Q-60-14-50-26 0-34 50-26 60-14 52 0 0 8-52 0Z", colour), oval(0, -14, 4, 3, GOLD, 0))
        for y, colour in ((-74, INDIGO), (-100, MOSS), (-126, BLOSSOM))
    ]
    ball = oval(20, -104, 31, 31, GOLD) + line("M-8-116Q20-96 48-116M-6-88Q20-110 46-88", VERMILION, 5)
    sack = shape("M64-74Q54-120 78-142L70-162Q98-154 124-162L116-142Q138-120 128-74Z", PAPER)
    return stall(stripes, [*cushions, ball, sack, line("M78-142H116", VERMILION, 6), paw(96, -110, 0.5, DARK_WOOD)])


def gear_stall():
    curtains = [shape(f"M{x}-214h70v46q-35 8-70 0Z", INDIGO, 3) for x in range(-140, 140, 70)]
    roof = shape("M-186-212Q-140-226-122-266H122Q140-226 186-212 176-198 0-202-176-198-186-212Z", shade(MOSS, 0.1))
    tiles = line("M-80-262Q-90-226-116-206M-28-262-38-204M28-262 38-204M80-262Q90-226 116-206", shade(MOSS, 0.45), 3)
    swords = limb("M-122-84-52-150", WOOD, 9) + limb("M-46-84-116-150", PAPER, 9) + limb("M-116-104-100-88M-52-104-68-88", VERMILION, 5)
    helmet = (shape("M-32-74-22-98Q-20-132 14-132T50-98L60-74Z", VERMILION) + line("M-22-98H50")
              + shape("M14-112Q-16-124-12-158 0-132 14-130 28-132 40-158 44-124 14-112Z", GOLD, 3))
    amulet = shape("M82-76V-126L104-144 126-126V-76Z", BLOSSOM) + flower(104, -104, 9, PAPER) + line("M104-138q-16-20 0-22t0 22", VERMILION)
    return stall([*curtains, paw(-35, -190, 0.4, PAPER), paw(35, -190, 0.4, PAPER), roof, tiles], [swords, helmet, amulet])


def stamp():
    rings = "".join(f'<circle r="{r}" fill="none" stroke="{VERMILION}" stroke-width="{w}"/>' for r, w in ((98, 8), (85, 3)))
    return oval(0, 0, 98, 98, PAPER, 0, 0.85) + rings + paw(0, -38, 0.85, VERMILION)


def mirror():
    dice = random.Random(2)
    yield shadow(0, 384, 250, 18)
    yield box(-190, 346, 380, 40, DARK_WOOD, radius=14) + shape("M-90 348-60 270H60L90 348Z", shade(WOOD))
    yield shape(puff(0, 0, 300, 300, 16, random.Random(0)), GOLD, 5) + oval(0, 0, 282, 282, shade(GOLD, 0.2), 0)
    yield "".join(oval(294 * math.sin(i * math.tau / 24), 294 * math.cos(i * math.tau / 24), 5, 5, PAPER, 0) for i in range(24))
    disc = "M-268 0a268 268 0 1 0 536 0 268 268 0 1 0-536 0Z"
    gleam = line("M-270 60 40-270", PAPER, 70, 0.55) + line("M-260 150 130-266", PAPER, 18, 0.55)
    yield clipped("glass", disc, shape(disc, GLASS, 0), oval(0, 290, 340, 150, mix(GLASS, INDIGO, 0.14), 0), gleam) + line(disc, INK, 5)
    for side in (-1, 1):
        cloud = shape(puff(0, 0, 104, 40, 8, dice), WOOD) + line("M-50 10q-4-30 26-26 20 6 6 22M14 12q30 4 40-18", shade(WOOD, 0.4))
        yield at(side * 150, 292, cloud, flip=side < 0, turn=side * -16)


def portrait_screen():
    """A gilt screen for a dog to sit before."""
    edge = "M-176-240H176Q200-240 200-216V216Q200 240 176 240H-176Q-200 240-200 216V-216Q-200-240-176-240Z"
    mist = line("M-210-150H-70M-210-116H-120M90-40H210M130-6H210", PAPER, 30, 0.7)
    petals = petal(-140, -40, 30, 1.3) + petal(150, -190, -20, 1.3) + petal(-60, -200, 70)
    floor = box(-200, 130, 400, 110, tint(MOSS, 0.5), 0) + line("M-200 130H200", MOSS, 8)
    return clipped("screen", edge, shape(edge, tint(GOLD, 0.55), 0), oval(0, -40, 150, 150, tint(BLOSSOM, 0.35), 0), mist, petals, floor) + line(edge, DARK_WOOD, 7)


def pictures():
    yield "Shop/hopper_back", picture(-220, -230, 440, 650, *hopper_back())
    yield "Shop/hopper_food", picture(-160, -228, 320, 456, hopper_food())
    yield "Shop/hopper_front", picture(-214, -378, 428, 616, *hopper_front())
    yield "Shop/goods_stall", picture(-192, -274, 384, 292, *goods_stall())
    yield "Shop/gear_stall", picture(-192, -274, 384, 292, *gear_stall())
    yield "Shop/stamp", picture(-104, -104, 208, 208, stamp())
    yield "Shop/mirror", picture(-340, -340, 680, 748, *mirror())
    yield "Shop/portrait_screen", picture(-206, -246, 412, 492, portrait_screen())
    yield "Shop/paw_pip", picture(-40, -42, 80, 80, paw(0, 0, 1, "#FFFFFF"))
