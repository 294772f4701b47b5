"""Household things that have run away: brollies, lanterns, footwear, the stewpot; and the chest."""

from _cast.pen import DARK_WOOD, GOLD, INDIGO, INK, LIGHT_WOOD, MOSS, PAPER, VERMILION, WHITE, arc, blob, fill, line, oval, put, rounded, shade, solid, thing, twin

from .brush import EMBER, FLARE, ICE, WISP, bolt, cloud, flame, glint, jewel, leaf, mix, polygon, puffs, spiral, star, tube
from .rig import MOUTH, Part, arm, bob, cheeks, eyes, flicker, grin, loop, swing, tongue

SKIN = "#F6DDB8"
STRAW = "#E6C578"
STRAW_LINE = "#B98F45"
LACQUER = "#54413A"
IRON = "#69707F"


def _body(shape, color, marks="", depth=12):
    return solid(shape, color, marks) + shade(shape, depth)


def _leg():
    clog = thing([rounded(46, 7, 6).at(10, -22), rounded(7, 10, 3).at(-14, -10), rounded(7, 10, 3).at(34, -10)], LIGHT_WOOD)
    shin = blob("-12,-120! 14,-120! 15,-84 9,-54 30,-45 46,-36 38,-29! -16,-29! -12,-54 -18,-84")
    return clog + thing(shin, SKIN) + line(arc("2,-31 14,-48 28,-31"), VERMILION, 7)


def _ribs(top, hem, color):
    return line([arc(f"0,{top} {x * 0.56},{(top + hem) / 2 - abs(x) * 0.1} {x},{hem}") for x in (-128, -64, 0.1, 64, 128)], mix(color, INK, 0.35), 3.5)


def hop_brolly():
    canopy = twin("0,-286! 22,-274 56,-206 114,-100! 86,-104 62,-86! 32,-95 0,-80!")
    marks = line(arc("-80,-250 0,-232 80,-250"), PAPER, 20) + line(arc("-120,-122 0,-102 120,-122"), PAPER, 9) + _ribs(-290, -84, VERMILION)
    cap = thing(twin("0,-310 13,-306 17,-286 28,-268! 0,-264"), LACQUER)
    drawing = _body(canopy, VERMILION, marks) + cap + grin(22, -142, 40, 26, -6, [-0.6])
    wave = Part("arm", arm("-50,-170 -92,-184 -106,-222", SKIN), (-50, -170), swing(14, 0.55))
    top = Part("canopy", drawing, (0, -100), swing(5, 2.2), (eyes([(16, -190, 31)], VERMILION, 8, 0.16), tongue(30, -128)), (wave,))
    return Part("leg", _leg(), motion=loop(1.1, y=[0, 0, 26, 0, 0], scaleY=[1, 0.92, 1.05, 0.95, 1]), children=(top,))


def storm_brolly():
    blue = "#4A6BA0"
    dome = twin("0,-266 72,-246 122,-190 136,-128! 108,-136 88,-108! 56,-116 32,-96! 0,-104")
    marks = line(arc("-120,-236 0,-222 120,-236"), FLARE, 13) + _ribs(-300, -100, blue)
    drawing = bolt(2, -290, 0.75, 184) + _body(dome, blue, marks) + grin(34, -146, 46, 28, -8, [-0.55, 0, 0.55])
    sparks = [Part(f"spark{i}", bolt(x, y, 0.5, turn), (x, y), loop(0.9 + i * 0.3, scale=[0, 1.2, 0.9, 1.1, 0, 0])) for i, (x, y, turn) in enumerate(((128, -262, 40), (-122, -266, -50)))]
    top = Part("canopy", drawing, (0, -110), loop(1.6, rot=[-7, 7, -7, -4, -8, -7]), (eyes([(26, -196, 32)], blue, 20, 0.3, GOLD), *sparks))
    return Part("leg", _leg(), motion=bob(16, 1.6), children=(top,))


