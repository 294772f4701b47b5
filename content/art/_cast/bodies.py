"""A dog's body in every pose, standing on the origin. Side views face left."""

import random
from dataclasses import dataclass, field

from .pen import BLOSSOM, DARK_WOOD, INDIGO, PAPER, arc, blob, fill, limb, line, oval, put, shade, shadow, solid, thing, twin


@dataclass
class Body:
    trunk: list  # takes the coat's fur edge
    behind: list = field(default_factory=list)  # limbs under the trunk
    limbs: list = field(default_factory=list)  # limbs over it, each with its own line
    bib: list = field(default_factory=list)
    socks: list = field(default_factory=list)
    saddle: list = field(default_factory=list)
    toes: list = field(default_factory=list)
    pads: list = field(default_factory=list)
    neck: tuple | None = None  # x, y and turn of the chin, where it shows
    ground: tuple | None = None  # the shadow's x and half width


def toes(x, y, turn=0):
    return [arc(f"{dx},-7 {dx},0").at(x, y, turn) for dx in (-5, 5)]


def side_toes(x, y):
    return [arc(f"{dx + 2},-7 {dx},-3 {dx},0").at(x, y) for dx in (0, 10)]


SIT_TRUNK = twin("0,-128 40,-118 55,-84 56,-52 40,-14 0,-10")
CHEST = twin("0,-130 34,-116 36,-80 22,-52 14,-20 0,0")

