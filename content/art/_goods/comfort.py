"""Goods to sit on, curl up in and keep warm by."""

from _room_pen import *
from _thing_pen import *

from .item import FREE, FRONT, IN_USE, OUTSIDE, Seat, front, goods, moving, only


@goods(165, -80, 82, Seat(0, 6))
def red_cushion():
    yield shadow(-8, 52, 152, 28)
    yield cushion(VERMILION, *(flower(x, y, 7, tint(VERMILION, 0.55), PAPER) for x, y in grid(-150, -44, 150, 50, 66, 34)))


@goods(165, -84, 84, Seat(0, 16))
def basket():
    weave = "".join(f"M{x - 11} {y + 26 - x * x / 700:.0f}q11 7 22 0" for x, y in grid(-150, 2, 150, 50, 34, 14))
    yield shadow(-8, 56, 146, 26) + solid("M-148-14C-150-100 150-100 148-14Q0 60-148-14Z", shade(WOOD, 0.1))
    yield limb("M-146-14C-146-96 146-96 146-14", STRAW, 10)
    yield solid(egg(0, -4, 132, 40), tint(SKY, 0.45), dots(grid(-140, -34, 140, 40, 40, 18), 5, WHITE))
    yield front(solid(wall(-12, 148, 36, 40, 118, 6), WOOD, line(weave, shade(WOOD, 0.35), 3)),
                limb(hoop(-12, 146, 36), STRAW, 10), bow(96, 22, scale=0.7))


@goods(180, -146, 70, Seat(0, -70))
def tangerine_box():
    card = mix(WOOD, PAPER, 0.2)
    yield shadow(-10, 48, 150, 20) + shape("M-104-104-116-140H116L104-104Z", tint(card, 0.2))
    yield shape("M-124-70-104-104H104L124-70Z", HOLLOW)
    yield shape("M-124-70-174-96-150-128-104-104Z", card) + shape("M124-70 174-96 150-128 104-104Z", tint(card, 0.2))
    band = box(-130, 24, 260, 14, MOSS, 0)
    yield solid("M-124-70H124L120 54Q0 60-120 54Z", card, band, line("M62-22H100M62-6H88M-98-22H-62", shade(card, 0.35), 5))
    yield tangerine(0, -6, 32) + leaf(4, -30, -24, MOSS, 34) + tangerine(138, 48)


@goods(175, -200, 80, Seat(62, 40, OUTSIDE))
def hibachi():
    yield shadow(0, 50, 160, 24) + at(62, 30, cushion(SKY, corners=None), scale=0.72)
    glaze = solid(wall(-56, 66, 20, 26, 48, 26), WHITE, waves(-100, 0, 100, 70, 21, INDIGO, WHITE))
    embers = dots(((-30, -54), (0, -50), (30, -54)), 9, VERMILION)
    kettle = solid("M-40-66C-56-126 56-126 40-66Q0-52-40-66Z", IRON, dots(grid(-40, -96, 44, -66, 14, 11), 2.5, tint(IRON, 0.4)))
    spout = limb("M-36-82Q-56-84-58-104", IRON, 9) + line("M-30-104C-34-160 34-160 30-104", INK, 6)
    yield at(-88, 0, glaze, mouth(-56, 66, 21, INDIGO, STONE), embers, spout, kettle, oval(0, -114, 8, 7, GOLD))
    yield moving("drift", -144, -122, 60, steam())


@goods(320, -120, 104, Seat(-140, -34), Seat(140, -34))
def futon():
    yield shadow(-8, 74, 306, 28) + solid("M-256-84Q0-98 256-84 296-10 300 62 300 84 276 86H-276Q-300 84-300 62-296-10-256-84Z", WHITE)
    for x, colour in ((-140, SKY), (140, BLOSSOM)):
        yield solid(slab(x - 84, -112, 168, 60, 26), colour, line(f"M{x - 56}-120v80M{x + 56}-120v80", WHITE, 7))
    hem = "M-294-12Q-150-44 0-20 150-44 294-12"
    blooms = [flower(x, y, 12, PAPER) for x, y in grid(-300, 22, 320, 100, 92, 40)]
    yield front(solid(hem + "Q318 40 308 80 0 112-308 80-318 40-294-12Z", mix(VERMILION, BLOSSOM, 0.4), *blooms), limb(hem, WHITE, 16))


