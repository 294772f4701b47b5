"""Seiryu, the azure dragon, and Suzaku, the vermilion bird: each at rest and roused."""

import cmath
import math

from _cast.pen import BLOSSOM, GOLD, INDIGO, INK, PAPER, TONGUE, VERMILION, WHITE, arc, blob, fill, line, oval, put, shade, solid, thing, twin

from .brush import AZURE, EMBER, FLARE, ICE, WISP, along, bolt, cloud, flame, glint, glow, jewel, knots, leaf, mix, polar, polygon, spiral, tube
from .rig import MOUTH, Part, bob, cheeks, eyes, flicker, loop, swing

MANE = "#F4F8EE"
JADE = "#6FC0AE"
CRIMSON = "#B53E36"
LOCK = blob("-22,0! -30,-40 -12,-80 -22,-122! 16,-92 30,-46 22,0!")


def _heading(vector):
    """The turn that points an upright drawing along the vector."""
    return math.degrees(cmath.phase(vector)) + 90


def _coils(spine, widths):
    """From the tail to the neck, with the belly on the right hand."""
    ribs = list(along(spine, 25, widths))
    fin = blob("-22,8! -14,-22 -18,-44! 10,-26 24,8!")
    fins = [fin.at((point - side * half).real, (point - side * half).imag, _heading(-side), 0.45 + half / 90) for point, side, half in ribs[1::2]]
    scale = arc("0,-11 -9,0 0,11")
    scales, plates = [], []
    for i, (point, side, half) in enumerate(ribs):
        for across in (-0.72, -0.28, 0.14) if i % 2 else (-0.5, -0.06):
            at = point + side * half * across
            scales.append(scale.at(at.real, at.imag, _heading(-side), half / 52))
        plates.append(arc(knots([point + side * half * 0.34, point + side * half * 1.1])))
    body = tube(spine, *widths)
    marks = fill(tube(spine, *widths, span=(-1.1, -0.55)), INDIGO, 0.28) + line(scales, ICE, 3)
    belly = tube(spine, *widths, span=(0.34, 1.15))
    marks += fill(belly, "#FBE9B4") + line(plates, "#C9A45A", 3.5) + line(belly, INK, 3.5)
    return thing(fins, GOLD) + solid(body, AZURE, marks) + shade(body, 12)


def _locks(places):
    return "".join(thing(LOCK.at(x, y, turn, size), JADE if i % 2 else MANE, line(arc("0,0 2,-46 -4,-86").at(x, y, turn, size), "#9CCFCB", 3.5)) for i, (x, y, turn, size) in enumerate(places))


def _antler(x, color):
    tines = [tube("0,-70 -18,-124 -62,-164 -112,-178", 28, 22, 9, step=16), tube("-18,-120 -6,-156 -12,-192", 19, 8, step=14), tube("-54,-158 -54,-186 -68,-208", 16, 7, step=14)]
    return thing([tine.at(x, 0) for tine in tines], color)


