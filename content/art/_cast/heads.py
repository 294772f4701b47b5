"""Heads, drawn around their centre and turned a little to the left."""

from .pen import BLOSSOM, INK, TONGUE, WHITE, arc, blob, both, fill, inside, line, oval, put, shade, solid, twin

TURN = -5  # how far the features sit from the middle of the skull

SKULLS = {
    "cheeky": twin("0,-64 42,-57 70,-33 82,-4 90,18! 84,20! 85,35! 76,38! 64,51 36,62 0,65"),
    "round": twin("0,-64 42,-57 72,-28 84,12 72,46 38,62 0,65"),
    "broad": twin("0,-69 42,-62 71,-34 80,8 70,44 38,63 0,67"),
    "jowly": twin("0,-62 48,-58 78,-30 86,12 80,48 52,68 0,68"),
    "slim": twin("0,-64 38,-58 64,-32 72,4 60,40 30,61 0,66"),
    "apple": twin("0,-68 44,-59 72,-26 74,12 56,44 26,58 0,61"),
    "puff": twin("0,-68 46,-60 80,-28 92,14 78,50 42,68 0,72"),
    "long": twin("0,-64 38,-58 62,-32 66,4 50,42 32,72 0,80"),
    "wild": twin("0,-62 38,-57 64,-34 76,-10 94,6! 83,12! 96,28! 78,31! 81,45! 58,48! 30,62 0,67"),
}

# The right ear: its outline, its lining (None for an ear that hangs over the head) and its fur edge.
EARS = {
    "prick": (blob("20,-54 36,-79 56,-94 69,-84 74,-56 68,-28"), blob("39,-59 47,-72 56,-80 62,-72 63,-49"), None),
    "tall": (blob("16,-54 30,-86 48,-108 62,-98 72,-60 64,-28"), blob("35,-60 42,-80 50,-92 57,-80 60,-50"), None),
    "small": (blob("26,-58 38,-81 53,-90 66,-80 71,-58 66,-38"), blob("42,-66 47,-75 54,-78 60,-71 60,-58"), None),
    "cat": (blob("18,-56 44,-82 68,-94! 78,-62 74,-20"), blob("40,-58 52,-71 64,-78! 68,-60 66,-42"), None),
    "fox": (blob("14,-54 36,-96 68,-124! 82,-86 80,-52 68,-22"), blob("35,-58 48,-84 64,-102! 70,-78 64,-46"), None),
    "bat": (blob("22,-54 28,-92 56,-118 82,-106 88,-70 70,-28"), blob("38,-60 42,-86 60,-104 74,-96 76,-70 64,-46"), None),
    "wide": (blob("22,-56 54,-90 98,-104! 104,-62 92,-28 66,-6"), blob("46,-54 64,-76 88,-87! 90,-58 72,-28"), None),
    "round": (oval(56, -62, 26, 27), oval(57, -64, 13, 14), None),
    "wing": (
        blob("20,-56 46,-92 88,-112 112,-100 119,-74! 111,-74! 120,-46! 109,-50! 114,-18! 102,-26! 100,6! 88,-6! 78,14! 62,-10"),
        blob("48,-56 64,-80 90,-94 97,-76 88,-48 70,-32"),
        None,
    ),
    "drop": (blob("50,-57 72,-54 95,-28 104,8 90,28 72,12 63,-26"), None, None),
    "hound": (blob("46,-59 72,-54 96,-16 106,34 90,62 68,50 62,6 58,-30"), None, None),
    "fold": (blob("38,-62 62,-72 90,-58 96,-34 80,-14! 58,-36"), None, None),
    "puff": (blob("56,-48 80,-44 104,-6 110,36 88,60 66,40 60,0"), None, "wool"),
    "silk": (blob("40,-62 72,-66 100,-34 110,16 100,54 76,40 64,-8"), None, "tufts"),
}


def _brindle(coat):
    stripes = [blob("90,-24! 70,-22 54,-14! 72,-13 92,-12!"), blob("94,-2! 76,-2 62,4! 78,6 96,8!")]
    stripes.append(blob("76,-46! 62,-42 50,-32! 64,-33 82,-34!"))
    return both(fill(stripes, coat.patch))


def _spots(coat):
    spots = [(42, -6, 21, 23), (-30, -44, 8, 7), (8, -50, 6, 5), (-60, 32, 5, 6), (-12, -30, 4, 4), (60, 38, 5, 4)]
    return fill([oval(*spot) for spot in spots], coat.patch)


