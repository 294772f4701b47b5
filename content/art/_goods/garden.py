"""Goods from out of doors. Nothing stops a player from putting the pond on the tatami."""

import math

from _room_pen import *
from _thing_pen import *

from .item import FREE, FRONT, IN_USE, OUTSIDE, Seat, front, goods, moving, only

EARTH = mix(DARK_WOOD, WOOD, 0.45)


def cucumber(x, y, turn):
    return at(x, y, solid("M-10 0C-18 30-12 60 0 76 16 80 14 60 10 44S16 10 10 0Q0-10-10 0Z", MOSS, dots(((0, 14), (-3, 34), (3, 56)), 2, PAPER), depth=4), turn=turn)


def ring_of_rocks(angles, rx, ry):
    places = sorted(((math.sin(math.radians(a)) * ry, math.cos(math.radians(a)) * rx, a) for a in angles))
    return "".join(rock(x, y, 38 + a % 7 * 2, 22 + a % 5 * 2, shade(STONE, a % 3 * 0.08)) for y, x, a in places)


@goods(165, -110, 80, Seat(0, 10))
def wooden_tub():
    staves = line("".join(f"M{x}-40 {x * 0.92:.0f} 90" for x in range(-120, 130, 40)), shade(WOOD, 0.3), 3)
    duck = solid("M-22-6C-40-44 2-50 0-20Q14-14 26-26C36 10-14 16-22-6Z", GOLD, depth=4) + shape("M-26-30l-12 4 12 5Z", ORANGE, 3) + oval(-16, -30, 2.5, 2.5, INK, 0)
    yield shadow(-8, 56, 146, 22) + mouth(-44, 148, 42, PALE_WOOD, WATER) + gleam("M-90-52q20-10 44-10M50-30q24-2 40-10", 4)
    yield front(solid(wall(-44, 148, 42, 34, 134), WOOD, staves, line(hoop(14, 142, 42), MOSS, 11)), limb(hoop(-44, 143, 39), PALE_WOOD, 7))
    yield moving("bob", 116, -44, 52, duck, depth=FRONT)


@goods(140, -146, 72, Seat(0, -98))
def big_jar():
    clay = mix(DARK_WOOD, VERMILION, 0.3)
    drips = shape("M-150-130H150V-56q-16 30-32 0t-30 6q-10 50-28 4t-34 0q-14 26-30 0t-30 2q-12 44-28 0t-36-10q-16 20-52-10Z", tint(SKY, 0.3), 0)
    yield shadow(-8, 52, 116, 18) + solid(wall(-114, 92, 22, 40, 72, 62), clay, drips, gleam("M96-20q-2 24-16 42"), depth=20) + mouth(-116, 104, 25, SKY)


@goods(170, -110, 72, Seat(0, -34))
def leaf_pile():
    colours = (VERMILION, GOLD, ORANGE)
    yield shadow(-6, 50, 158, 20) + solid(fluff(0, -12, 120, 52, 13), shade(ORANGE, 0.12))
    yield maple(-60, -62, -30, GOLD) + maple(10, -72, 10, VERMILION) + maple(74, -56, 40, ORANGE)
    leaves = [maple(x, y + x % 11, x * 5, colours[(i + y) % 3]) for i, (x, y) in enumerate(grid(-112, -16, 110, 40, 46, 25))]
    yield front(solid(fluff(0, 14, 142, 38, 14), ORANGE), *leaves)
    yield moving("sway", 140, -76, 36, maple(0, 0, 30, VERMILION, 0.8))


