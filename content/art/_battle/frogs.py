"""The Champion Toad and his three attendants."""

from _cast.pen import DARK_WOOD, GOLD, INDIGO, INK, LIGHT_WOOD, PAPER, VERMILION, WHITE, arc, blob, fill, line, oval, rounded, shade, solid, thing, twin

from .brush import mix, polygon, spiral, tube
from .rig import Part, arm, bob, cheeks, eyes, grin, loop, swing

BELLY = "#F6E9BC"
HAIR = "#4B3F4A"


def _foot(x, size=1):
    return [oval(toe, -9, 13, 9).at(x, 0, size=size) for toe in (-16, 2, 20)]


def champion_toad():
    skin = "#A3A05A"
    hulk = [twin("0,-356 92,-344 138,-286 164,-190 146,-96 0,-60").at(4, 0), oval(-30, -346, 44), oval(88, -346, 40)]
    warts = fill([oval(x, y, r) for x, y, r in ((-108, -292, 11), (-84, -312, 6), (-128, -250, 8), (-100, -256, 5), (-140, -150, 9))], mix(skin, INK, 0.3))
    mouth = line([arc("-56,-268 -34,-284 40,-292 112,-286 136,-270"), arc("30,-316 31,-313"), arc("50,-316 49,-313")], INK, 6)
    knot = thing(blob("6,-352! 2,-396 -14,-424! 24,-438 66,-420! 46,-396 46,-352!"), HAIR) + thing(rounded(25, 7, 5).at(25, -392), WHITE)
    drawing = knot + solid(hulk, skin, warts + fill([oval(36, -160, 112, 104), oval(42, -258, 90, 30)], BELLY)) + shade(hulk, 18) + mouth + cheeks((-66, -294), (124, -304), size=17)
    apron = thing(twin("0,-120! 76,-120! 84,-22! 0,-18").at(30, 0), INDIGO, line(arc("-60,-26 120,-26"), GOLD, 20) + fill(oval(30, -68, 26), VERMILION) + line(spiral(30, -68, 17), GOLD, 4))
    rope = "".join(thing(oval(x, -112 - (x - 20) ** 2 / 900, 23, 14, -42), WHITE, depth=4) for x in range(-138, 166, 25))
    papers = thing([polygon("-8,0 10,0 4,18 18,18 10,46 -6,46 0,30 -14,30").at(x, -104) for x in (-66, 124)], WHITE, depth=2)

    def leg(side):
        shapes = [tube(f"{side * 80},-110 {side * 152},-92 {side * 158},-18", 96, 80, 46), *_foot(side * 162, 1.6)]
        return solid(shapes, skin) + shade(shapes, 10)

    palm = [tube("120,-236 170,-214 206,-236", 58, 46, 40), oval(212, -246, 27, 32), *(oval(212 + x, y, 10, 19, x) for x, y in ((-20, -276), (2, -286), (22, -274)))]
    thrust = Part("palm", solid(palm, skin, fill(oval(216, -246, 15, 18), BELLY)) + shade(palm, 7), (120, -236), loop(1.4, x=[-14, -18, 12, -14], rot=[0, 6, -4, 0]))
    akimbo = Part("arm", arm("-112,-232 -172,-190 -150,-138", skin, 42), (-112, -232), swing(3, 2.8), cut=False)
    stomp = Part("stomp", leg(-1), (-60, -110), loop(2.8, rot=[0, 0, -30, -36, 0, 0, 0]))
    motion = loop(2.8, scaleY=[1, 1, 1.02, 1.03, 0.94, 1.01, 1], rot=[0, 0, -4, -5, 0, 0, 0])
    face = eyes([(-28, -348, 28), (88, -348, 25)], skin, 14, 0.42, GOLD)
    return Part("body", drawing + apron + papers + rope, motion=motion, children=(face, akimbo), behind=(stomp, Part("leg", leg(1)), thrust))


