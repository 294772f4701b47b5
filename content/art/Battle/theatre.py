"""The puppet theatre that the battles play in: its doors, its woodwork, the sticks and the beads."""

from _cast.pen import (
    BLOSSOM,
    DARK_WOOD,
    GOLD,
    INDIGO,
    INK,
    LIGHT_WOOD,
    MOSS,
    PAPER,
    VERMILION,
    WHITE,
    arc,
    blob,
    fill,
    inside,
    line,
    oval,
    picture,
    put,
    rounded,
    solid,
    thing,
    twin,
)

DEEP_WOOD = "#5E3B22"
PALE_GOLD = "#F3DC9A"
BEAD_COLOURS = {"held": GOLD, "attack": VERMILION, "defense": "#5F86BD", "heal": "#86C06A"}


def _box(left, top, right, bottom, radius=2):
    return rounded((right - left) / 2, (bottom - top) / 2, radius).at((left + right) / 2, (top + bottom) / 2)


def _paw(colour):
    pad = twin("0,-8 20,2 32,24 20,38 0,33")
    toes = [oval(-37, -8, 11, 15, -28), oval(-14, -30, 12, 17, -8), oval(14, -30, 12, 17, 8), oval(37, -8, 11, 15, 28)]
    return fill([pad, toes], colour)


def _crest(ground, mark):
    return solid(oval(0, 0, 78), ground, edge="trim") + line(oval(0, 0, 66), mark, 5) + _paw(mark)


def _mist(x, y, length):
    bands = [_box(0, 0, length, 56, 28), _box(length * 0.3, 44, length * 1.2, 100, 28)]
    return put(fill(bands, PALE_GOLD), x, y)


def _pine_pad(x, y, size):
    pad = blob("-110,20! -96,-14 -58,-26 -30,-52 20,-54 52,-30 94,-18 112,20! 56,28 0,24 -56,30")
    needles = [arc(f"{k * 9},18 {k * 22},{abs(k) * 7 - 34}") for k in range(-3, 4)]
    return put(thing(pad, MOSS, line(needles, "#8FB374", 4), 9), x, y, size=size)


def _stage_door():
    """The left one of the pair; its right edge is where they meet."""
    trunk = blob("-290,620! -215,430 -240,270 -150,120 -40,40 60,-70! -10,70 -110,170 -165,290 -120,450 -130,620!")
    bough = blob("-170,340! -60,290 60,300 130,270! 60,326 -50,322 -160,390!")
    petals = [oval(x, y, 9, 6, x) for x, y in ((150, -330), (90, -420), (-120, -300), (190, -200), (-40, -480), (120, 470))]
    painting = _mist(-330, -400, 380) + _mist(0, -170, 300) + _mist(-120, 440, 420) + fill(petals, BLOSSOM)
    painting += thing([trunk, bough], DARK_WOOD, depth=14)
    painting += _pine_pad(-170, 90, 1.1) + _pine_pad(50, -80, 1.3) + _pine_pad(110, 262, 0.9)
    sheet = _box(-250, -590, 250, 590)
    pull = solid(oval(206, 90, 26), GOLD, edge="trim") + fill(oval(206, 90, 15), DEEP_WOOD)
    return solid(_box(-267, -620, 267, 620), DARK_WOOD, edge="trim") + solid(sheet, PAPER, painting, "trim") + pull


def _blind():
    slats = [arc(f"-540,{y} 540,{y}") for y in range(-200, 180, 18)]
    cloth = [_box(x - 22, -215, x + 22, 190) for x in (-505, 505)]
    hem = _box(-545, 176, 545, 212, 12)
    spots = fill([oval(x, 194, 7) for x in range(-500, 520, 50)], PALE_GOLD)
    return (
        fill(_box(-540, -215, 540, 190), "#E6C88C")
        + line(slats, "#CDA763", 4)
        + solid(cloth, MOSS, edge="trim")
        + solid(hem, MOSS, spots, "trim")
    )


def _waves(left, right, rows, colour, ground):
    """Overlapping fans, the old pattern of the open sea."""
    drawing = ""
    for row, y in enumerate(rows):
        for x in range(left - 60 * (row % 2), right + 61, 120):
            drawing += fill(oval(x, y, 60), ground) + line([oval(x, y, r) for r in (58, 42, 26)], colour, 4)
    return drawing


def _shutter():
    sheet = _box(-512, -196, 512, 196, 14)
    sea = _waves(-540, 540, range(-200, 260, 30), "#4A6A96", INDIGO)
    frame = fill(_box(-540, -221, 540, 221), DARK_WOOD) + line(arc("-540,-218 540,-218"), INK, 6)
    return frame + solid(sheet, INDIGO, sea, "trim") + put(_crest(PAPER, VERMILION), size=1.5)