@goods(170, -110, 70, Seat(-22, 26))
def dug_hole():
    yield solid("M10-10C30-100 130-110 162 10Z", EARTH, dots(((80, -50), (116, -30), (60, -24)), 4, DARK_WOOD)) + bone(104, -72, -50, 0.8)
    yield solid(fluff(-14, 12, 138, 44, 15), EARTH) + oval(-22, 6, 98, 28, HOLLOW) + tuft(-138, -8)
    yield front(rock(-84, 42, 20, 11, EARTH), rock(40, 44, 16, 9, EARTH), at(126, 44, limb("M0-20V-56", VERMILION, 9), solid("M-17-24H17Q20 4 0 16-20 4-17-24Z", STEEL, depth=4), turn=20))


@goods(330, -380, 72, Seat(-150, -36), Seat(140, -36))
def parasol_bench():
    ribs = "".join(f"M0-70 {x} 30" for x in range(-200, 201, 50))
    canopy = solid("M-220 10Q-120-56 0-70 120-56 220 10 0 44-220 10Z", VERMILION, line("M-150-24Q0 4 150-24", PAPER, 13), line(ribs, shade(VERMILION, 0.3), 2.5))
    yield shadow(-8, 54, 300, 18) + limb("M-10-40 6-310", STRAW, 9) + at(6, -300, canopy, box(-12, -80, 24, 16, LACQUER, 3, 5), turn=3)
    yield limb("M-256 10V54M256 10V54", DARK_WOOD, 20) + solid("M-274-76H274L304-14H-304Z", tint(VERMILION, 0.12)) + solid("M-304-14H304V24Q0 34-304 24Z", shade(VERMILION, 0.1))
    yield oval(-4, -30, 40, 12, LACQUER) + teacup(-4, -28)


@goods(330, -150, 104, Seat(-130, 22), Seat(130, 22))
def pond():
    yield line("M262-40q0-60-14-96M280-40q6-50 24-76M246-40q-10-30-34-52", MOSS, 7) + flower(248, -132, 11, PLUM) + flower(302, -112, 10, PLUM)
    yield solid(egg(0, 6, 290, 78), WATER, gleam("M-60-30h70M-20-14h60M190-20h40", 4)) + ring_of_rocks(range(186, 360, 17), 284, 72)
    yield "".join(oval(x, 22, 108, 20, tint(WATER, 0.45), 0) for x in (-130, 130))
    yield front(ring_of_rocks(range(8, 180, 18), 280, 72))
    pad = shape("M0 0 34-8C20-24-38-18-38 2S30 22 38 4Z", LEAF, 3) + shape("M-4-4C-30-8-28-24-26-30L-12-22-4-40 4-22 18-30C20-24 22-8-4-4Z", BLOSSOM, 3)
    yield moving("bob", 0, 26, 46, pad, depth=FRONT)


@goods(175, -322, 74, Seat(0, 22))
def fox_shrine():
    yield shadow(-8, 54, 160, 20) + solid("M-136-22H136L160 42H-160Z", STONE) + shape(slab(-160, 40, 320, 22), shade(STONE, 0.2))
    yield solid(slab(-76, -150, 152, 130, 4), PALE_WOOD, box(-48, -120, 96, 92, HOLLOW), line("M-24-120v92M0-120v92M24-120v92M-48-90h96M-48-60h96", WOOD, 4))
    yield solid("M-104-136Q-40-160 0-206 40-160 104-136L96-120Q30-140 0-172-30-140-96-120Z", MOSS, depth=5)
    yield limb("M-126 10-114-280M126 10 114-280M-146-246H146", VERMILION, 18) + limb("M-126 14v-18M126 14v-18", LACQUER, 20)
    yield solid("M-170-312Q0-290 170-312L160-278Q0-266-160-278Z", VERMILION, line("M-170-312Q0-290 170-312", LACQUER, 22), depth=5) + box(-16, -282, 32, 44, GOLD, 3, 4)
    yield front(oval(118, 48, 40, 13, WHITE), solid(slab(92, 22, 52, 26, 11), mix(GOLD, WOOD, 0.6), depth=5))
    for x in (-80, 80):
        yield moving("sway", x, -234, 48, streamer(0, 0))