def _frog(skin, coat, hat, motion, children, behind=()):
    head = [oval(6, -132, 68, 45), oval(-24, -172, 25), oval(40, -172, 23)]
    trunk = twin("0,-110 42,-100 54,-52 44,-24 0,-18")
    jacket = fill([blob("-70,-120! -4,-104! 4,-34! -70,-30!"), blob("70,-120! 34,-104! 30,-34! 70,-30!")], coat) + line(arc("-60,-48 0,-42 60,-48"), PAPER, 9)
    legs = thing([oval(-42, -28, 24, 20), oval(44, -28, 22, 19), *_foot(-42), *_foot(48)], skin)
    drawing = legs + solid(trunk, BELLY, jacket) + shade(trunk) + solid(head, skin, fill(oval(16, -98, 56, 22), BELLY)) + shade(head, 8) + hat
    drawing += grin(16, -132, 32, 22, -3, []) + cheeks((-38, -132), (60, -138), size=10)
    return Part("body", drawing, motion=motion, children=(eyes([(-22, -172, 16), (41, -172, 15)], skin, 0, 0.1), *children), behind=behind)


def clapper_frog():
    skin = "#8CBB62"
    cap = thing(blob("-8,-176! -12,-212 4,-238 22,-226 26,-176!"), HAIR)
    hands = []
    for i, (x, turn) in enumerate(((84, -12), (116, 12))):
        drawing = thing(rounded(9, 40, 4).at(x, -112, turn), LIGHT_WOOD) + arm(f"{i * 50 - 10},-84 {x - 26},-62 {x},-82", skin, 14)
        hands.append(Part(f"clapper{i}", drawing, (x, -70), loop(0.9, rot=[0, -turn, turn * 1.3, 0, 0]), cut=bool(i)))
    return _frog(skin, INDIGO, cap, bob(6, 0.9), hands[:1], hands[1:])


def salt_frog():
    skin = "#7DBFAE"
    basket = thing(twin("0,-108 22,-96 40,-72! 0,-70").at(56, 0), WHITE) + thing(twin("0,-76! 50,-76! 38,-40 0,-30").at(56, 0), LIGHT_WOOD, line([arc(f"{x},-80 {x + 16},-28") for x in range(0, 110, 14)], DARK_WOOD, 2.5))
    kerchief = thing([blob("-8,-172! -6,-196 8,-202 22,-196 24,-172!"), oval(-4, -208, 8, 14, -30), oval(20, -208, 8, 14, 30)], WHITE)
    throw = Part("arm", arm("-40,-88 -82,-110 -90,-158", skin), (-40, -88), loop(1.4, rot=[20, 30, -16, 0, 20]))
    grains = thing([oval(x, y, r) for x, y, r in ((-84, -200, 6), (-62, -226, 5), (-96, -230, 4), (-34, -244, 6), (-66, -256, 4), (0, -258, 4))], WHITE, depth=1)
    salt = Part("salt", grains, (-90, -160), loop(1.4, scale=[0, 0.8, 1.1, 0, 0]), cut=False)
    return _frog(skin, "#C9718A", kerchief, swing(3, 1.4), (Part("basket", basket, cut=False), salt), (throw,))


def drum_frog():
    skin = "#D9B654"
    band = thing([tube("-58,-150 6,-158 70,-152", 10, 10), oval(-70, -160, 15, 7, 40), oval(-72, -144, 15, 7, -20)], VERMILION, depth=2)
    shell = thing(blob("38,-78! 118,-78! 126,-42 116,-4! 40,-4! 30,-42"), VERMILION, fill([oval(x, y, 3.5) for x in range(44, 120, 14) for y in (-58, -14)], GOLD))
    drum = Part("drum", shell + thing(oval(78, -78, 41, 13), PAPER), (78, 0), loop(0.3, scaleY=[1, 0.95, 1]), cut=False)
    sticks = [Part(f"stick{i}", thing(tube(f"{x + 40},-92 {x + 62},-112 {x + 84},-132", 8, 11), LIGHT_WOOD) + arm(f"{x},-86 {x + 20},-78 {x + 40},-92", skin, 14), (x, -86), swing(18 * (-1) ** i, 0.6), cut=bool(i)) for i, x in enumerate((-14, 44))]
    return _frog(skin, DARK_WOOD, band, bob(7, 0.6), (drum, sticks[0]), sticks[1:])