@goods(320, -166, 100, Seat(20, -112), Seat(-140, 78, OUTSIDE), Seat(150, 82, OUTSIDE))
def kotatsu():
    check = "".join(f"M{x * 0.7:.0f}-110Q{x * 0.86:.0f}-40 {x} 100" for x in range(-280, 300, 70)) + "M-320-40H320M-320 20H320"
    quilt = "M-206-112H206C262-96 250 10 306 56Q316 84 270 84 0 102-270 84-316 84-306 56C-250 10-262-96-206-112Z"
    gaps = [shape(f"M{x - 84} 96C{x - 70} 8 {x + 70} 8 {x + 84} 96Z", mix(HOLLOW, VERMILION, 0.35)) for x in (-140, 150)]
    yield shadow(-8, 74, 310, 24) + solid(quilt, mix(VERMILION, ORANGE, 0.4), line(check, PAPER, 13, 0.4), *gaps, depth=22)
    yield shape(slab(-236, -96, 472, 24), DARK_WOOD) + solid("M-196-148H196L236-90H-236Z", WOOD, gleam("M120-136H176"))
    yield tangerine(-178, -132) + tangerine(-140, -132) + tangerine(-160, -146, 18) + at(-160, 0, solid(wall(-128, 46, 10, -112, 30), STRAW))
    yield teacup(186, -102)


@goods(178, -150, 80, Seat(0, -6))
def clay_pot():
    clay = mix(PAPER, STONE, 0.5)
    lid = solid("M-130 0C-110-84 110-84 130 0Q0 44-130 0Z", clay, line("M-130-18Q0 24 130-18", INDIGO, 8),
                *(flower(x, -24 - abs(x) / 8, 8, VERMILION) for x in (-64, 0, 64))) + solid(slab(-26, -84, 52, 26, 10), DARK_WOOD)
    yield shadow(-8, 56, 140, 22) + limb("M-136-28Q-176-34-160-8H-130M136-28Q176-34 160-8H130", DARK_WOOD, 10)
    yield mouth(-36, 144, 38, clay, shade(clay, 0.3))
    yield only(IN_USE, at(108, -72, lid, turn=58, scale=0.66))
    yield front(solid(wall(-36, 144, 38, 36, 92, 8), DARK_WOOD, gleam("M84 22Q108 12 118-2")), limb(hoop(-36, 140, 36), clay, 9))
    yield front(at(0, -42, lid), state=FREE)


@goods(165, -186, 82, Seat(0, -112))
def cushion_tower():
    yield shadow(-8, 54, 152, 26)
    for level, (x, colour) in enumerate(((0, INDIGO), (-8, MOSS), (7, GOLD), (-2, PLUM))):
        spots = dots(grid(-150, -44, 150, 50, 50, 28), 5, tint(colour, 0.5))
        yield at(x, 2 - level * 40, cushion(colour, spots, corners=PAPER if level == 3 else None), scale=1 - level * 0.03, turn=x / 4)


@goods(160, -150, 76, Seat(0, 2))
def pancake_bed():
    crust, beans = mix(WOOD, "#A85A26", 0.6), mix(DARK_WOOD, PLUM, 0.35)
    cake = solid(egg(0, 8, 148, 48), STRAW) + solid("M-142-2C-130-84 130-84 142-2 110 50-110 50-142-2Z", crust, gleam("M50-44Q90-36 108-18"))
    yield shadow(-8, 50, 148, 24)
    yield only(IN_USE, at(0, -78, solid(egg(0, 0, 140, 72), crust), oval(0, 6, 122, 58, STRAW, 0), turn=-5))
    yield front(solid(wall(4, 148, 34, 34, 124, 10), crust), limb(hoop(4, 144, 34), STRAW, 10))
    yield solid(egg(0, 4, 148, 46), STRAW) + solid(fluff(0, -2, 124, 32, 16), beans)
    yield front(at(0, -46, cake, paw(0, -14, 0.8, shade(crust, 0.4))), state=FREE)