@goods(320, -330, 80, Seat(-186, 10), Seat(186, 10))
def moon_stand():
    yield shadow(-8, 58, 306, 20) + limb("M0-40V-200", DARK_WOOD, 8) + solid(egg(0, -226, 96), tint(GOLD, 0.45), dots(((-34, -250), (40, -196), (26, -272)), 14, tint(GOLD, 0.2)))
    yield solid(fluff(58, -158, 66, 12, 9), WHITE, depth=5) + solid("M-280-44H280L308 40H-308Z", INDIGO, *(sparkle(x, y, 8, PAPER) for x, y in grid(-290, -24, 300, 40, 90, 40)))
    yield shape(slab(-308, 38, 616, 26), WOOD)
    plumes = "".join(line(f"M0 0Q{x * 0.2}-90 {x * 0.6}-{y}", MOSS, 4) + leaf(x * 0.6, -y, -90 + x, STRAW, 56) for x, y in ((-50, 120), (0, 150), (46, 126)))
    yield moving("sway", -266, -66, 210, plumes)
    yield only(None, at(-266, -22, solid(wall(-50, 13, 5, -4, 18, 18), WHITE, depth=5)))
    dumplings = [solid(egg(x, y, 17), WHITE, depth=4) for x, y in ((-32, -36), (0, -36), (32, -36), (-16, -62), (16, -62), (0, -88))]
    yield front(solid("M-38-10H38L44 40H-44Z", PALE_WOOD, oval(0, 16, 12, 12, HOLLOW, 3)), *dumplings, solid("M-62-26H62L54-6H-54Z", PALE_WOOD, depth=4))


@goods(175, -270, 72, Seat(60, 34, OUTSIDE))
def stone_lantern():
    post = solid("M-24-110H24L30 14H-30Z", STONE) + solid(slab(-56, 6, 112, 36, 12), STONE) + solid("M-58-128H58L40-100H-40Z", STONE)
    lamp = solid(slab(-42, -196, 84, 70), STONE) + box(-24, -182, 48, 44, GOLD, 3, 10) + oval(0, -250, 15, 17, STONE)
    roof = solid("M-80-204Q-36-208-14-240H14Q36-208 80-204 76-184 56-186H-56Q-76-184-80-204Z", STONE, shape(fluff(-24, -222, 30, 14, 7), MOSS, 0))
    yield solid(fluff(10, 36, 146, 24, 15), LEAF, depth=6) + at(-88, 0, post, lamp, roof) + tuft(-146, 46)
    yield moving("glow", -88, -160, 70, oval(0, 0, 64, 64, tint(GOLD, 0.4), 0, 0.35), shape("M0-15Q16 6 0 13-16 6 0-15Z", WHITE, 0))


@goods(320, -300, 80, Seat(-40, 34))
def snow_hut():
    snow = tint(WATER, 0.86)
    dome = "M-290 50C-300-400 220-400 210 50Q-40 76-290 50Z"
    yield solid(fluff(0, 46, 296, 20, 19), snow, depth=6) + solid(dome, snow, line("M-200-190q20-30 50-44M110-150q16 30 20 60", tint(WATER, 0.3), 5), depth=24)
    yield solid("M-186 52C-200-330 120-330 106 52Z", tint(ORANGE, 0.45), depth=26) + oval(-40, 36, 132, 22, STRAW)
    ears = shape("M-36-96-32-138-6-114ZM36-96 32-138 6-114Z", WHITE)
    face = dots(((-15, -88), (15, -88), (0, -76)), 4.5, INK) + blush(-26, -74) + blush(26, -74) + limb("M-30-52Q0-40 30-52l4 26", VERMILION, 9)
    yield front(at(240, 48, solid(egg(0, -20, 52, 42), WHITE, depth=7), ears, solid(egg(0, -84, 44, 36), WHITE, depth=6), face))