def _dragon_head(x, y, roused):
    def here(name, drawing, pin=(0, 0), **keys):
        return Part(name, put(drawing, x, y), (x + pin[0], y + pin[1]), **keys)

    skull = blob("-72,-10 -52,-72 16,-94 76,-70 118,-46 160,-62 198,-42 200,4 160,26 84,26 34,56 -38,50")
    muzzle = fill(blob("10,50 50,8 120,0 210,-14! 210,60!"), "#FBE9B4") + line([arc(f"{k},-58 {k + 8},-42 {k + 4},-28") for k in (100, 118)], ICE, 3.5)
    fangs = thing([polygon(f"{k - 10},16 {k + 10},16 {k},{depth}") for k, depth in ((168, 56), (138, 42), (112, 42))[: 3 if roused else 1]], WHITE, depth=2)
    ear = thing(leaf(84, 46).at(-36, -34, -72), AZURE, fill(leaf(60, 22).at(-42, -36, -72), BLOSSOM))
    face = _antler(4, GOLD) + fangs + solid(skull, AZURE, muzzle) + shade(skull, 10) + ear + line(spiral(170, -32, 13, 200), INK, 4.5) + cheeks((6, 8), size=19)
    brow = thing(blob("84,-52! 52,-88 10,-96 -24,-122! -16,-86 20,-68" if roused else "78,-74! 44,-92 4,-78 -22,-48! 12,-58 44,-68"), MANE)
    chin = thing(blob("0,24! 90,20 172,30! 164,58 100,74 20,72"), "#FBE9B4")
    if roused:
        gape = thing(blob("20,10! 150,10! 132,50 150,80! 20,60!"), MOUTH) + thing(tube("40,50 110,56 150,56 186,66", 24, 22, 6), TONGUE)
        chin = gape + put(thing([polygon(f"{k - 9},32 {k + 9},32 {k},6") for k in (152, 122)], WHITE, depth=2) + chin, 6, 2, 19)
    beard = _locks([(k, 62 + roused * k * 0.33, 205, size) for k, size in ((60, 0.55), (96, 0.62), (130, 0.5))])
    mane = _locks([(-10, -50, -30, 1.0), (-30, -40, -56, 1.25), (-40, -20, -82, 1.3), (-40, 4, -108, 1.25), (-30, 24, -134, 1.1), (-6, 36, -160, 0.9)])
    whisker = "176,-4 214,-6 240,-50 226,-100 250,-140" if roused else "150,2 110,40 122,100 170,124 166,160"
    front = [
        eyes([(x + 44, y - 38, 28)], mix(AZURE, INDIGO, 0.25), *((22, 0.26) if roused else (-6, 0.6)), GOLD),
        here("brow", brow, cut=False),
        here("whisker", thing(tube(whisker, 11, 8, 3, step=14), FLARE, depth=2), (164, 0), motion=swing(7, 2.1), cut=False),
    ]
    if not roused:
        bubble = fill(oval(228, -56, 40), ICE, 0.75) + line(oval(228, -56, 40), INK, 3) + fill(oval(214, -72, 10, 6, -40), WHITE)
        front.append(here("bubble", bubble, (192, -36), motion=loop(3.6, scale=[0.2, 1.1, 0.2]), cut=False))
    back = (
        here("mane", _antler(48, mix(GOLD, INK, 0.2)) + mane, motion=swing(3, 1.2 if roused else 3)),
        here("jaw", beard + chin, (10, 40), motion=swing(3 if roused else 0.5, 1.7)),
    )
    return here("head", face, motion=loop(2.4 if roused else 3.6, y=[0, 14, 0], rot=[-7, -2, -7]), children=tuple(front), behind=back)


def _claw(spine, x, y):
    talons = [blob("-8,0! -7,-16 4,-32! 8,-14 8,0!").at(x + polar(turn - 90, 22).real, y + polar(turn - 90, 22).imag, turn) for turn in (10, 62, 114)]
    limb = [tube(spine, 50, 36, 34), oval(x, y, 28)]
    return thing(talons, WHITE, depth=2) + solid(limb, AZURE) + shade(limb, 8)


def _clouds(places, **colors):
    return [Part(f"cloud{i}", put(cloud(width, **colors), x, y), (x, y), loop(3 + i * 0.7, x=[-12, 12, -12])) for i, (x, y, width) in enumerate(places)]


def _tuft(x, y, turn):
    return Part("tuft", _locks([(x, y, turn + k, size) for k, size in ((-36, 0.8), (34, 0.8), (0, 1.1))]), (x, y), swing(10, 1.8))


def seiryu_drowsy():
    spine = "-196,-470 -226,-360 -196,-230 -120,-110 10,-80 96,-130 70,-220 -50,-290 -96,-400 -40,-470 40,-440"
    coils = _coils(spine, (16, 74, 108, 120, 116, 104))
    paw = Part("paw", _claw("40,-210 110,-190 168,-196", 172, -196), cut=False)
    clouds = _clouds(((-140, 10, 270), (110, 20, 300), (190, -130, 190)))
    return Part("coils", coils, motion=loop(3.6, scaleY=[1, 1.03, 1]), children=(*clouds, paw, _dragon_head(50, -420, False)), behind=(_tuft(-196, -464, 10),))