MARKINGS = {
    "cheeks": lambda c: fill(twin("0,-9 12,-5 23,9 42,13 68,4 104,8 100,80 0,90"), c.light),
    "ruff": lambda c: fill(twin("0,-16 16,-6 34,14 60,24 100,34 80,90 0,100"), c.light),
    "brows": lambda c: fill(oval(31, -27, 9.5, 6.5, 12).pair(), c.light),
    "snout": lambda c: fill(twin("0,-4 16,1 32,18 37,40 24,58 0,64"), c.light),
    "blaze": lambda c: fill(twin("0,-80 9,-70 8,-30 15,-2 38,18 52,46 40,80 0,90"), c.light),
    "hood": lambda c: both(fill(blob("12,-90! 11,-40 17,-6 34,16 66,22 110,10! 110,-90!"), c.patch)),
    "peak": lambda c: fill(twin("0,-4! 10,-22 26,-38 48,-32 62,-8 100,4 100,80 0,90"), c.light),
    "mask": lambda c: fill([twin("0,-6 18,-2 38,18 44,44 28,64 0,68"), oval(39, -3, 17, 16).pair()], c.patch),
    "bandit": lambda c: both(fill(blob("14,-8 32,-24 58,-16 78,14 66,32 40,26 20,12"), c.patch)),
    "patch": lambda c: fill(blob("20,-90! 12,-40 18,0 46,20 100,4! 100,-90!"), c.patch),
    "star": lambda c: fill(twin("0,-40! 12,-10 9,16 12,40 0,44"), c.light),
    "frown": lambda c: fill(blob("20,-19 32,-28 47,-29 36,-19").pair(), c.light),
    "wrinkles": lambda c: line([arc("-18,-36 0,-41 18,-36"), arc("-11,-25 0,-29 11,-25")], c.patch, 3.5),
    "brindle": _brindle,
    "spots": _spots,
}


def _luma(color):
    red, green, blue = (int(color[i : i + 2], 16) for i in (1, 3, 5))
    return 0.3 * red + 0.6 * green + 0.1 * blue


def _eyes(look, mood):
    coat, size = look.coat, look.eye
    patched = {"hood", "mask", "bandit"} & set(look.face)
    ground = coat.patch if patched else coat.light if "peak" in look.face else coat.fur
    dark = _luma(ground) < 112
    stroke = "#F3E3C6" if dark else INK
    shut = {"blink": "29,-2 38,1 47,-2", "asleep": "27,-1 38,6 49,0", "happy": "28,1 38,-8 48,1"}
    shut |= {"yawn": "47,-10 30,-3! 47,3", "munch": shut["happy"]}
    if mood in shut:
        return line(arc(shut[mood]).pair(), stroke, 4.6)
    rim = fill(oval(38, -3, 7 * size + 4, 8.2 * size + 4).pair(), stroke, 0.3) if dark else ""
    pupils = fill(oval(38, -3, 7 * size, 8.2 * size).pair(), "#33241A")
    glints = fill([oval(x - 2 * size, -3 - 3 * size, 2.5 * size) for x in (-38, 38)], WHITE)
    worry = line(arc("25,-26 34,-19 46,-17").pair(), stroke, 3.6) if mood == "troubled" else ""
    return rim + pupils + glints + worry


def open_mouth(top, width, depth):
    gape = twin(f"0,{top}! {width * 0.5},{top + 5} {width},{top + 2}! {width * 0.72},{top + depth * 0.75} 0,{top + depth}")
    return fill(gape, "#8E3B33") + inside(gape, fill(oval(0, top + depth, width * 0.85, depth * 0.56), TONGUE)) + line(gape)


def _mouth(mood, top, width):
    lips = arc(f"0,{top}! {width * 0.45},{top + 6} {width},{top + 1}")
    if mood == "happy":
        return open_mouth(top, width * 0.85, 24) + line(lips.pair())
    if mood == "yawn":
        return open_mouth(top, width * 0.8, 32)
    if mood == "troubled":
        return line(arc(f"0,{top}! {width * 0.35},{top + 2} {width * 0.7},{top + 8}").pair())
    tongue = solid(oval(5, top + 10, 6, 7, -15), TONGUE, edge="line") if mood == "munch" else ""
    return tongue + line(lips.pair())


def snout(coat, mood, y=12, nose=1, width=18):
    top = y + 8 * nose + 6
    return line(arc(f"0,{y} 0,{top}")) + _mouth(mood, top, width) + _nose(coat, y, nose)


def _jowls(coat, mood):
    gape = open_mouth(38, 20, 26) if mood in ("happy", "yawn", "munch") else ""
    flews = arc("0,24! 2,36 16,49 33,47 41,30")
    return gape + both(fill(blob("0,20! 2,36 16,49 33,47 39,28 22,14"), coat.patch)) + line(flews.pair()) + _nose(coat, 14, 1.45)


