"""What stands in the room apart from the goods: the dispenser, its bowl, the lamps, the wind chime, the spot marks."""

import random

from _room_pen import (DARK_WOOD, GOLD, INDIGO, INK, MOSS, PAPER, VERMILION, WOOD, at, box, clipped, fallen_leaf,
                       flower, line, mix, oval, paw, petal, picture, shade, shadow, shape, tint)

KIBBLE = mix(WOOD, DARK_WOOD, 0.35)
GLASS = "#D6EAEA"


def heap(dice, rows, colour):
    """Kibble in rows of (y, half width), drawn from the back."""
    for y, half in rows:
        for x in range(-half, half + 1, 18):
            yield oval(x + dice.uniform(-2, 2), y + dice.uniform(-3, 3), 11, 9, tint(colour, dice.uniform(0, 0.3)), 2.5)


# Rows of kibble behind the window, from the top of a full hopper down to the one that the rim hides.
HOPPER_ROWS = [(y, 54) for y in range(-206, -110, 12)]
# The rows for a little, half and a full hopper: each a clear step up the window, even at room size.
LEVEL_ROWS = (3, 5, len(HOPPER_ROWS))


def dispenser(rows=len(HOPPER_ROWS)):
    """With the kibble that is left: the lowest `rows` rows of a full hopper."""
    yield shadow(-16, -4, 128, 22)
    yield shape("M-92 0-84-250H84L92 0Z", WOOD) + shape("M-89-3-82-246H-62L-68-3Z", shade(WOOD), 0)
    yield box(-100, -22, 200, 24, DARK_WOOD, radius=8)
    yield oval(0, -172, 56, 56, GLASS, 0)
    window = "M-54-172a54 54 0 1 0 108 0 54 54 0 1 0-108 0Z"
    if rows:
        yield clipped("hopper", window, *heap(random.Random(3), HOPPER_ROWS[-rows:], KIBBLE))
    yield line(window, INK, 16) + line(window, DARK_WOOD, 8) + line("M10-210q20 4 28 22", PAPER, 6)
    yield shape("M-30-56V-78Q0-108 30-78V-56Z", INK) + shape("M-34-60H34L26-36H-26Z", tint(MOSS, 0.25))
    yield shape("M-124-240Q-70-262-52-318H52Q70-262 124-240 116-224 0-228-116-224-124-240Z", tint(INDIGO, 0.1))
    yield line("M-30-312Q-38-266-62-232M0-312v82M30-312Q38-266 62-232", shade(INDIGO, 0.4), 3)
    yield box(-66, -332, 132, 20, INDIGO, radius=10)


def bowl(contents=""):
    side = shape("M-62-44Q-70-20-74-4 0 18 74-4 70-20 62-44 0-22-62-44Z", VERMILION)
    return oval(0, -44, 62, 17, shade(VERMILION, 0.4)) + contents + side + paw(0, -14, 0.4, PAPER)


def feast():
    meat = shape("M-30 0C-34-26 6-30 22-10L40-12Q52-20 52-6 56 6 42 4L22 4C8 24-28 22-30 0Z", PAPER, 3)
    roast = shape("M-30 0C-34-26 6-30 22-10V4C8 24-28 22-30 0Z", mix(VERMILION, DARK_WOOD, 0.4), 3)
    rice = "".join(heap(random.Random(5), ((-58, 28), (-46, 46), (-35, 38)), tint(GOLD, 0.2)))
    return rice + at(-2, -68, meat, roast, turn=-16) + flower(-34, -48, 6, MOSS, MOSS) + flower(32, -44, 6, VERMILION)


def empty_bubble():
    bubble = shape("M-20-34C-110-40-110-160 0-160S110-40 16-34L-4 0Z", PAPER)
    return bubble + at(-12, -70, bowl(), scale=0.62) + line("M52-128l-4 36m-2 18v1", VERMILION, 11)


def glow(colour):
    return oval(0, 0, 30, 30, colour, 0, 0.35) + oval(0, 0, 15, 15, colour) + oval(4, -5, 4, 4, PAPER, 0)


