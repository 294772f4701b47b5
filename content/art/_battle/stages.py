"""The stages: a still sky, ground that repeats every screen, and the pieces that roll past behind and in front."""

import random
from typing import Callable, NamedTuple

from _cast.pen import GOLD, INK, MOSS, PAPER, VERMILION, WATER, WHITE, arc, blob, fill, line, oval, put, solid

from . import scenery
from .brush import EMBER, FLARE, cloud, glint, glow, leaf, mix, star

WIDTH = 1080


class Stage(NamedTuple):
    sky: tuple  # its colours at the top and at the horizon
    distance: Callable
    verge: str
    path: str
    litter: str  # a drawing that is strewn over the path
    far: tuple
    front: tuple
    weather: str = None


def _ridge(color, *heights):
    step = (WIDTH + 120) / (len(heights) - 1)
    tops = " ".join(f"{-600 + i * step:.0f},{-height}" for i, height in enumerate(heights))
    return solid(blob(f"-640,60! {tops} 640,60!"), color, edge="line")


def _clouds(color=WHITE, curl="#A9C8DA"):
    return "".join(put(cloud(width, color, curl), x, y) for x, y, width in ((-320, -400, 260), (330, -560, 300), (-120, -760, 340), (260, -1020, 280)))


def _hills():
    return glow(330, -400, 260) + _clouds() + _ridge("#A9C2B0", 200, 310, 220, 170, 280, 230) + _ridge("#9DB87A", 150, 90, 130, 190, 120, 80)


def _grove():
    canes = "".join(line(arc(f"{x},0 {x + 6},-600 {x + 20},-1300"), "#A9C48A", 22 + x % 17) for x in range(-560, 600, 83))
    beams = "".join(fill(blob(f"{x + 520},-1300! {x + 660},-1300! {x + 110},0! {x - 80},0!"), WHITE, 0.28) for x in (-460, -60, 300))
    return canes + _ridge("#8FAE74", 70, 110, 80, 120, 70, 100) + beams


def _riverside():
    ripples = [arc(f"{x},{y} {x + 40},{y + 6} {x + 90},{y}") for x, y in ((-470, -90), (-210, -66), (30, -104), (300, -76))]
    return _clouds() + _ridge("#A5B6CC", 260, 380, 250, 330, 420, 270) + _ridge("#9DB87A", 190, 160, 200, 170, 160, 210) + _ridge(WATER, 126, 128, 124) + line(ripples, WHITE, 6)


def _night():
    dice = random.Random(3)
    stars = "".join(fill(glint(dice.uniform(6, 15)).at(dice.uniform(-530, 530), dice.uniform(-1280, -280)), FLARE, 0.85) for _ in range(44))
    moon = glow(-270, -390, 250, FLARE, 0.5) + solid(oval(-270, -390, 84), "#FBEBB0", fill([oval(-296, -410, 20), oval(-242, -364, 14)], GOLD, 0.25), "line")
    return stars + moon + put(cloud(240, "#6A7FA6", "#4A6090"), -180, -310) + _ridge("#34496C", 180, 250, 190, 270, 200, 240) + _ridge("#31505A", 120, 80, 140, 90, 130, 100)


def _tarn():
    ripples = [oval(x, y, 46, 7) for x, y in ((-400, -100), (-130, -70), (140, -112), (390, -80))]
    return _ridge("#7F93AA", 320, 520, 340, 300, 480, 360) + _clouds("#C9D2DC", "#8FA0B4") + _ridge("#5F8478", 200, 240, 170, 200, 250, 190) + _ridge("#7FB2C4", 142, 144, 140) + line(ripples, WHITE, 3)


def _crater():
    cone = blob("-420,0! -170,-260 -70,-430! 150,-424! 260,-250 520,0!")
    lava = fill(blob("-90,-450 -70,-330 -30,-380 10,-270 54,-376 110,-316 170,-450"), EMBER)
    smoke = put(cloud(280, "#B9888A", "#8E626C"), 70, -450) + put(cloud(380, "#A87880", "#84586A"), 190, -640)
    return glow(40, -430, 420, FLARE, 0.7) + smoke + solid(cone, "#8A5A5E", lava, "line") + _ridge("#6E4A54", 180, 110, 150, 90, 170, 130)


def _pebble(color):
    return solid(oval(0, 0, 17, 9), color, edge="line")


def _fallen(color):
    return put(fill(leaf(46, 14), color), turn=76)


def _low(drawing):
    return put(drawing, size=0.7)