def seiryu():
    spine = "-214,-400 -226,-270 -186,-130 -70,-62 60,-84 104,-190 30,-284 -70,-370 -84,-490 -10,-560 50,-556"
    coils = _coils(spine, (16, 76, 112, 126, 120, 106))
    pearl = Part("pearl", glow(232, -318, 96, ICE) + jewel(232, -318, 42, "#A9E3EA") + line(spiral(232, -316, 22), WHITE, 4), (232, -318), loop(1.2, scale=[1, 1.12, 1], y=[0, 8, 0]), cut=False)
    reach = Part("claw", _claw("70,-240 146,-214 200,-256", 204, -260), (70, -240), swing(5, 2.4), (pearl,))
    storm = _clouds(((-150, 16, 260), (120, 26, 290)), color="#C3CBE0", curl="#7484B0")
    bolts = [Part(f"bolt{i}", bolt(x, y, size, turn), (x, y), loop(1.1 + i * 0.45, scale=[0, 1.15, 0.9, 1.05, 0, 0])) for i, (x, y, size, turn) in enumerate(((-196, -640, 1.2, -20), (236, -110, 1, -40)))]
    aura = [Part(f"aura{i}", flame(x, y, 1.25, turn, WISP), (x, y), flicker(0.7 + i * 0.1)) for i, (x, y, turn) in enumerate(((-100, -160, -14), (-30, -130, 6)))]
    return Part("coils", coils, motion=loop(2.4, y=[0, 16, 0], scaleY=[1, 1.02, 1]), children=(*storm, _dragon_head(50, -548, True)), behind=(*bolts, *aura, _tuft(-214, -394, 4), reach))


def _feather(x, y, turn, length, color, tip):
    shape = twin("0,0! 13,-40 15,-74 0,-100!").stretched(1.3 + length / 420, length / 100).at(x, y, turn)
    marks = fill(oval(0, -length, 50, length * 0.24).at(x, y, turn), tip) + line(arc(f"0,0 0,{-length * 0.7}").at(x, y, turn), mix(color, INK, 0.25), 3)
    return solid(shape, color, marks, "trim")


def _wing(bone, turns, length):
    """Three rows of feathers along the bone, fanning from the first turn at the shoulder to the second at the tip."""
    points = arc(bone).spaced(30)
    drawing = ""
    for share, color, tip in ((1, CRIMSON, GOLD), (0.68, VERMILION, EMBER), (0.38, EMBER, FLARE)):
        for i, point in enumerate(points):
            out = i / (len(points) - 1)
            drawing += _feather(point.real, point.imag, turns[0] + (turns[1] - turns[0]) * out**1.4, length * share * (0.68 + 0.32 * out), color, tip)
    return drawing + thing(tube(bone, 56, 42, 20), VERMILION)


def _plume(spine, color):
    *_, (end, side, _) = along(spine, 26, (1, 1))
    eye = solid(leaf(128, 88), GOLD, fill(oval(0, -54, 27, 32), JADE) + fill(oval(0, -50, 15, 19), INDIGO) + fill(oval(-5, -58, 5), WHITE), "trim")
    return solid(tube(spine, 18, 46, 30), color, line(arc(spine), FLARE, 4), "trim") + put(eye, end.real, end.imag, _heading(side * -1j))


def _bird_head(x, y, roused):
    skull = blob("-52,6 -40,-42 6,-58 50,-36 62,6 36,46 -16,54").at(x, y)
    upper = thing(blob("44,-20! 84,-18 112,6 114,26! 88,12 46,14!").at(x, y), GOLD)
    lower = thing(blob("42,10! 96,14! 72,30 42,30!").at(0, 0, 16 * roused).at(x, y), mix(GOLD, EMBER, 0.5))
    mask = fill(blob("50,-6 24,-40 -14,-36 -50,-40! -24,0 10,20").at(x, y), PAPER)
    lashes = line([arc(f"-8,{-14 - k * 7} -20,{-16 - k * 10} -28,{-24 - k * 12}").at(x, y) for k in (0, 1)], INK, 4)
    drawing = lower + solid(skull, VERMILION, mask) + upper + lashes + cheeks((x + 6, y + 26), size=14)
    if roused:
        crest = Part("crest", flame(x - 34, y - 20, 1, -62) + flame(x - 6, y - 38, 1.25, -20), (x - 10, y - 30), flicker())
    else:
        stalks = [(f"{x - 6},{y - 46} {x + dx * 0.3},{y - 46 + dy * 0.65} {x + dx},{y - 46 + dy}", x + dx, y - 46 + dy) for dx, dy in ((-84, -44), (-54, -78), (-8, -88))]
        crest = Part("crest", "".join(thing(tube(stalk, 12, 7), GOLD) + jewel(px, py, 14, JADE) for stalk, px, py in stalks), (x - 6, y - 46), swing(6, 1.7))
    face = eyes([(x + 14, y - 10, 22)], EMBER, *((24, 0.28) if roused else (-8, 0.5)), JADE)
    motion = swing(5, 1.2) if roused else loop(4.2, rot=[4, 4, 16, 16, 4, -4, 4])
    return Part("head", drawing, (x - 6, y + 30), motion, (face,), (crest,), cut=False)