@goods(330, -150, 90, Seat(-206, 16), Seat(206, 16))
def tea_table():
    yield shadow(0, 56, 310, 28) + "".join(at(x, 10, cushion(c, corners=None), scale=0.8) for x, c in ((-206, PLUM), (206, MOSS)))
    legs = limb("M-84-14-96 66M84-14 96 66", DARK_WOOD, 16)
    top = oval(0, -20, 136, 44, DARK_WOOD) + solid(egg(0, -32, 136, 42), WOOD)
    pot = limb("M-26-58-48-74", VERMILION, 8) + line("M-22-78C-26-122 26-122 22-78", DARK_WOOD, 7) + solid(egg(0, -62, 34, 27), VERMILION, depth=7)
    dumplings = oval(50, -14, 46, 13, WHITE) + line("M8-14 94-26", DARK_WOOD, 4)
    dumplings += "".join(oval(36 + i * 20, -21 - i * 3, 12, 12, c, 3) for i, c in enumerate((LEAF, WHITE, BLOSSOM)))
    yield front(legs, top, pot, oval(0, -90, 7, 6, VERMILION), teacup(-80, -16), dumplings)
    yield moving("drift", -78, -60, 60, steam(), depth=FRONT)


@goods(320, -226, 66, Seat(0, -32))
def hammock():
    bamboo = mix(LEAF, STRAW, 0.4)
    yield shadow(0, 44, 290, 20) + limb("M-270 44H270", bamboo, 16)
    for x in (-1, 1):
        yield limb(f"M{x * 256} 44 {x * 296}-206", bamboo, 22) + "".join(line(f"M{x * (263 + i * 10) - 11} {-i * 62}h22") for i in range(3))
        yield line(f"M{x * 290}-176 {x * 214}-124", INK, 6) + leaf(x * 296, -200, -90 - x * 70, MOSS, 50)
    yield solid("M-220-128Q0-60 220-128 150 10 0 10T-220-128Z", shade(SKY, 0.1))
    stripes = line("M-220-112Q0 76 220-112M-220-84Q0 90 220-84", WHITE, 8)
    yield front(solid("M-220-128C-110-12 110-12 220-128 170 70-170 70-220-128Z", SKY, stripes), dots(((-220, -128), (220, -128)), 11, VERMILION))


@goods(320, -200, 70, Seat(-206, -34, OUTSIDE), Seat(0, -104), Seat(206, -174))
def step_chest():
    wood = mix(DARK_WOOD, VERMILION, 0.22)
    yield shadow(-8, 52, 310, 18)
    for step, x in enumerate((-308, -103, 102)):
        top = -18 - step * 70
        yield shape(f"M{x} {top}l12-36h194v36Z", tint(wood, 0.3)) + solid(slab(x, top, 206, 56 - top, 4), wood)
        for y in range(top, 30, 70):
            yield box(x + 14, y + 11, 178, 50, WOOD, 3, 6) + line(f"M{x + 84} {y + 30}q19 24 38 0", INK, 5)
            yield dots(((x + 84, y + 29), (x + 122, y + 29)), 6, IRON)
    yield shape("M136 24q-6 34 8 40 20 4 22-12l-6-28Z", WHITE)


