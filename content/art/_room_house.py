"""The house: veranda, tatami, walls and the furniture that never moves."""

import random

from _room_pen import (BLOSSOM, DARK_WOOD, GOLD, INDIGO, INK, MOSS, PAPER, TATAMI, VERMILION, WOOD, at, box, clipped,
                       flower, limb, line, mix, outline_of, oval, paw, puff, shade, shadow, shape, strewn, tint)

LEFT, WIDTH = -2170, 4340
CEILING, LINTEL, VERANDA, SILL, FLOOR, FRONT = -1700, -925, -175, 105, 135, 1100
OPENING = (-335, 1830)
PLASTER = mix(PAPER, WOOD, 0.3)
BEAM = tint(DARK_WOOD, 0.16)
IRON = tint(INK, 0.16)


def veranda(dice, season):
    for row, y in enumerate(range(VERANDA, SILL, 56)):
        for x in range(-900 + row * 290 % 700 - 300, 2200, 780):
            yield box(x, y, 780, 56, tint(WOOD, dice.uniform(0.04, 0.26)), 0)
            yield line(f"M{x} {y + 56}V{y}h780", shade(WOOD, 0.45), 3)
            for _ in range(3):
                start = f"M{x + dice.randrange(20, 560)} {y + dice.randrange(14, 44)}"
                yield line(start + "q45-7 90 0t100-1", shade(WOOD, 0.2), 2.5, 0.6)
    yield box(-400, VERANDA - 12, 2600, 16, shade(WOOD, 0.12))
    for index in range(16):
        x, y, turn = dice.gauss(420, 420), dice.uniform(VERANDA + 20, SILL - 10), dice.uniform(0, 360)
        yield strewn(x, y, turn, 0.75, season, index)


def on_floor(x, depth):
    """A point of the floor, `depth` mat widths in from the sill. The floor widens towards the viewer."""
    return x * (1 + depth * 0.05), FLOOR + depth * (185 + depth * 8)


def mat(x, depth, is_across, dice):
    """One tatami, bound with cloth along its two long sides."""
    width, length = (720, 1) if is_across else (360, 2)

    def point(along, across):
        u, v = (along, across) if is_across else (across, along)
        return on_floor(x + u * width, depth + v * length)

    def strip(start, end):
        return outline_of([point(0, start), point(1, start), point(1, end), point(0, end)])

    rush = tint(TATAMI, dice.uniform(0.1, 0.2)) if is_across else mix(TATAMI, MOSS, dice.uniform(0, 0.07))
    yield shape(strip(0, 1), rush, 0)
    yield line("".join(strip(i / 18, i / 18) for i in range(1, 18)), shade(TATAMI, 0.3), 2, 0.3)
    yield line(strip(0, 1), shade(TATAMI, 0.5), 3)
    binding = 0.055 if is_across else 0.04
    for start in (0, 1 - binding):
        yield shape(strip(start, start + binding), mix(shade(MOSS, 0.12), INDIGO, 0.3), 0)
        for step in range(1, 24):
            yield oval(*point(step / 24, start + binding / 2), 3.2, 2.2, tint(GOLD, 0.4), 0, 0.8)


def tatami(dice):
    for x in range(-2520, 2520, 1440):
        for dx, depth in ((0, 0), (720, 0), (0, 3), (720, 3), (360, 1), (360, 2), (360, 4), (1080, 4)):
            yield from mat(x + dx + 360, depth, True, dice)
        for dx in (0, 1080):
            yield from mat(x + dx + 360, 1, False, dice)


def daylight():
    """The sun stands to the right, over the garden, so the opening throws its light down to the left."""
    yield box(LEFT, FLOOR, WIDTH, FRONT - FLOOR, DARK_WOOD, 0, opacity=0.09)
    for left, right in ((OPENING[0] + 20, 1040), (1120, OPENING[1])):
        for reach in (560, 590):
            far = [(x - reach * 0.5, FLOOR + reach) for x in (right, left)]
            yield shape(outline_of([(left, FLOOR), (right, FLOOR), *far]), "#FFF2B8", 0, 0.22)
    yield shape(f"M{LEFT} {FLOOR}H{OPENING[0] + 20}l-40 44H{LEFT}Z", INK, 0, 0.1)


def shoji(x, width, behind=""):
    top, skirt = LINTEL, SILL - 170
    yield box(x, top, width, SILL - top, tint(PAPER, 0.5))
    yield clipped(f"shoji{x}", f"M{x} {top}h{width}V{skirt}H{x}Z", behind)
    bars = [f"M{x + width * i / 4:.0f} {top}V{skirt}" for i in range(1, 4)]
    bars += [f"M{x} {y}h{width}" for y in range(top + 108, skirt - 40, 108)]
    yield line("".join(bars), shade(WOOD, 0.3), 9) + line("".join(bars), tint(WOOD, 0.15), 5)
    yield box(x, skirt, width, SILL - skirt, tint(WOOD, 0.1))
    yield line("".join(f"M{x + 40} {skirt + y}q70-12 140 0t{width - 220} 0" for y in (56, 92, 126)), shade(WOOD), 3)
    yield box(x, skirt - 8, width, 20, WOOD)
    yield box(x, top, 20, SILL - top, WOOD) + box(x + width - 20, top, 20, SILL - top, WOOD)


