"""Toys, and things that were not meant as toys."""

from _room_pen import *
from _thing_pen import *

from .item import FREE, FRONT, IN_USE, OUTSIDE, Seat, front, goods, moving, only


@goods(84, -84, 74, Seat(176, 36), shift=-116)
def temari():
    threads = [shape(star(0, 0, size, size * 0.56, 8), c, 0) for size, c in ((58, PAPER), (46, INDIGO), (34, GOLD), (20, BLOSSOM))]
    yield shadow(-6, 54, 62, 14) + line("M20 52Q62 66 70 44", VERMILION, 5) + tassel(68, 44, -20)
    yield moving("roll", 0, -6, 66, solid(egg(0, 0, 60), VERMILION, *threads, oval(0, 0, 6, 6, WHITE, 0)))


@goods(84, -104, 70, Seat(176, 36), shift=-116)
def paper_balloon():
    gores = [oval(0, 0, rx, 60, c, 2) for rx, c in ((46, GOLD), (28, WHITE), (11, SKY))]
    ball = solid(egg(0, 0, 62, 58), VERMILION, box(30, -60, 40, 120, MOSS, 0), *gores) + oval(0, -46, 15, 8, STEEL, 3)
    yield shadow(-4, 54, 50, 12)
    yield moving("bounce", 0, -16, 68, at(0, 0, ball, turn=18))