def _boards(half_height, colour, grain):
    streaks = [
        arc(f"{x},{y} {x + 110},{y - 5} {x + 240},{y + 3} {x + 330},{y}")
        for i, y in enumerate(range(18 - half_height, half_height, 34))
        for x in (-620 + i * 170 % 400, 20 + i * 130 % 330)
    ]
    return fill(_box(-540, -half_height, 540, half_height), colour) + line(streaks, grain, 3)


def _apron():
    lip = _box(-550, -140, 550, -104, 8)
    studs = [thing(oval(x, -122, 9), GOLD, depth=2) for x in range(-480, 481, 160)]
    shadow = fill(_box(-540, -104, 540, -88), INK, 0.25)
    return _boards(130, DARK_WOOD, "#6C4326") + shadow + thing(lip, VERMILION, depth=7) + "".join(studs)


def _valance():
    swags = ""
    for i, x in enumerate(range(-540, 540, 135)):
        swag = blob("0,-30! 135,-30! 135,18! 108,40 68,48 27,40 0,18!").at(x, 0)
        swags += thing(swag, PAPER if i % 2 else VERMILION, depth=6)
    return swags


def _stick():
    knots = [arc(f"-7,{y} 7,{y}") for y in range(110, 900, 130)]
    return thing(_box(-7, 0, 7, 900, 6), LIGHT_WOOD, line(knots, DARK_WOOD, 3), 4)


def _bead(colour):
    """A tube bead that grows to the right."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="56" viewBox="0 0 128 56" data-pivot="0 28" '
        f'data-slice="26 0 26 0"><rect width="128" height="56" rx="26" fill="{colour}"/>'
        f'<path d="M2 38Q10 44 26 44H102Q118 44 126 38Q120 56 102 56H26Q8 56 2 38Z" fill="{INK}" opacity=".18"/>'
        f'<path d="M20 15H108" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity=".6"/></svg>'
    )


def _bead_string():
    cord = arc("-440,14 -400,0 -200,0 200,0 400,0 440,14")
    tassel = blob("0,0! 16,14 24,52! 0,56 -18,52! -12,14")
    tassels = [thing(tassel.at(x, 8, turn), VERMILION) for x, turn in ((-438, 20), (438, -20))]
    sockets = [_box(x - 68, -32, x + 68, 32, 30) for x in range(-320, 321, 160)]
    return line(cord, INK, 16) + line(cord, VERMILION, 9) + "".join(tassels) + solid(sockets, DEEP_WOOD, edge="trim")


def _monster():
    head = twin("0,-34 26,-28 40,0 32,28 0,38")
    horns = blob("12,-30! 30,-56! 32,-20!").pair()
    face = fill(oval(15, -2, 9).pair(), WHITE) + fill(oval(13, -1, 4.5).pair(), INK) + line(arc("-16,19 0,25 16,19"))
    return thing(horns, GOLD, depth=3) + thing(head, VERMILION, depth=5) + face


def _chest():
    body = _box(-42, -8, 42, 34, 8)
    lid = _box(-46, -30, 46, 0, 12)
    weave = line([arc(f"{x},-40 {x + 30},40") for x in range(-70, 50, 14)], "#B98446", 3)
    cord = inside([body, lid], line(arc("0,-34 0,38"), VERMILION, 10))
    return thing(body, LIGHT_WOOD, weave) + thing(lid, LIGHT_WOOD, weave) + cord + thing(oval(0, 0, 9), GOLD, depth=2)


def pictures():
    yield "Battle/stage_door", picture(_stage_door(), (-270, -610, 270, 610))
    yield "Battle/blind", picture(_blind(), (-540, -215, 540, 216))
    yield "Battle/shutter", picture(_shutter(), (-540, -221, 540, 221))
    yield "Battle/boards", picture(_boards(221, DEEP_WOOD, "#6C4326"), (-540, -221, 540, 221))
    yield "Battle/apron", picture(_apron(), (-540, -146, 540, 130))
    yield "Battle/valance", picture(_valance(), (-540, -10, 540, 56))
    yield "Battle/stick", picture(_stick(), (-12, -6, 12, 900), ink=4)
    yield "Battle/bead_string", picture(_bead_string(), (-490, -40, 490, 76))
    yield "Battle/way_monster", picture(_monster(), (-52, -62, 52, 46), ink=4)
    yield "Battle/way_chest", picture(_chest(), (-52, -40, 52, 42), ink=4)
    for name, colour in BEAD_COLOURS.items():
        yield f"Battle/bead_{name}", _bead(colour)