def _nose(coat, y, size):
    glint = fill(oval(-3 * size, y - 3 * size, 3.6 * size, 1.8 * size), WHITE, 0.55)
    return fill(twin("0,-7 9,-6 11,-1 5,6 0,8").at(0, y, size=size), coat.nose) + glint


def _beard(coat, mood):
    beard = twin("0,2 22,6 42,26 52,58! 38,54! 34,74! 20,66! 12,82! 0,74!")
    return solid(beard, coat.light, edge="trim") + snout(coat, mood, 16, 1.2, 16)


def _moustache(coat, mood):
    goatee = solid(twin("0,30 22,40 16,68 0,86!"), coat.light, edge="trim")
    gape = open_mouth(32, 15, 24) if mood == "happy" else ""
    droop = 8 if mood == "troubled" else 0
    whiskers = blob(f"0,12! 22,10 42,24 56,{46 + droop}! 32,{44 + droop / 2} 12,38 0,26!").pair()
    return goatee + gape + solid(whiskers, coat.light, edge="trim") + _nose(coat, 15, 1.3)


def _whiskers(coat, mood):
    hairs = [arc("58,14 76,10 96,10"), arc("58,24 76,25 94,30")]
    return snout(coat, mood, 10, 0.6, 16) + both(line(hairs, width=2.6))


def _beak(coat, mood):
    gape = open_mouth(26, 19, 24) if mood in ("happy", "yawn") else ""
    beak = solid(twin("0,8 14,12 33,23! 18,32 0,35"), coat.nose, edge="trim")
    return gape + beak + fill(oval(5, 17, 1.8).pair(), INK)


def _smile(coat, mood):
    if mood == "happy":
        return open_mouth(22, 12, 18)
    return line(arc("-8,25 0,30 8,25"))


def _horse(coat, mood):
    nose = twin("0,30 24,33 38,54 30,78 0,86")
    mouth = open_mouth(63, 13, 17) if mood == "happy" else line(arc("-12,68 0,73 12,68"))
    return solid(nose, coat.nose, edge="trim") + fill(oval(16, 50, 3.4, 5, -20).pair(), INK) + mouth


MUZZLES = {
    "short": snout,
    "button": lambda coat, mood: snout(coat, mood, 10, 0.9, 15),
    "panting": lambda coat, mood: snout(coat, "munch" if mood in ("calm", "blink") else mood, 9, 0.95, 16),
    "long": lambda coat, mood: snout(coat, mood, 19, 1.25, 21),
    "flat": lambda coat, mood: snout(coat, mood, 6, 0.95, 24),
    "smiling": lambda coat, mood: snout(coat, "happy" if mood in ("calm", "blink") else mood, 12, 1.05, 22),
    "shut": lambda coat, mood: snout(coat, "calm", 12, 1.1, 22),
    "jowls": _jowls,
    "beard": _beard,
    "moustache": _moustache,
    "whiskers": _whiskers,
    "beak": _beak,
    "smile": _smile,
    "horse": _horse,
}


def chin(look):
    """How far the chin is below the middle of the head."""
    return max(point.imag for point in SKULLS[look.skull].furred(look.fur).points)


def head(look, mood):
    """Moods: calm, blink, happy, troubled, asleep, yawn, munch, and back for the back of the head."""
    coat = look.coat
    skull = SKULLS[look.skull].furred(look.fur)
    ear, lining, ear_fur = EARS.get(look.ears, (None, None, None))
    ears = ear.furred(ear_fur).pair() if ear else []
    upright, hanging = (ears, []) if lining else ([], ears)
    if mood == "back":
        marks = "".join(MARKINGS[name](coat) for name in look.face if name in ("brindle", "hood"))
    else:
        marks = put("".join(MARKINGS[name](coat) for name in look.face), TURN)

    drawing = look.mane(coat) if look.mane else ""
    drawing += solid([upright, skull], coat.fur) + fill(upright, coat.ears)
    if lining and mood != "back":
        drawing += fill(lining.pair(), coat.light) + fill(lining.pair(), BLOSSOM, 0.7)
    drawing += fill(skull.stretched(0.985, 0.985), coat.fur) + inside(skull, marks) + shade([upright, skull], 8)
    if mood != "back":
        blush = fill(oval(55, 21, 11, 7).pair(), "#F29A8E", 0.6)
        drawing += put(blush + _eyes(look, mood), TURN) + put(MUZZLES[look.muzzle](coat, mood), TURN - 2)
    if hanging:
        drawing += solid(hanging, coat.ears or coat.fur) + shade(hanging, 7)
    return drawing + (look.hair(coat, mood) if look.hair else "")