BODIES = {
    "sit": Body(
        [SIT_TRUNK, *blob("30,-70 60,-62 76,-36 70,-12 34,-8").pair()],
        limbs=oval(62, -8, 20, 10, 6).pair() + arc("6,-50 6,-18 9,-2 24,3 39,-2 42,-18 45,-46").pair(),
        bib=[CHEST],
        socks=oval(26, 2, 21, 22).pair() + oval(64, -6, 23, 13).pair(),
        saddle=oval(70, -66, 28, 40).pair(),
        toes=toes(24, 3) + toes(-24, 3),
        neck=(-3, -101, 0),
        ground=(0, 98),
    ),
    "beg": Body(
        [twin("0,-138 36,-128 52,-88 64,-44 52,-8 0,-2")],
        limbs=oval(52, -16, 18, 22, 24).pair() + arc("44,-96 26,-90 13,-74 16,-58 32,-57 48,-72").pair(),
        bib=[twin("0,-140 30,-120 34,-80 36,-36 22,-8 0,-4")],
        socks=oval(54, -14, 24, 26).pair() + oval(22, -66, 17).pair(),
        saddle=oval(76, -70, 26, 36).pair(),
        toes=toes(22, -58, 10) + toes(-22, -58, -10),
        pads=oval(52, -12, 8, 9, 24).pair(),
        neck=(-3, -113, 0),
        ground=(0, 84),
    ),
    "lie": Body(
        [blob("-78,-70 -20,-86 46,-84 96,-68 112,-32 96,-6 20,-3 -70,-6 -92,-34")],
        behind=[blob("-70,-32 -104,-28 -126,-20 -126,-6 -100,-3 -60,-8")],
        limbs=[arc("-26,-32 -58,-24 -82,-18 -84,-2 -60,3 -14,0"), arc("74,-56 50,-48 44,-26! 24,-20 22,-3 50,2 88,-2")],
        bib=[oval(-70, -30, 40, 44), oval(0, 4, 50, 18)],
        socks=[oval(-74, -8, 26, 18), oval(-118, -14, 22), oval(30, -8, 22, 16)],
        saddle=[oval(44, -86, 62, 36)],
        toes=side_toes(-76, 1) + side_toes(-119, -4) + side_toes(29, 0),
        ground=(-4, 136),
    ),
    "flop": Body(
        [blob("-70,-56 -10,-68 50,-72 96,-56 108,-26 90,-4 10,-2 -70,-4")],
        behind=[blob("-90,-26 -128,-24 -148,-16 -146,-2 -120,1 -80,-2")],
        limbs=[arc("76,-34 104,-26 132,-24 146,-12 136,1 100,2 66,-2"), arc("16,-30 8,-16 0,-2 12,7 32,4 44,-18")],
        bib=[oval(-70, -10, 50, 30)],
        socks=[oval(-140, -10, 22), oval(138, -10, 22), oval(14, 4, 22, 15)],
        saddle=[oval(44, -74, 60, 34)],
        toes=side_toes(-140, 0) + toes(15, 6, 10),
        pads=[oval(134, -11, 7, 6)],
        ground=(0, 152),
    ),
    "curl": Body(
        [blob("-70,-66 -34,-122 30,-138 90,-112 114,-60 96,-14 24,2 -60,-8")],
        limbs=[arc("92,-84 70,-100 46,-92 38,-70")],
        saddle=[oval(44, -134, 66, 36)],
        ground=(-4, 128),
    ),
    "belly": Body(
        [blob("-70,-62 -10,-84 52,-82 98,-58 104,-24 80,-3 10,0 -70,-6")],
        behind=[blob("-8,-66 -8,-98 -18,-114 -10,-128 10,-122 22,-98 24,-66"), blob("54,-66 58,-98 64,-120 82,-124 90,-108 86,-88 88,-56")],
        limbs=[arc("16,-52 14,-68 8,-84 18,-100 37,-92 45,-72 47,-54"), arc("74,-54 88,-74 106,-94 124,-92 128,-74 112,-54 100,-30")],
        bib=[oval(22, -70, 78, 42)],
        socks=[oval(-6, -120, 24), oval(76, -118, 24), oval(24, -90, 24), oval(118, -86, 22)],
        saddle=[oval(30, 4, 70, 24)],
        pads=[oval(76, -110, 6, 7), oval(23, -86, 6, 7), oval(115, -81, 7, 8, 40)],
        ground=(-10, 136),
    ),
    "bow": Body(
        [blob("-70,-56 -14,-78 30,-116 70,-128 100,-106 102,-68 66,-44 10,-16 -50,-4")],
        behind=[blob("40,-60 42,-28 36,-16 38,-5 58,-4 68,-20 74,-60"), blob("-70,-30 -110,-26 -134,-19 -134,-5 -106,-2 -60,-6")],
        limbs=[arc("62,-70 70,-44 76,-22 70,-12 72,1 94,2 103,-12 104,-48 102,-84"), arc("-14,-34 -52,-22 -84,-16 -86,0 -58,4 -8,-6")],
        bib=[oval(10, -10, 66, 24, -28)],
        socks=[oval(86, 0, 26, 22), oval(48, -4, 20, 18), oval(-78, -6, 26, 18), oval(-126, -12, 22)],
        saddle=[oval(34, -116, 62, 32, -32)],
        toes=side_toes(-78, 2) + side_toes(-127, -3) + side_toes(78, 2),
        ground=(-12, 134),
    ),
    "stand": Body(
        [blob("-62,-108 -10,-112 50,-112 88,-96 96,-62 70,-36 10,-30 -48,-36 -72,-68")],
        behind=[blob("-64,-60 -62,-26 -68,-14 -64,-4 -44,-4 -34,-24 -30,-60"), blob("30,-56 34,-26 28,-14 32,-4 52,-4 60,-24 64,-56")],
        limbs=[arc("-32,-50 -30,-22 -36,-10 -32,2 -10,2 -1,-16 4,-48"), arc("54,-58 62,-36 66,-20 61,-10 65,2 86,2 95,-14 96,-44 95,-72")],
        bib=[oval(-58, -70, 32, 42), oval(24, -26, 36, 16)],
        socks=[oval(x, -2, 24, 20) for x in (-54, -18, 42, 78)],
        saddle=[oval(40, -112, 56, 38)],
        toes=side_toes(-27, 2) + side_toes(70, 2),
        neck=(-44, -90, 6),
        ground=(12, 108),
    ),
    "back": Body(
        [twin("0,-128 38,-118 54,-84 70,-46 68,-14 40,0 0,2")],
        behind=oval(68, -12, 19, 11, -14).pair(),
        socks=oval(84, -14, 16).pair(),
        saddle=[oval(0, -76, 48, 50)],
        ground=(0, 98),
    ),
    "rump": Body(
        [twin("0,-104 38,-96 62,-66 64,-28 54,0! 0,0!")],
        limbs=oval(40, -14, 19, 24, -14).pair(),
        bib=[twin("0,-58! 16,-70 34,-56 30,-24 12,4 0,8")],
        socks=oval(40, -14, 24, 28).pair(),
        saddle=[oval(0, -110, 56, 28)],
        pads=oval(41, -19, 9, 8).pair() + [pad for x, y in ((33, -2), (43, 1), (51, -5)) for pad in oval(x, y, 3.4).pair()],
    ),
    "paws": Body(
        [],
        limbs=blob("26,-8 44,-16 62,-8 63,8 44,16 25,8").pair(),
        socks=oval(44, 0, 30).pair(),
        toes=toes(44, 15) + toes(-44, 15),
    ),
}