def frost_brolly():
    blue = "#8EC3D6"
    canopy = twin("0,-280! 30,-262 66,-196 98,-104! 72,-106 52,-92! 26,-99 0,-88!")
    icicles = thing([polygon(f"{x - 11},-110 {x + 11},-110 {x},{y}") for x, y in ((-82, -62), (-52, -46), (50, -58), (82, -50))], ICE)
    snow = blob("0,-312 42,-296 62,-258 66,-230 48,-226 36,-240 16,-230 -6,-242 -28,-222 -46,-232 -66,-222 -62,-262 -40,-298")
    berries = thing(leaf(40, 20).at(8, -304, 50), MOSS) + jewel(2, -312, 9, VERMILION)
    teeth = thing(rounded(32, 12, 10).at(22, -130, -4), WHITE, line([arc(f"{x},-146 {x + 2},-114") for x in (4, 20, 36)], INK, 3), 2)
    drawing = icicles + _body(canopy, blue, _ribs(-290, -84, blue)) + thing(snow, WHITE, depth=9) + berries + teeth + cheeks((-30, -150), (68, -158))
    scarf = Part("scarf", thing(tube("0,-76 -40,-70 -70,-40 -108,-40", 20, 24, 28), VERMILION) + thing(rounded(24, 11, 10).at(0, -74), VERMILION), (0, -76), swing(8, 1.3), cut=False)
    top = Part("canopy", drawing, (0, -100), loop(1.4, x=[0, 4, -4, 4, -4, 4, -3, 0, 0, 0, 0, 0, 0]), (eyes([(18, -186, 28)], blue, -6, 0.42),))
    return Part("leg", _leg(), motion=swing(2, 2.8), children=(scarf, top))


def _lantern(shape, color, top, bottom, marks=""):
    hoops = line([arc(f"-130,{y - 8} 0,{y + 8} 130,{y - 8}") for y in range(top + 14, bottom, 21)], mix(color, DARK_WOOD, 0.3), 3)
    rims = thing([rounded(46, 12, 6).at(0, y) for y in (top - 2, bottom + 2)], LACQUER, line([arc(f"-46,{y} 46,{y}") for y in (top - 2, bottom + 2)], GOLD, 3))
    return _body(shape, color, marks + hoops) + rims


def _tassel(y, color):
    return Part("tassel", thing([twin("0,0! 6,14 15,40! 0,44").at(0, y), oval(0, y + 12, 9)], color), (0, y), swing(16, 1.2))


def lick_lantern():
    paper = "#FCEBC0"
    barrel = twin("0,-250 52,-246 80,-208 85,-150 78,-88 52,-54 0,-50")
    marks = fill(oval(-62, -164, 36), VERMILION) + line(spiral(-62, -164, 24), paper, 5) + line([arc("-90,-238 0,-228 90,-238"), arc("-90,-72 0,-60 90,-72")], VERMILION, 18)
    drawing = line(arc("-36,-256 -22,-290 22,-290 36,-256"), INK, 8) + _lantern(barrel, paper, -250, -50, marks) + cheeks((-12, -152)) + grin(28, -134, 54, 48, -7)
    return Part("body", drawing, (0, -290), swing(7, 1.9), (eyes([(2, -186, 23), (56, -190, 17)], paper, 10, 0.14), tongue(36, -104, 1.3)), (_tassel(-42, VERMILION),))