def _stages():
    pines, night, dusk = scenery.pine(), "#3F6660", "#6B4A48"
    persimmon, fence = scenery.tree(MOSS, EMBER), scenery.fence()
    rape, reeds = scenery.grass(MOSS, 110, scenery.RAPE_BLOSSOM), scenery.grass("#8FA45C", 120, scenery.CATTAIL)
    tall, young = scenery.bamboo("#5F8C52"), scenery.bamboo("#86A862")
    lantern, cedar = scenery.stone_lantern(), scenery.pine(night)
    maple, amber, crag = scenery.tree(VERMILION, seed=2), scenery.tree(EMBER, seed=5), scenery.rocks(dusk, "#8A5A5E")
    return {
        "meadow": Stage(("#A9D3DE", "#F4F0D8"), _hills, "#9DB86C", "#E6CC98", _pebble("#D2B684"),
                        (persimmon, fence, rape, fence, persimmon, rape), (rape, scenery.grass(), rape)),
        "bamboo": Stage(("#BFD49A", "#EEF0C8"), _grove, "#7FA05E", "#D4C48C", _fallen("#9DAA5E"),
                        (tall, young, tall, young, tall, young), (scenery.shoot(), scenery.grass("#5F8C52"), scenery.grass("#86A862"))),
        "river": Stage(("#9CC8E0", "#EEF2E0"), _riverside, "#AEB88A", "#DAD2BA", _pebble(scenery.STONE),
                       (reeds, pines, reeds, scenery.bridge(), reeds, scenery.rocks()), (reeds, _low(scenery.rocks()), reeds)),
        "shrine": Stage(("#22304F", "#56699A"), _night, "#4A7062", "#9C9CB0", solid(oval(0, 0, 52, 15), "#B0B0C0", edge="line"),
                        (cedar, lantern, cedar, lantern, scenery.gate(), lantern), (scenery.grass(night), _low(scenery.rocks("#76809A", night)), scenery.grass(night))),
        "lake": Stage(("#6E819C", "#C4D2D8"), _tarn, "#6F9478", "#B8B49C", fill(oval(0, 0, 44, 10), WATER, 0.8),
                      (pines, scenery.rocks(), reeds, pines, scenery.waterfall(), reeds), (reeds, _low(scenery.rocks()), scenery.grass(scenery.PINE)), "rain"),
        "peak": Stage(("#5E4670", "#F4A868"), _crater, "#7E5650", "#B98A6C", fill(star(5, 17, 8).stretched(1, 0.6), VERMILION),
                      (maple, scenery.vent(), amber, crag, maple, scenery.vent()), (_low(crag), scenery.grass("#C08A48"), _low(crag)), "sparks"),
    }


STAGES = _stages()


def sky(stage):
    top, horizon = stage.sky
    gradient = f'<linearGradient id="sky" x2="0" y2="1"><stop offset=".3" stop-color="{top}"/><stop offset=".9" stop-color="{horizon}"/></linearGradient>'
    return gradient + '<path d="M-560-1300H560V0H-560Z" fill="url(#sky)"/>' + stage.distance()


def _band(y, swing):
    """Everything below a wave that has the same height and slope at both edges of the tile."""
    wave = " ".join(f"{x},{y + swing * (-1) ** k}" for k, x in enumerate(range(-900, 901, 180)))
    return blob(f"-920,320! {wave} 920,320!")


def ground(stage):
    dice = random.Random(stage.path)
    drawing = solid(_band(-30, 5), stage.verge, edge="trim") + solid(_band(14, -7), stage.path, edge="line")
    drawing += solid(_band(196, 9), mix(stage.verge, INK, 0.1), edge="line")
    tuft = line([arc("-12,0 -14,-10 -20,-18"), arc("0,0 0,-12 2,-24"), arc("12,0 15,-9 22,-16")], mix(stage.verge, INK, 0.35), 4)
    for x in range(-460, 480, 92):
        drawing += put(stage.litter, x + dice.uniform(-20, 20), dice.uniform(44, 166), size=dice.uniform(0.6, 1.1))
        drawing += put(tuft, x + dice.uniform(-20, 20), dice.choice((-2, 236, 258)))
    return drawing


def weather(kind):
    """One sheet, 1380 high."""
    dice = random.Random(kind)
    places = [(dice.uniform(-680, 680), dice.uniform(-640, 640)) for _ in range(90 if kind == "rain" else 46)]
    if kind == "rain":
        return "".join(fill(oval(x, y, 2.6, dice.uniform(26, 46), 8), PAPER, 0.55) for x, y in places)
    return "".join(fill(oval(x, y, 13), EMBER, 0.35) + fill(glint(dice.uniform(7, 13)).at(x, y, x), FLARE) for x, y in places)