def branch_shadow():
    grey = mix(PAPER, shade(BLOSSOM, 0.2), 0.36)
    twigs = line("M-330-800Q-470-770-540-660T-690-540M-470-740Q-560-770-640-750M-540-660Q-500-580-520-500", grey, 11)
    spots = ((-400, -812), (-440, -720), (-560, -782), (-646, -748), (-580, -650), (-478, -610), (-522, -492),
             (-620, -548), (-690, -560))
    return twigs + "".join(flower(x, y, 15, grey, grey) for x, y in spots)


def alcove():
    """The tokonoma, with a hanging scroll and a spray of plum."""
    yield box(-1080, LINTEL, 360, SILL - LINTEL, shade(PLASTER, 0.1))
    yield shape(f"M-1080 {LINTEL}h360V20h-56V{LINTEL + 90}H-1080Z", INK, 0, 0.09)
    yield box(-1080, 10, 360, 76, tint(WOOD, 0.1)) + box(-1080, 84, 360, 34, DARK_WOOD)
    yield line("M-950-770-905-826-860-770", width=3)
    yield box(-992, -770, 174, 500, tint(INDIGO, 0.14)) + box(-972, -700, 134, 350, PAPER, 2.5)
    yield line("M-884-610C-950-636-980-540-920-514S-830-570-868-600", INK, 10) + paw(-904, -564, 0.72, INK)
    yield line("M-905-478q-14 16 2 26t-4 30", INK, 5) + box(-872, -392, 18, 18, VERMILION, 0, 3)
    yield box(-1004, -276, 198, 16, DARK_WOOD, radius=8) + box(-996, -776, 182, 10, DARK_WOOD, 3, 5)
    yield shadow(-910, 52, 62, 12)
    yield line("M-900-60Q-890-140-830-200M-888-120Q-940-140-975-190M-866-160l50 16", DARK_WOOD, 7)
    for x, y in ((-830, -202), (-860, -166), (-812, -142), (-975, -190), (-938, -150), (-895, -112)):
        yield flower(x, y, 10, tint(VERMILION, 0.2))
    yield shape("M-918-66H-882Q-892-44-872-24C-846 4-860 50-880 52H-920C-940 50-954 4-928-24Q-908-44-918-66Z", INDIGO)
    yield line("M-938 8q13-14 25 0t25 0 25 0", PAPER, 4)


def annex_wall(dice):
    """The wing that the extension adds: a round window and sliding doors painted with a pine."""
    yield box(LEFT, LINTEL, 1090, SILL - LINTEL, PLASTER)
    window = "M-2080-480a190 190 0 1 0 380 0 190 190 0 1 0-380 0Z"
    leaves = [shape(puff(x, y, 110, 70, 10, dice), colour) for x, y, colour in
              ((-1990, -350, MOSS), (-1800, -330, tint(MOSS, 0.2)), (-1760, -620, tint(VERMILION, 0.25)))]
    bars = limb("M-2010-680v400M-1970-680v400M-2090-400h400", WOOD, 7)
    yield clipped("round_window", window, shape(window, "#C4E0E4", 0), *leaves, bars) + limb(window, BEAM, 16)
    yield box(-1640, LINTEL, 540, SILL - LINTEL, PAPER)
    for x, y, width in ((-1620, -760, 260), (-1400, -700, 280), (-1600, -130, 330), (-1380, -70, 260)):
        yield box(x, y, width, 70, tint(GOLD, 0.5), 0, 35)
    yield line("M-1200-110C-1180-300-1380-300-1330-440S-1420-540-1480-560M-1310-340q-90 20-170-20", BEAM, 24)
    for x, y, size in ((-1490, -580, 96), (-1290, -520, 104), (-1500, -385, 82)):
        yield shape(puff(x, y, size, size * 0.32, 11, dice), MOSS, 0)
    for x in (-1640, -1376, -1114):
        yield box(x, LINTEL, 14, SILL - LINTEL, DARK_WOOD, 3)
    yield oval(-1596, -260, 14, 20, IRON, 3) + oval(-1146, -260, 14, 20, IRON, 3)


def post(x, width=48):
    yield box(x - width / 2, CEILING, width, FLOOR - CEILING - 8, BEAM)
    yield box(x + width / 2 - 14, CEILING, 10, FLOOR - CEILING - 12, tint(BEAM, 0.22), 0)
    yield line(f"M{x - 8} -700q-6 90 0 180t0 170M{x - 4} -200q6 70 0 150", DARK_WOOD, 3)