def wisp_lantern():
    paper = "#D3E3F2"
    gourd = twin("0,-252 56,-246 94,-204 82,-146 54,-98 0,-88")
    tail = Part("tail", thing(tube("0,-96 2,-50 -30,-18 -74,-24 -92,-52", 70, 40, 20, 3, step=14), WISP[1]), (0, -90), swing(10, 1.5))
    wisps = [Part(f"wisp{i}", flame(x, y, 0.52, 0, WISP), (x, y), loop(1.3 + i * 0.5, y=[0, 22, 0], rot=[-8, 8, -8])) for i, (x, y) in enumerate(((124, -216), (-116, -130)))]
    drawing = _lantern(gourd, paper, -252, -88, fill(oval(10, -170, 58), WHITE, 0.6)) + grin(28, -150, 36, 30, -4, [0.55])
    fire = Part("fire", flame(0, -252, 0.72, 0, WISP), (0, -256), flicker())
    return Part("body", drawing, (0, -170), loop(2.6, y=[0, 22, 0], rot=[3, -3, 3]), (eyes([(-2, -194, 22), (56, -196, 19)], WISP[1], -8, 0.48), tongue(24, -130, 0.8), *wisps), (tail, fire))


def blaze_lantern():
    ball = twin("0,-212 62,-202 106,-128 64,-48 0,-40")
    drawing = _lantern(ball, VERMILION, -212, -40, fill(oval(22, -124, 70), EMBER, 0.75)) + grin(28, -112, 58, 48, -6, [-0.65, -0.2, 0.25, 0.68])
    fires = [Part(f"fire{i}", flame(x, y, size, turn), (x, y), flicker(0.5 + i * 0.13)) for i, (x, y, size, turn) in enumerate(((-62, -170, 0.9, -36), (60, -176, 0.75, 30), (0, -196, 1.2, -4)))]
    motion = loop(0.9, scale=[1, 1.05, 1], y=[0, 8, 0])
    return Part("body", drawing, (0, -120), motion, (eyes([(0, -156, 23), (60, -158, 19)], VERMILION, 24, 0.34, GOLD), tongue(36, -82, 0.85)), (_tassel(-38, GOLD), *fires))


def _runners(color, seconds):
    def leg(i, x):
        drawing = thing([tube(f"{x},-64 {x - 4},-36 {x},-10", 15, 14, step=12), oval(x + 10, -9, 21, 10)], color, depth=3)
        return Part(f"leg{i}", drawing, (x, -60), swing(20 * (-1) ** i, seconds))

    return leg(0, -24), leg(1, 22)


def _thong(color, y):
    straps = [tube(f"10,{y} {10 + side * 40},{y + 16} {10 + side * 76},{y + 70}", 15, 21, 14, step=14) for side in (-1, 1)]
    return thing(straps, color, fill([oval(10 + x, y + 2 + x * x / 95, 3.5) for x in (-60, -42, -22, 22, 42, 60)], WHITE)) + thing(oval(10, y, 12), color)


def stray_sandal():
    sole = blob("8,-250 64,-228 82,-160 70,-84 44,-48 0,-42 -46,-56 -66,-110 -68,-180 -46,-232")
    weave = line([arc(f"{x},{y} {x + 17},{y + 5} {x + 34},{y}") for x in range(-76, 80, 38) for y in range(-244, -40, 15)], STRAW_LINE, 2.5)
    frays = thing([leaf(44, 12).at(x, -240, turn) for x, turn in ((-14, -34), (2, -6), (16, 24))], STRAW)
    drawing = frays + _body(sole, STRAW, weave) + _thong(VERMILION, -218) + grin(20, -116, 32, 34, -6, [0.3]) + cheeks((-28, -124), (62, -130))
    arms = [Part(f"arm{i}", arm(spine, STRAW), pin, swing(22, 0.6)) for i, (spine, pin) in enumerate((("-56,-120 -92,-116 -106,-86", (-56, -120)), ("66,-120 104,-126 116,-160", (66, -120))))]
    return Part("body", drawing, (0, -40), loop(0.6, y=[0, 9, 0, 9, 0], rot=[-7, -4, -7]), (eyes([(-8, -156, 19), (40, -158, 17)], STRAW, 8, 0.12),), (*_runners(STRAW, 0.6), *arms))


