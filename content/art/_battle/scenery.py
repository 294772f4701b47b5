"""The pieces that stand on the stages. Each has its foot on the origin."""

import random

from _cast.pen import DARK_WOOD, GOLD, INK, LIGHT_WOOD, MOSS, PAPER, VERMILION, WATER, WHITE
from _cast.pen import arc, blob, both, fill, line, oval, put, rounded, shade, solid, thing, twin

from .brush import EMBER, FLARE, glow, leaf, mix, polygon, puffs, star, tube

STONE = "#B9B4A4"
PINE = "#4F7C5A"


def tree(crown, fruit=None, seed=1):
    dice = random.Random(seed)
    trunk = [tube("0,0 -8,-110 10,-230", 58, 36, 26), tube("-4,-130 -60,-190 -96,-250", 26, 14), tube("2,-160 64,-210 92,-270", 24, 12)]
    drawing = thing(trunk, DARK_WOOD)
    for x, y, width in ((0, -330, 300), (-110, -230, 220), (112, -246, 220)):
        heap = [puff.at(x, y) for puff in puffs(width, width * 0.62)]
        drawing += solid(heap, crown, edge="trim") + shade(heap, 16)
        for k in range(4):
            spot = (x + (k - 1.5) * width * 0.19, y - dice.uniform(24, 86))
            if fruit:
                drawing += solid(oval(*spot, 14, 12), fruit, edge="line") + line(arc("-6,-11 0,-9 6,-11").at(*spot), PINE, 5)
            else:
                drawing += fill(star(5, 17, 8).at(*spot, dice.uniform(0, 70)), mix(crown, FLARE, 0.55))
    return drawing


def pine(color=PINE):
    drawing = thing(tube("0,0 22,-120 -18,-250 14,-380", 50, 34, 22), DARK_WOOD)
    for x, y, width in ((86, -170, 220), (-84, -260, 240), (20, -360, 250)):
        heap = [puff.at(x, y) for puff in puffs(width, width * 0.36)]
        drawing += solid(heap, color, edge="trim") + shade(heap, 12)
    return drawing


def fence():
    rails = [tube(f"-170,{y} 0,{y + 6} 170,{y - 2}", 16, 16) for y in (-46, -100)]
    posts = [rounded(13, 68, 10).at(x, -64, x / 60) for x in (-135, -45, 45, 135)]
    ties = [arc(f"{x - 10},{y - 9} {x},{y} {x + 10},{y + 9}") for x in (-135, -45, 45, 135) for y in (-44, -98)]
    return thing(rails, mix(LIGHT_WOOD, DARK_WOOD, 0.3)) + thing(posts, LIGHT_WOOD) + line(ties, DARK_WOOD, 5)


def grass(color=MOSS, height=120, head=None):
    """A clump of blades; `head` draws what grows on every other tip."""
    drawing = ""
    for k, lean in enumerate((-46, 44, -26, 24, -6, 8)):
        length = height * (0.7 + 0.07 * k)
        blade = solid(leaf(length, 22), mix(color, PAPER, 0.08 * (k % 3)), edge="line")
        drawing += put(blade + (put(head, 0, -length) if head and k >= 2 else ""), lean * 0.9, 0, lean)
    return drawing


RAPE_BLOSSOM = solid([oval(x, y, 13) for x, y in ((-12, 2), (12, 2), (0, -13), (0, 8))], FLARE, fill(oval(0, 0, 6), GOLD), "line")
CATTAIL = solid(rounded(9, 28, 9), DARK_WOOD, edge="line")


def bamboo(color=MOSS):
    drawing = ""
    for x, lean, width in ((-70, -2, 17), (64, 3, 20), (0, 0.5, 25)):
        joints = "".join(solid(rounded(width, 66, 9).at(0, -66 - k * 132), mix(color, PAPER, width / 90), fill(rounded(7, 70, 3).at(width - 5, -66 - k * 132), INK, 0.12), "line") for k in range(8))
        sprays = "".join(put(solid(leaf(96, 24), color, edge="line"), 0, -264 - k * 132 - x, side * turn) for k, side in enumerate((1, -1, 1, -1)) for turn in (62, 92, 122))
        drawing += put(joints + sprays, x, 0, lean)
    return drawing