def _scatter(step):
    dice = random.Random(3)
    for row, y in enumerate(range(-130, 10, step)):
        for x in range(-150, 150, step):
            yield x + row % 2 * step / 2 + dice.uniform(-6, 6), y + dice.uniform(-6, 6), dice.uniform(0.7, 1.2)


def _markings(look, body):
    coat = look.coat
    stripe = blob("-2,-18! 4,-2 1,18! -3,0")
    paints = {
        "bib": lambda: fill(body.bib, coat.light),
        "socks": lambda: fill(body.socks, coat.light),
        "boots": lambda: fill(body.socks, coat.patch),
        "saddle": lambda: fill(body.saddle, coat.patch),
        "spots": lambda: fill([oval(x, y, 7 * size, 6 * size) for x, y, size in _scatter(34)], coat.patch),
        "brindle": lambda: fill([stripe.at(x, y, 12, size) for x, y, size in _scatter(28)], coat.patch),
        "cords": lambda: line([arc("0,-12 2,0 0,12").at(x, y) for x, y, _ in _scatter(24)], coat.light, 3.5),
    }
    return "".join(paints[name]() for name in look.marks)


def body(look, name, grounded=True):
    """The body stretched to the breed's build. Forepaws on a rim keep their shape."""
    plan, coat = BODIES[name], look.coat
    wide, tall = look.build
    marks = _markings(look, plan)
    trunk = [shape.furred(look.fur) for shape in plan.trunk]
    drawing = shadow(*plan.ground) if plan.ground and grounded else ""
    drawing += "".join(solid(layer, coat.fur, marks) for layer in (plan.behind, trunk) if layer)
    drawing += "".join(limb(shape, coat.fur, marks) for shape in plan.limbs)
    chin = [oval(plan.neck[0], plan.neck[1] - 8, 58, 24)] if plan.neck else []
    drawing += shade([plan.behind, trunk, plan.limbs], 8, chin) + line(plan.toes, width=3) + fill(plan.pads, BLOSSOM)
    if name != "paws":
        drawing = f'<g transform="scale({wide} {tall})">{drawing}</g>'
    if plan.neck and look.neck:
        x, y, turn = plan.neck
        drawing += put(look.neck(), x * wide, y * tall, turn)
    return drawing


def bowl():
    food = [oval(x, y, 9, 8) for x, y in ((-24, -33), (22, -33), (-8, -38), (8, -37))]
    dish = twin("0,-30 44,-32! 44,-14 32,2! 0,4")
    return thing(food, DARK_WOOD) + thing(dish, INDIGO, line(arc("-46,-20 0,-17 46,-20"), PAPER, 4))