@goods(330, -170, 104, Seat(-176, 24), Seat(0, -4), Seat(176, 24))
def hot_spring():
    bath = mix(WATER, LEAF, 0.22)
    yield "".join(solid(slab(x, -156 + abs(x) // 9, 30, 130, 12), mix(LEAF, STRAW, 0.6), depth=5) for x in range(-225, 200, 30)) + line("M-224-106H224", DARK_WOOD, 7)
    yield solid(egg(0, 6, 292, 78), tint(bath, 0.25)) + ring_of_rocks(range(184, 360, 19), 286, 68)
    yield "".join(oval(x, y, 98, 18, tint(bath, 0.6), 0) for x, y in ((-176, 24), (0, -4), (176, 24)))
    yield front(ring_of_rocks(range(6, 180, 21), 282, 74))
    yield moving("bob", -20, 34, 30, solid(egg(0, 0, 18, 15), GOLD, depth=4), leaf(2, -12, -30, MOSS, 20), depth=FRONT)
    for x in (-270, 84, 280):
        yield moving("drift", x, -50, 60, steam(), depth=FRONT)


@goods(170, -300, 70, Seat(0, 30))
def cucumber_arch():
    arch = "M-132 30V-170C-132-310 132-310 132-170V30"
    yield solid(fluff(0, 32, 148, 24, 14), EARTH, depth=6) + line("M-66 10V-254M0 10V-274M66 10V-254M-132-60H132M-132-130H132M-128-200H128", STRAW, 6) + limb(arch, STRAW, 10)
    for i, (x, y) in enumerate(((-132, -20), (-134, -110), (-126, -200), (-70, -260), (6, -272), (80, -254), (128, -190), (134, -100), (132, -14))):
        yield solid(fluff(x, y, 24, 19, 5), LEAF if i % 2 else MOSS, depth=5) + (flower(x + 14, y + 14, 7, GOLD, ORANGE) if i % 3 == 0 else "")
    for x, y in ((-104, -206), (112, -170), (-142, -96)):
        yield moving("sway", x, y, 86, cucumber(0, 4, 0))


@goods(175, -170, 72, Seat(76, 36, OUTSIDE))
def bamboo_fountain():
    basin = solid(wall(-6, 60, 17, 38, 48, 16), STONE) + mouth(-6, 60, 19, STONE, WATER)
    yield solid(fluff(4, 38, 150, 22, 15), shade(STONE, 0.04), dots(grid(-140, 30, 150, 60, 36, 16), 3, shade(STONE, 0.3)), depth=5)
    yield limb("M-30 10V-150H-96", LEAF, 15) + line("M-104-146q-14 4-16 44", WATER, 7) + line("M-38-60h16M-38-110h16") + limb("M-66-10V-76", DARK_WOOD, 9) + at(-104, 4, basin)
    yield moving("tip", -66, -72, 90, solid("M-76-14H60V14H-56Z", LEAF, line("M-10-14v28M30-14v28"), depth=5), oval(0, 0, 5, 5, DARK_WOOD, 2))


@goods(165, -140, 72, Seat(0, -106))
def rice_bales():
    def bale(x, y, half):
        straws = line("".join(f"M{-half} {row}H{half}" for row in range(-28, 40, 14)), shade(STRAW, 0.2), 2.5)
        ropes = line("".join(f"M{half * k:.0f}-50q-14 50 0 100" for k in (-0.45, 0.1, 0.62)), DARK_WOOD, 7)
        ends = shape(fluff(0, 0, half + 4, 34, 20), tint(STRAW, 0.3), 3)
        return at(x, y, ends, solid(slab(-half, -46, half * 2, 92, 32), STRAW, straws, ropes))

    yield shadow(-8, 54, 156, 16) + bale(-76, 12, 76) + bale(76, 12, 76) + bale(0, -78, 122)
    yield solid(slab(-26, -62, 52, 66, 4), WHITE, depth=4) + paw(0, -30, 0.55, VERMILION)