def upper_wall():
    """The carved transom and the wall over it, which a tall screen shows."""
    yield box(LEFT, CEILING, WIDTH, LINTEL - CEILING, PLASTER)
    yield box(LEFT, LINTEL - 200, WIDTH, 160, tint(PAPER, 0.4))
    for row in range(4):
        for x in range(LEFT + row % 2 * 50, LEFT + WIDTH + 50, 100):
            y = LINTEL - 150 + row * 38
            yield f'<path d="M{x - 50} {y}a50 46 0 0 1 100 0v30h-100Z" fill="{tint(PAPER, 0.4)}"/>'
            yield line(f"M{x - 50} {y}a50 46 0 0 1 100 0m-22 0a28 26 0 0 0-56 0", WOOD, 6)
    for y, height in ((LINTEL - 46, 50), (LINTEL - 232, 36), (LINTEL - 520, 80)):
        yield box(LEFT, y, WIDTH, height, BEAM) + box(LEFT, y + height - 13, WIDTH, 11, DARK_WOOD, 0)


def plaque(x, y):
    """A framed brush piece, signed by whoever walked across it."""
    prints = [at(dx, dy, paw(0, 0, 0.8, INK), turn=80) for dx, dy in ((-150, 16), (-60, -16), (30, 16), (120, -16))]
    return at(x, y, box(-250, -70, 500, 140, DARK_WOOD, radius=6), box(-232, -52, 464, 104, PAPER, 3), *prints,
              box(190, 14, 22, 22, VERMILION, 0, 3))


def tea_table(x, y):
    cup = shape("M-17-26H17Q18 2 0 2T-17-26Z", PAPER, 3) + oval(0, -26, 17, 6, tint(MOSS, 0.3), 3)
    pot = (limb("M-24-58C-30-112 30-112 24-58", WOOD, 4) + shape("M-36-20Q-66-26-68-56L-54-54Q-50-42-34-42Z", IRON)
           + shape("M-26 0C-58-20-40-64 0-64S58-20 26 0Z", IRON) + oval(0, -62, 19, 6, tint(IRON, 0.2), 3))
    oranges = [oval(dx, dy, 20, 17, mix(GOLD, VERMILION, 0.4), 3) + oval(dx, dy - 10, 4, 3, MOSS, 0)
               for dx, dy in ((0, -46), (-20, -26), (20, -26))]
    bowl = shape("M-50-22H50Q42 8 0 8T-50-22Z", INDIGO)
    legs = [shape(f"M{dx - 14}-70h28l{dx / 12 - 4} 70h-20Z", DARK_WOOD) for dx in (-116, 116)]
    return at(x, y, shadow(-22, 0, 200, 44), *legs, oval(0, -78, 186, 62, DARK_WOOD), oval(0, -94, 186, 62, BEAM),
              line("M-140-116Q-70-146 30-142", tint(BEAM, 0.3), 5), at(-62, -92, pot), at(84, -92, *oranges, bowl),
              at(8, -56, cup))


def floor_lamp(x, y):
    return at(x, y, shadow(-14, 0, 76, 16), box(-50, -70, 12, 70, DARK_WOOD), box(38, -70, 12, 70, DARK_WOOD),
              shape("M-56-62Q-76-160-50-250H50Q76-160 56-62Z", tint(GOLD, 0.68)),
              oval(0, -146, 34, 50, tint(GOLD, 0.4), 0), line("M-64-110H64M-66-158H66M-61-206H61", WOOD, 3),
              box(-62, -70, 124, 16, DARK_WOOD, radius=6), box(-56, -260, 112, 16, DARK_WOOD, radius=6))


def chest(x, y):
    drawers = [box(dx, dy, width, 62, mix(BEAM, VERMILION, 0.25), 3, 5)
               + line(f"M{dx + width / 2 - 20} {dy + 24}q0 20 20 20t20-20", INK, 5)
               for dx, dy, width in ((-136, -238, 130), (6, -238, 130), (-136, -164, 272), (-136, -90, 272))]
    return at(x, y, shadow(-14, -4, 186, 22), box(-152, -254, 304, 250, DARK_WOOD, radius=8),
              shape("M-152-252-140-282H140L152-252Z", BEAM), *drawers)


def room(season="spring"):
    dice = random.Random(11)
    yield from veranda(dice, season)
    yield from tatami(dice)
    yield from daylight()
    yield box(LEFT, SILL, WIDTH, FLOOR - SILL, shade(WOOD, 0.12))
    yield line(f"M{LEFT} {SILL + 15}h{WIDTH}", DARK_WOOD, 3)
    yield from annex_wall(dice)
    yield from alcove()
    yield from shoji(-710, 366, branch_shadow())
    yield from shoji(OPENING[1], 350)
    yield from upper_wall()
    for x in (-1080, -720, 1080):
        yield from post(x)
    yield plaque(0, LINTEL - 304)
    yield chest(-1890, 200)
    yield floor_lamp(-1000, 330)
    yield tea_table(850, 470)
    for index in range(7):
        x, y, turn = dice.gauss(330, 260), dice.uniform(160, 360), dice.uniform(0, 360)
        yield strewn(x, y, turn, 0.85, season, index)