@goods(320, -290, 84, Seat(-136, 0), Seat(136, 0))
def gold_screen():
    yield shadow(-8, 62, 308, 22)
    for panel in range(6):
        x, rise = -282 + panel * 94, 14 if panel % 2 else -14
        yield shape(f"M{x} {-272 - rise / 2}l94 {rise}v236l-94 {-rise}Z", tint(GOLD, 0.3) if panel % 2 else GOLD)
    yield oval(170, -206, 38, 38, VERMILION, 0) + line("M-250-60C-270-150-170-150-170-200M-200-160Q-100-150-50-200", DARK_WOOD, 13)
    yield "".join(shape(fluff(x, y, 50, 16, 9), MOSS, 3) for x, y in ((-190, -220), (-46, -214), (-116, -178)))
    yield line("M60-160H170M120-136H250", PAPER, 16) + solid("M-282-46H282L308 36H-308Z", "#D8DBA2")
    yield solid(slab(-308, 36, 616, 36), PAPER, *(box(x, 30, 16, 50, (VERMILION, MOSS, PLUM)[x // 30 % 3], 0) for x in range(-300, 300, 30)))


@goods(165, -130, 80, Seat(0, -14))
def writing_desk():
    yield shadow(-8, 58, 152, 20) + at(0, -22, cushion(INDIGO, corners=None), scale=0.8)
    desk = limb("M-122 14-128 64M122 14 128 64", DARK_WOOD, 16) + shape(slab(-152, 4, 304, 20), DARK_WOOD) + solid("M-132-34H132L152 8H-152Z", WOOD)
    sheet = shape("M-44-28H44L50 10V52H-50V10Z", WHITE, 3) + paw(0, 20, 0.62, INK)
    books = "".join(box(-138 + i % 2 * 7, -22 - i * 17, 70, 17, c, 3, 4) for i, c in enumerate((SKY, VERMILION, MOSS)))
    brush = box(76, -22, 52, 20, LACQUER, 3, 6) + limb("M112-22 140-96", STRAW, 5) + shape("M106-34q-8 14-2 22 14-2 14-18Z", INK)
    yield front(desk, sheet, books, brush)


@goods(170, -110, 80, Seat(0, -14))
def cloud_bed():
    cloud = tint(SKY, 0.86)
    yield shadow(-6, 62, 118, 15) + solid(fluff(0, -30, 140, 50, 11), cloud)
    yield front(solid(fluff(0, 12, 142, 24, 12), WHITE, curls(((-84, 16), (6, 22), (92, 14)), tint(SKY, 0.4), 0.9), depth=8))
    yield moving("twinkle", -140, -86, 24, shape(star(0, 0, 19, 10, 5), GOLD, 3))
    yield moving("twinkle", 146, -70, 24, shape(star(0, 0, 14, 7, 5), GOLD, 3))


@goods(175, -240, 80, Seat(6, 18))
def little_parlor():
    pink = tint(BLOSSOM, 0.4)
    yield shadow(-8, 54, 160, 24)
    for flip in (False, True):
        blooms = [flower(x, y, 10, VERMILION if x % 3 else WHITE) for x, y in grid(-150, -200, 0, -40, 56, 46)]
        yield at(0, 0, solid("M0-230-156-206V-10L0-40Z", pink, *blooms), limb("M0-230-156-206V-10", VERMILION, 5), flip=flip)
    yield solid("M-156-14 0-42 156-14 166 56Q0 76-166 56Z", VERMILION, line("M-160 44Q0 64 160 44", GOLD, 5))
    doll = solid(slab(-17, -56, 34, 60, 12), PALE_WOOD, line("M-20-34H20M-20-20H20", MOSS, 6), depth=5) + oval(0, -72, 24, 23, PAPER)
    doll += shape("M-24-70C-28-106 28-106 24-70Q14-72 12-82H-12Q-14-72-24-70Z", INK, 2) + dots(((-8, -70), (8, -70)), 2.5, INK)
    yield front(*(solid(egg(x, y, 19, 15), c, depth=5) for x, y, c in ((116, 54, SKY), (148, 46, GOLD), (134, 28, WHITE))))
    yield moving("rock", -136, 54, 104, doll, depth=FRONT)