def _bird_body(roused):
    body = blob("-70,-190 -40,-290 36,-340 62,-400 60,-480 104,-500 134,-460 132,-390 156,-310 144,-210 70,-146 -20,-146")
    down = line([arc(f"{x - 12},{y} {x},{y + 11} {x + 12},{y}") for row, y in enumerate(range(-330, -160, 22)) for x in range(76 + row % 2 * 13, 160, 26)], EMBER, 3)
    breast = fill(blob("140,-470 108,-400 72,-310 56,-220 90,-140 190,-220"), FLARE) + down
    ruff = "".join(thing(leaf(70, 36).at(x, y, turn), color) for x, y, turn, color in ((62, -392, 222, JADE), (128, -392, 152, JADE), (78, -388, 200, GOLD), (114, -388, 168, GOLD), (96, -386, 184, JADE)))
    legs = [shape for x in (20, 76) for shape in (tube(f"{x},-160 {x - 14},-96 {x + 4},-30", 22, 14, 14), *(tube(f"{x + 4},-32 {x + 4 + toe * 0.6},-26 {x + 4 + toe},-8", 14, 7, step=10) for toe in (-28, 16, 42)))]
    gem = glow(116, -278, 80, WHITE) + thing(glint(54).at(116, -278), GOLD) + jewel(116, -278, 27, "#4FB7C9") if roused else ""
    return thing(legs, GOLD) + solid(body, VERMILION, breast) + shade(body, 14) + ruff + gem


def suzaku_vain():
    def fan(name, turns, length, color, motion):
        spines = (knots(complex(-20, -200) + polar(turn - 90 + bend, length * share) for share, bend in ((0.05, 0), (0.5, -6), (1, 0))) for turn in turns)
        return Part(name, "".join(_plume(spine, color) for spine in spines), (-20, -200), motion)

    fans = fan("fan0", (-34, -17, 0, 17, 50), 360, CRIMSON, swing(2.5, 3.4)), fan("fan1", (-110, -82, -54, -28, -6, 72), 170, EMBER, swing(-3, 3.4))
    wing = Part("wing", _wing("60,-290 10,-280 -40,-250", (-150, -122), 170), (60, -290), swing(3, 2.8), cut=False)
    perch = _clouds(((40, 24, 300),), color="#FCE3CF", curl="#EDA58C")
    return Part("body", _bird_body(False), motion=loop(2.8, scaleY=[1, 1.02, 1]), children=(*perch, wing, _bird_head(104, -500, False)), behind=fans)


def suzaku():
    near = Part("near_wing", _wing("20,-300 -50,-380 -70,-470 -96,-550", (-128, -22), 210), (20, -300), swing(9, 1.2))
    far = Part("far_wing", _wing("110,-300 190,-370 206,-460 226,-540", (128, 16), 190), (110, -300), swing(-9, 1.2))
    trains = ("-30,-190 -100,-200 -150,-230", "-30,-180 -100,-140 -160,-130", "-20,-170 -60,-90 -130,-50", "0,-160 -6,-90 -40,-40")
    tail = [Part(f"plume{i}", _plume(spine, CRIMSON if i % 2 else EMBER), (-20, -180), swing(6, 1.5 + i * 0.2)) for i, spine in enumerate(trains)]
    rays = "".join(flame(70 + polar(turn - 90, 150).real, -470 + polar(turn - 90, 150).imag, 0.8, turn) for turn in range(0, 360, 30))
    halo = Part("halo", rays + thing(oval(70, -470, 160), FLARE, line(oval(70, -470, 138), GOLD, 6) + glow(70, -470, 140, WHITE)), (70, -470), loop(2.4, rot=[-6, 6, -6], scale=[1, 1.05, 1]))
    fires = [Part(f"fire{i}", flame(x, 14, size, turn), (x, 14), flicker(0.5 + i * 0.11)) for i, (x, size, turn) in enumerate(((-30, 0.9, -16), (130, 1.0, 14), (50, 0.7, 0)))]
    return Part("body", _bird_body(True), motion=bob(22, 1.2), children=(_bird_head(104, -500, True), *fires), behind=(halo, far, *tail, near))