def clatter_clog():
    wood = "#CE9558"
    board = rounded(74, 96, 30).at(10, -142)
    grain = line([arc(f"{x},-240 {x + 7},-180 {x - 5},-110 {x + 3},-40") for x in range(-46, 80, 27)], mix(wood, DARK_WOOD, 0.4), 2.5)
    teeth = [Part(f"tooth{i}", _body(rounded(36, 17, 6).at(-84, y), mix(wood, DARK_WOOD, 0.5), depth=6), (-56, y), swing(7 * (-1) ** i, 0.35)) for i, y in enumerate((-188, -100))]
    drawing = _body(board, wood, grain) + _thong(INDIGO, -212) + fill(rounded(44, 20, 8).at(18, -92), MOUTH) + thing([rounded(10, 10, 3).at(x, -106) for x in (-14, 8, 30, 52)], WHITE, depth=2)
    jaw = Part("jaw", thing([rounded(10, 8, 3).at(x, -76) for x in (-4, 18, 40)], WHITE, depth=2) + thing(rounded(52, 10, 8).at(18, -62), wood), motion=bob(9, 0.35), cut=False)
    return Part("body", drawing, (0, -40), swing(6, 1.4), (eyes([(-12, -150, 19), (40, -150, 18)], wood, 20, 0.32), jaw), (*_runners(wood, 0.7), *teeth))


def stomp_boot():
    boot = blob("-84,-220! -14,-228 56,-220! 54,-150 66,-104 112,-84 130,-52 118,-36! 20,-32 -20,-4! -78,-4! -90,-50 -80,-130")
    weave = line([arc(f"{x - 9},{y}! {x},{y + 10}! {x + 9},{y}") for x in range(-80, 130, 22) for y in range(-200, -6, 19)], STRAW_LINE, 2.5)
    cuff = thing(rounded(80, 18, 14).at(-14, -216), INDIGO, fill([star(4, 9, 4).at(x, -214) for x in range(-72, 60, 29)], WHITE))
    snow = thing([puff.at(-14, -228) for puff in puffs(140, 58)], WHITE, depth=7)
    drawing = thing([polygon(f"{x - 10},-40 {x + 10},-40 {x},-18") for x in (48, 76, 104)], WHITE, depth=2) + _body(boot, STRAW, weave) + snow + cuff + cheeks((-46, -118))
    flap = thing(blob("-20,-30! 100,-34! 112,-10! -20,-4!"), MOUTH) + thing(oval(84, -14, 36, 10), "#EE8A84") + thing(rounded(106, 8, 8).at(20, -2), DARK_WOOD)
    motion = loop(1.5, rot=[0, 0, 9, 11, 0, 0, 0], scaleY=[1, 1, 1.03, 1.03, 0.93, 1, 1])
    return Part("sole", flap, children=(Part("boot", drawing, (-76, -6), motion, (eyes([(-20, -150, 22), (32, -150, 19)], STRAW, 18, 0.4),), cut=True),))


