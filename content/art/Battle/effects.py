"""What the battle's effects are made of. prefabs/Battle/effects.py sets these in motion."""

from _battle.brush import AZURE, EMBER, FLARE, ICE, WISP, bolt, cloud, fitted, flame, glint, glow, leaf, mix, polygon, spiral, star, tube
from _cast.pen import DARK_WOOD, GOLD, INDIGO, INK, LIGHT_WOOD, MOSS, PAPER, VERMILION, WATER, WHITE
from _cast.pen import arc, blob, fill, line, oval, put, solid, thing, twin

SHADE = "#7A5A9A"


def _stroke(shapes, color, width):
    return line(shapes, INK, width + 8) + line(shapes, color, width)


def _jaw():
    teeth = [twin("0,62! 16,22 21,-8! 0,-12").at(x, abs(x) * 0.2 - 6, x * 0.08, 1.25 if abs(x) > 80 else 0.85) for x in (-96, -56, -19, 19, 56, 96)]
    return thing(teeth, WHITE) + solid(tube("-126,18 -64,-12 0,-20 64,-12 126,18", 12, 32, 12), VERMILION, edge="trim")


def _arrow(color):
    return thing(polygon("0,-52 42,-2 18,-2 18,46 -18,46 -18,-2 -42,-2"), color)


def _torrent():
    streaks = [arc(f"{x},{top} {x},{top + 110} {x},{top + 240}") for x, top in ((-130, -760), (-50, -620), (40, -780), (120, -560), (-110, -380), (10, -330), (140, -270))]
    return solid(tube("0,-800 0,-400 0,60", 330, 360, 430), WATER, fill(tube("60,-800 70,-400 90,60", 120, 170), AZURE, 0.5) + line(streaks, WHITE, 12), "trim")


MOTIFS = {
    "burst": solid(star(9, 130, 62), FLARE, fill(star(9, 82, 42), WHITE), "trim"),
    "blast": solid(star(13, 220, 120), EMBER, fill(star(13, 170, 96), FLARE) + fill(star(9, 100, 56), WHITE)),
    "star": solid(star(5, 32, 15), FLARE, edge="line"),
    "glint": solid(glint(40), WHITE, fill(glint(22), FLARE), "line"),
    "slash": solid(blob("170,-150! 50,30 -170,150! 10,-14"), WHITE, line(arc("150,-110 44,26 -130,130"), WATER, 12), "trim"),
    "jaw": _jaw(),
    "wave": _stroke(arc("20,-100 -22,-52 -36,0 -22,52 20,100"), PAPER, 14),
    "ring": _stroke(oval(0, 0, 130), FLARE, 10),
    "halo": glow(0, 0, 190, WHITE, 0.9),
    "gloom": glow(0, 0, 190, SHADE, 0.9),
    "flame": flame(0, 50, 1),
    "wisp": flame(0, 50, 1, colors=(SHADE, mix(SHADE, WISP[1], 0.5), WISP[2])),
    "drop": thing(twin("0,-44! 24,0 20,24 0,32"), WATER, fill(oval(-8, 8, 5, 9), WHITE)),
    "splash": thing(twin("0,-120 26,-50! 76,-104 70,-20! 140,-44 96,50 0,74"), WATER, fill(oval(0, 50, 80, 40), AZURE, 0.6), 10),
    "bolt": bolt(0, 0, 3),
    "rock": thing(blob("-40,10! -28,-28! 12,-38! 42,-8! 28,32! -14,36!"), mix(LIGHT_WOOD, DARK_WOOD, 0.5), depth=10),
    "gust": _stroke([spiral(0, 0, 84), arc("84,0 104,-50 170,-84")], "#DDEBC8", 12),
    "shard": thing(polygon("0,-84 24,-40 16,30 -16,30 -24,-40"), ICE, line(arc("0,-80 2,-30 0,30"), WHITE, 7)),
    "leaf": solid(leaf(64, 32), mix(MOSS, FLARE, 0.3), line(arc("0,0 1,-24 0,-48"), MOSS, 4), "line"),
    "up": _arrow(EMBER),
    "down": put(_arrow(mix(INDIGO, WATER, 0.4)), turn=180),
    "shield": thing(twin("0,-130! 50,-104 104,-100! 96,20 52,92 0,130!"), WATER, line(twin("0,-102! 80,-78! 72,14 0,102!"), WHITE, 8) + fill(star(5, 44, 20), GOLD), 14),
    "puff": put(cloud(170, PAPER, LIGHT_WOOD), 0, 36),
    "foam": put(cloud(240), 0, 40),
    "torrent": _torrent(),
}


def pictures():
    for name, drawing in MOTIFS.items():
        yield f"Battle/Effect/{name}", fitted(drawing, 16)