def shoot():
    husk = twin("0,-120! 26,-64 40,0! 0,4")
    return thing(husk, mix(DARK_WOOD, LIGHT_WOOD, 0.4), line([arc("-40,-8 0,-30 28,-62"), arc("40,-4 0,-48 -22,-76")], INK, 4)) + put(grass(MOSS, 44), 0, -108, size=0.5)


def rocks(color=STONE, cap=MOSS):
    large, small = blob("-110,0! -104,-70 -44,-132 36,-118 84,-52 92,0!"), blob("50,6! 62,-44 116,-58 156,-22 160,6!")
    return thing(large, color, fill(blob("-120,-84 -60,-92 -20,-78 30,-98 70,-90 0,-160"), cap), 14) + thing(small, mix(color, PAPER, 0.2), depth=9)


def bridge():
    deck = "-280,-10 -140,-86 0,-110 140,-86 280,-10"
    posts = [rounded(9, 40, 7).at(x, y - 36) for x, y in ((-250, -28), (-130, -88), (0, -110), (130, -88), (250, -28))]
    legs = [rounded(11, 50, 4).at(x, -30) for x in (-130, 130)]
    knobs = [oval(x, y - 82, 12) for x, y in ((-250, -28), (0, -110), (250, -28))]
    return thing(legs, DARK_WOOD) + thing([tube(deck, 30, 30), tube(deck, 12, 12).at(0, -54), *posts], VERMILION) + thing(knobs, GOLD)


def gate():
    frame = [tube("130,0 124,-200 116,-390", 40, 32).pair(), rounded(176, 15, 4).at(0, -316), rounded(14, 40, 3).at(0, -360), tube("-200,-404 0,-390 200,-404", 30, 30)]
    rope = line(arc("-120,-292 0,-262 120,-292"), LIGHT_WOOD, 12) + "".join(solid(polygon("0,0 16,0 10,18 24,18 12,48 0,30 6,18 -4,18").at(x, y), WHITE, edge="line") for x, y in ((-66, -272), (-8, -260), (50, -270)))
    return thing(frame, mix(VERMILION, INK, 0.12), depth=8) + thing(tube("-218,-434 0,-416 218,-434", 24, 24), "#3D3F52") + both(thing(rounded(26, 20, 6).at(130, -18), "#3D3F52")) + rope


def stone_lantern():
    body = [twin("0,0 56,0! 46,-26! 20,-34 18,-110 48,-124! 48,-142! 0,-142"), rounded(34, 30, 6).at(0, -172)]
    roof = [twin("0,-252 30,-232 78,-214! 62,-196! 0,-198"), oval(0, -262, 13)]
    color = mix(STONE, "#35527A", 0.3)
    return glow(0, -172, 150, FLARE, 0.6) + thing(body, color) + solid(rounded(17, 17, 6).at(0, -170), FLARE, edge="line") + thing(roof, color)


def waterfall():
    cliff = blob("-230,0! -216,-240 -170,-430 -60,-470 90,-460 190,-400 224,-200 236,0!")
    streaks = [arc(f"{x},{top} {x * 1.04},{top + 70} {x * 1.1},{top + 150}") for x, top in ((-34, -430), (22, -380), (-8, -260), (40, -200), (-44, -190))]
    water = solid(tube("0,-470 0,-240 0,0", 110, 130, 160), WATER, line(streaks, WHITE, 7), "line")
    return thing(cliff, "#8593A0", fill(oval(0, -480, 260, 90), PINE), 22) + water + solid(puffs(280, 96), WHITE, edge="line")


def vent():
    cone = blob("-120,0! -70,-60 -44,-130! 40,-126! 72,-56 124,0!")
    lava = fill(blob("-50,-140 -34,-84 -16,-106 4,-56 22,-102 46,-140"), EMBER)
    return glow(0, -130, 130, EMBER, 0.6) + thing(cone, "#6B4A48", lava, 14)