def grumble_pot():
    belly = twin("0,-264 112,-260! 150,-206 160,-130 122,-54 0,-28")
    studs = fill([oval(x + y % 24, y, 4) for x in range(-170, 170, 24) for y in (-232, -220, -208)], mix(IRON, WHITE, 0.3))
    spill = thing(blob("-104,-256! -30,-256! -36,-226 -52,-224 -62,-190 -80,-190 -86,-226 -102,-230"), LIGHT_WOOD)
    frown = solid(blob("-16,-76! 2,-108 44,-118 84,-108 102,-80! 44,-84"), MOUTH, fill([polygon(f"{x - 10},-74 {x + 10},-74 {x},-104") for x in (12, 76)], WHITE), "trim")
    brows = thing([tube("-34,-206 2,-198 34,-178", 10, 20, 10, step=12), tube("66,-178 94,-196 126,-202", 10, 18, 8, step=12)], LACQUER)
    feet = _body([twin("0,-60! 24,-56! 20,-14 0,0").at(x, 0, -x / 9) for x in (-84, 84)], IRON, depth=6)
    drawing = feet + thing(oval(-164, -190, 24, 30), GOLD) + _body(belly, IRON, studs + fill(oval(0, -10, 150, 50), EMBER, 0.45), 18) + thing(rounded(132, 13, 12).at(0, -262), mix(IRON, INK, 0.3)) + spill + frown + cheeks((-40, -120), (124, -124), size=17)
    stew = Part("stew", thing([puff.at(0, -262) for puff in puffs(236, 52)], LIGHT_WOOD) + thing(rounded(11, 50, 8).at(-96, -300, -32), WHITE, fill(oval(-120, -340, 30), MOSS)) + thing(oval(72, -286, 21), EMBER), cut=False)
    boards = thing([rounded(14, 20, 5).at(x, -328) for x in (-36, 44)], DARK_WOOD) + _body(rounded(122, 14, 12).at(4, -306), LIGHT_WOOD, line(arc("-100,-306 0,-302 90,-308"), STRAW_LINE, 3), 6)
    lid = Part("lid", boards, (0, -300), loop(1.3, y=[0, 20, 2, 14, 0, 8, 0, 0, 0], rot=[0, 7, -4, 5, -3, 2, 0, 0, 0]))
    steam = [Part(f"steam{i}", put(cloud(84), x, -340), (x, -340), loop(1.5 + i * 0.4, y=[-20, 14, 40, 60, -20], scale=[0, 0.8, 1.1, 0, 0])) for i, x in enumerate((-110, 96))]
    scoop = thing(tube("194,-130 204,-220 212,-300", 13, 13), LIGHT_WOOD) + thing(oval(214, -322, 30, 36, 10), LIGHT_WOOD, fill(oval(218, -322, 19, 25, 10), DARK_WOOD, 0.5))
    ladle = Part("ladle", scoop + arm("140,-150 176,-148 198,-176", IRON, 24), (146, -150), swing(10, 0.9))
    face = eyes([(4, -160, 28), (92, -160, 25)], IRON, 20, 0.3), Part("brows", brows, motion=bob(-6, 1.3), cut=False)
    return Part("body", drawing, motion=loop(1.3, scaleY=[1, 1.04, 0.98, 1], scaleX=[1, 0.98, 1.02, 1]), children=(*face, lid), behind=(*steam, ladle, stew))


def chest():
    def wicker(shape):
        weave = line([arc(f"{x},{y} {x + 15},{y}") for y in range(-180, 0, 12) for x in range(-130 + y % 24 * 7 // 6, 130, 28)], STRAW_LINE, 5)
        return _body(shape, STRAW, weave + line([arc(f"{x},-200 {x},0") for x in (-112, 112)], LACQUER, 30) + line(arc("0,-200 0,0"), VERMILION, 14), 8)

    bow = line([blob(f"0,-170! {side * 34},-204 {side * 58},-190 {side * 40},-170") for side in (-1, 1)], INK, 16)
    bow += line([blob(f"0,-170! {side * 34},-204 {side * 58},-190 {side * 40},-170") for side in (-1, 1)], VERMILION, 9)
    lid = bow + wicker(twin("0,-170 84,-166 116,-146 120,-100! 0,-100")) + thing(rounded(124, 8, 7).at(0, -100), LACQUER) + thing(oval(0, -98, 21), GOLD, fill(glint(13).at(0, -98), DARK_WOOD))
    shine = Part("glint", thing(glint(26).at(104, -176), FLARE, depth=1), (104, -176), loop(2.0, scale=[0, 1.1, 0, 0], rot=[0, 45, 90, 0]), cut=False)
    box = wicker(rounded(110, 56, 14).at(0, -56)) + fill(rounded(98, 8, 4).at(0, -106), FLARE)
    return Part("box", box, children=(Part("lid", lid, (-110, -100), loop(2.6, rot=[0, 0, 0, 0, 5, 0, 3, 0]), cut=True), shine))