@goods(330, -130, 76, Seat(-226, 30, OUTSIDE), Seat(40, -88))
def carp_tunnel():
    body = "M-226-112C-80-128 110-104 226-44L318-104Q300-50 284-24 304 10 320 56L226 20C110 66-80 66-226 58Z"
    scales = "".join(f"M{x} {y - 20}q34 20 0 40" for x in range(-50, 200, 38) for y in range(-120 + x // 38 % 2 * 20, 70, 40))
    yield shadow(0, 54, 300, 20) + solid(body, SKY, line(scales, WHITE, 5), line("M250-36 300-70M250-18H280M250 4 300 30", WHITE, 5), depth=18)
    yield line("M-84-116Q-46-28-84 60", GOLD, 10) + oval(-124, -58, 25, 25, WHITE) + oval(-128, -58, 12, 12, INK, 0)
    yield solid("M-50 10Q10-6 30 40-20 52-50 10Z", VERMILION, depth=5) + oval(-230, -28, 84, 90, WHITE) + oval(-232, -28, 70, 76, shade(INDIGO, 0.45))


@goods(96, -140, 70, Seat(180, 36), shift=-110)
def daruma():
    face = shape("M-44-112C-44-150 44-150 44-112 50-66-50-66-44-112Z", PAPER, 3) + oval(-19, -112, 12, 12, WHITE, 3) + oval(19, -112, 12, 12, WHITE, 3)
    face += oval(-19, -112, 6, 6, INK, 0) + line("M-34-128q12-10 26 0M34-128q-12-10-26 0M-14-86q14-10 28 0", INK, 5)
    body = "M0-170C50-170 62-130 66-100 92-40 66 0 0 0S-92-40-66-100C-62-130-50-170 0-170Z"
    yield shadow(-6, 54, 72, 14)
    yield moving("rock", 0, 54, 180, solid(body, VERMILION, face, paw(0, -38, 0.6, GOLD), line("M-46-60q-8 22 4 40M46-60q8 22-4 40", GOLD, 7)))


@goods(175, -90, 70, Seat(-22, 14))
def big_slipper():
    sole = "M-164 6C-166-52-60-50 20-52S168-50 168 4 90 52 10 48-162 56-164 6Z"
    yield shadow(-6, 46, 162, 22) + at(0, 12, shape(sole, DARK_WOOD)) + solid(sole, PAPER, line("M-132-16q-12 20 0 38", shade(PAPER, 0.25), 4))
    check = line("M60-90V60M100-90V60M140-90V60M0-44H180M0-4H180M0 34H180", PAPER, 9, 0.5)
    yield front(solid("M30 50C58 10 62-40 44-76 120-90 172-44 168 6 164 50 90 54 30 50Z", MOSS, check), solid(fluff(104, -62, 18, 16, 7), WHITE, depth=4))


@goods(150, -130, 72, Seat(0, -82))
def taiko():
    wood = mix(VERMILION, DARK_WOOD, 0.4)
    studs = dots([(x, -50 - x * x / 420) for x in range(-100, 101, 25)], 5, INK)
    yield shadow(-8, 50, 136, 20) + solid(wall(-92, 112, 32, 32, 104, 26), wood, line(hoop(-80, 118, 34), PAPER, 30), studs, depth=20)
    yield solid(egg(0, -92, 112, 32), PAPER, oval(0, -92, 44, 13, VERMILION, 0)) + line(egg(0, 10, 17), GOLD, 7) + oval(0, -8, 10, 10, IRON)
    yield limb("M108 62 138-40M84 64 142-6", PALE_WOOD, 10)


@goods(90, -90, 70, Seat(180, 36), shift=-116)
def spinning_top():
    rings = [oval(0, -62, 66 * k, 24 * k, c, 0) for k, c in ((0.84, VERMILION), (0.62, PAPER), (0.44, MOSS), (0.24, GOLD))]
    top = limb("M0-14V-4", DARK_WOOD, 6) + solid("M-68-62Q-56-22 0-10 56-22 68-62Z", WOOD, line(hoop(-52, 62, 22), INDIGO, 8))
    yield shadow(-4, 52, 46, 10) + line("M-80 56q20-16 34 0t30 6", VERMILION, 5)
    yield moving("wobble", 0, 50, 116, top, solid(egg(0, -62, 68, 25), PALE_WOOD, *rings), limb("M0-64V-102", DARK_WOOD, 9))


@goods(190, -150, 70, Seat(46, -74))
def nodding_cow():
    body = "M-84-70C-40-96 100-104 140-70 164-40 150 10 144 54H100L92 20H-20L-28 54H-72C-84 10-104-40-84-70Z"
    saddle = shape("M-14-110V-34Q46-4 106-34V-110Z", LACQUER, 3) + line("M-4-40Q46-16 96-40", GOLD, 5) + flower(46, -46, 9, WHITE)
    head = shape("M-48-44q-16-14-6-32 10 14 22 18ZM-6-50q4-18 20-24 2 18-6 30Z", PAPER) + solid("M14-14C14-68-64-68-74-22-98 0-88 34-50 34S14 20 14-14Z", VERMILION)
    head += oval(-34, -18, 13, 13, WHITE, 3) + oval(-36, -18, 6, 6, INK, 0) + line("M-80 14q14 10 30 4M-76-2h2") + blush(-18, 8)
    yield shadow(20, 52, 136, 16) + limb("M146-56q30 6 26 46", VERMILION, 6) + solid(body, VERMILION, saddle)
    yield moving("nod", -88, -58, 100, head, depth=FRONT)


@goods(320, -110, 70, Seat(-200, 4), Seat(200, -74))
def seesaw():
    log = solid(egg(0, 22, 44), DARK_WOOD) + oval(0, 22, 33, 33, PALE_WOOD, 3) + line("M0 22q10-6 8 6t-20 2 12-26 22 22", WOOD, 3)
    plank = shape(slab(-310, 8, 620, 20), shade(WOOD, 0.25)) + solid("M-296-26H296L310 12H-310Z", PALE_WOOD, box(-320, -30, 200, 50, VERMILION, 0), box(120, -30, 200, 50, SKY, 0))
    yield shadow(-10, 54, 290, 16) + log + at(0, -38, plank, paw(0, -8, 0.45, WOOD), turn=-11) + tuft(56, 64)


@goods(330, -330, 84, Seat(-130, -20), Seat(120, -20))
def treasure_ship():
    sail = solid("M-130-300Q0-316 130-300 166-200 130-110 0-130-130-110-100-200-130-300Z", PAPER, line("M-90-320q30 100 0 220M104-320q34 100 0 220", BLOSSOM, 22))
    yield shadow(0, 62, 290, 20) + limb("M0-20V-320", DARK_WOOD, 12) + sail + oval(14, -220, 56, 56, VERMILION) + paw(14, -222, 1.1, PAPER)
    yield limb("M-140-302Q0-318 140-302", DARK_WOOD, 8) + oval(0, -52, 256, 34, HOLLOW) + coin(-20, -66, -20) + coin(22, -70, 18) + coin(0, -52)
    hull = "M-314-140Q-270-50-170-44H180Q260-48 300-110C316-20 260 56 170 60H-150C-260 56-310-30-314-140Z"
    trim = line("M-304-96Q-260-24-170-22H180Q260-24 304-74", VERMILION, 22) + dots([(x, -22) for x in range(-170, 200, 58)], 6, GOLD)
    surf = solid(fluff(0, 58, 270, 12, 22), WATER, curls([(x, 60) for x in range(-210, 240, 70)], WHITE, 0.7))
    yield front(solid(hull, WOOD, trim, line("M-280 14H290", shade(WOOD, 0.3), 3)), oval(-310, -144, 15, 15, GOLD), surf)


@goods(160, -166, 70, Seat(0, -66))
def bundle():
    cloth = "M-96-74Q0-56 96-74C160-30 150 56 60 58H-60C-150 56-160-30-96-74Z"
    ear = solid("M0 0C10-50 50-70 76-62 72-24 40 4 0 0Z", MOSS, curls(((42, -32),), PAPER, 0.8), depth=6)
    yield shadow(-8, 50, 140, 18)
    yield only(IN_USE, at(80, -64, ear), at(-80, -64, ear, flip=True), oval(0, -76, 98, 22, shade(MOSS, 0.5)))
    yield only(FREE, solid("M-98-70Q0-140 98-70 0-30-98-70Z", MOSS), at(4, -100, ear), at(-4, -100, ear, flip=True), oval(0, -102, 20, 17, MOSS))
    yield only(None, solid(cloth, MOSS, curls(grid(-130, -40, 140, 60, 58, 38), PAPER)))


@goods(160, -270, 70, Seat(0, -52))
def torn_shoji():
    lattice = "".join(f"M{x}-256V0" for x in (-68, 0, 68)) + "".join(f"M-136 {y}H136" for y in (-200, -150, -100, -50))
    yield shadow(-8, 52, 150, 16) + box(-136, -256, 272, 296, WHITE) + line(lattice, WOOD, 7) + solid(slab(-136, -46, 272, 86, 2), WOOD, line("M-130-4H130", shade(WOOD, 0.3), 3))
    yield limb("M-136 44V-256H136V44Z", shade(WOOD, 0.2), 10) + shape(slab(-156, 38, 64, 22), DARK_WOOD) + shape(slab(92, 38, 64, 22), DARK_WOOD)
    yield flower(-102, -226, 10, BLOSSOM) + flower(102, -76, 10, BLOSSOM)
    yield only(FREE, shape(star(32, -126, 20, 9, 6), HOLLOW, 3))
    yield only(IN_USE, shape("M-84-48-122-84-92-104-118-156-76-160-78-214-34-194-2-238 28-196 82-218 78-164 120-150 94-108 118-76 84-48Z", HOLLOW, 3))


@goods(330, -320, 74, Seat(0, 16))
def palanquin():
    yield shadow(-8, 54, 220, 20) + solid(slab(-322, -290, 644, 28, 12), LACQUER, box(-330, -300, 50, 50, GOLD, 0), box(280, -300, 50, 50, GOLD, 0), depth=5)
    yield solid("M-170-250H170L190 50H-190Z", LACQUER) + solid("M-130-240H130L142 30H-142Z", tint(GOLD, 0.4), *(flower(x, y, 9, WHITE) for x, y in grid(-140, -210, 150, 0, 70, 50)))
    yield at(0, 4, cushion(VERMILION, corners=None), scale=0.9)
    roof = solid("M-214-244Q-150-316 0-314T214-244Q0-268-214-244Z", VERMILION, paw(0, -286, 0.5, GOLD))
    sill = solid(slab(-196, 22, 392, 42), LACQUER, *(flower(x, 43, 7, GOLD, PAPER) for x in range(-160, 170, 64)))
    yield front(roof, sill)
    for x in (-200, 200):
        yield moving("sway", x, -244, 80, line("M0 0V36", VERMILION, 5), at(0, 36, tassel(0, 0, 0), scale=1.4), depth=FRONT)


@goods(170, -170, 70, Seat(0, -66))
def mochi_mortar():
    grain = line("M-70-30q-8 40 0 80M-10-20v80M60-30q10 40 2 80", shade(WOOD, 0.3), 3)
    yield shadow(-8, 50, 136, 18) + limb("M150 56 134-130", PALE_WOOD, 10) + at(132, -134, solid(slab(-34, -24, 68, 48, 14), WOOD), turn=-8)
    yield solid(wall(-88, 116, 26, 36, 104, -20), WOOD, grain) + mouth(-88, 116, 28, PALE_WOOD, WHITE)
    yield shape("M-96-74q0 50 16 46t10-24q12 14 20-14Z", WHITE, 3)
    yield only(FREE, solid("M-80-84C-84-160 84-160 80-84Q0-60-80-84Z", WHITE, dots(((-22, -108), (22, -108)), 4, INK), blush(-42, -98), blush(42, -98), line("M-6-100q6 6 12 0", INK, 3)))


@goods(90, -110, 70, Seat(168, 30), shift=-100)
def goldfish_bowl():
    glass = "M-44-84C-106-30-76 52-34 54H34C76 52 106-30 44-84Z"
    weed = line("M-34 44q-16-20 0-36t-6-34", MOSS, 7) + dots(((-10, 46), (12, 48), (32, 44)), 9, STONE)
    yield shadow(-6, 52, 72, 14) + solid(glass, tint(WATER, 0.7), box(-90, -44, 180, 110, WATER, 0), weed, gleam("M52-36q14 26 4 50"))
    yield shape(fluff(0, -88, 52, 9, 9), SKY)
    fish = shape("M12 0 36-16Q28 0 36 16Z", VERMILION, 3) + oval(-4, 0, 21, 14, VERMILION, 3) + oval(-13, -3, 3, 3, INK, 0)
    yield moving("swim", 4, -2, 42, fish)