def letter_lantern(paper):
    """The network lamp: a paper lantern on the post."""
    ribs = line("M-38 74H38M-43 100H43M-38 126H38", shade(paper, 0.2), 3)
    return (line("M0 0V44") + oval(0, 100, 44, 56, paper) + ribs + paw(0, 100, 0.6, VERMILION)
            + box(-24, 38, 48, 14, DARK_WOOD, radius=4) + box(-24, 148, 48, 14, DARK_WOOD, radius=4))


def wind_chime():
    return (line("M0 0V150", width=3) + box(-15, 146, 30, 96, PAPER, 3, 3) + line("M0 166q-9 14 0 26t0 30", INDIGO)
            + shape("M-30 112C-52 80-32 48 0 48S52 80 30 112Q0 120-30 112Z", GLASS)
            + shape("M-20 88Q-6 72 8 86L20 78 18 90 22 100 8 92Q-8 102-20 88Z", VERMILION, 0)
            + line("M10 60q12 4 17 16", PAPER, 5))


def spot_mark(width, height):
    area = box(-width / 2, -height / 2, width, height, tint(GOLD, 0.6), 0, 70, 0.62)
    dashes = (f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="70" fill="none" '
              f'stroke="{VERMILION}" stroke-width="9" stroke-dasharray="24 22"/>')
    return picture(-width / 2 - 8, -height / 2 - 8, width + 16, height + 16, area, dashes, paw(0, 0, 1.3, VERMILION))


def flyer():
    return (shape("M0-8 96-30 112 44 14 62Z", PAPER) + paw(38, 14, 0.55, VERMILION)
            + line("M66-6l18-4M69 10l19-4M30 44l62-13", INDIGO))


def size_mark(cells):
    """One little mat for goods that take a small spot, two for a large one."""
    return picture(-4, -4, cells * 30 + 8, 38, *[box(i * 30, 0, 30, 30, MOSS, 3, 6) for i in range(cells)], anchored=False)


def pictures():
    kibble = "".join(heap(random.Random(4), ((-66, 10), (-56, 28), (-46, 46), (-35, 38)), KIBBLE))
    yield "Rooms/dispenser", picture(-150, -340, 300, 364, *dispenser())
    for level, rows in enumerate((0,) + LEVEL_ROWS[:-1]):
        yield f"Rooms/dispenser_{level}", picture(-150, -340, 300, 364, *dispenser(rows))
    yield "Rooms/bowl", picture(-100, -70, 200, 96, shadow(-10, 0, 86, 16), bowl())
    yield "System/food_01", picture(-80, -104, 160, 120, bowl(kibble))
    yield "System/food_02", picture(-80, -104, 160, 120, bowl(feast()))
    yield "Rooms/empty_bubble", picture(-96, -166, 192, 172, empty_bubble())
    yield "Rooms/food_lamp", picture(-32, -32, 64, 64, glow(VERMILION))
    yield "Rooms/lantern_off", picture(-72, -4, 144, 184, letter_lantern(PAPER))
    halo = oval(0, 100, 70, 78, GOLD, 0, 0.3)
    yield "Rooms/lantern_on", picture(-72, -4, 144, 184, halo, letter_lantern(tint(GOLD, 0.3)))
    yield "Rooms/wind_chime", picture(-48, -4, 96, 252, wind_chime())
    yield "Rooms/petal", picture(-16, -16, 32, 32, petal(0, 0, 0, 1.1))
    for name, colour in (("leaf_red", VERMILION), ("leaf_gold", GOLD)):
        yield f"Rooms/{name}", picture(-20, -20, 40, 40, fallen_leaf(0, 0, 30, colour, scale=1.3))
    yield "Rooms/mark_small", spot_mark(280, 170)
    yield "Rooms/mark_large", spot_mark(620, 220)
    yield "Rooms/size_small", size_mark(1)
    yield "Rooms/size_large", size_mark(2)
    yield "Rooms/flyer", picture(-6, -36, 124, 104, flyer())
