"""What guests hold up, drawn around the shoulder. The paw closes at (-44, -8)."""

from .pen import (
    BLOSSOM, DARK_WOOD, GOLD, INDIGO, INK, LIGHT_WOOD, MOSS, PAPER, VERMILION, WATER, WHITE,
    arc, blob, fill, limb, line, oval, put, solid, thing, twin,
)  # fmt: skip


def held(item, sleeve=None):
    def draw(coat):
        arm = limb(arc("10,20 -18,20 -44,8 -50,-8 -36,-16 -16,-10 8,-10"), coat.fur)
        if sleeve:
            arm = limb(arc("12,26 -8,44 -32,40 -38,14 -34,-12! -12,-12 10,-14"), sleeve)
        return arm + put(item(), -46, -6) + solid(oval(-46, -4, 12), coat.fur, edge="trim")

    return draw


def beckoning_paw(coat):
    arm = arc("8,22 -28,14 -54,-14 -62,-50 -48,-70 -28,-62 -24,-34 -14,-16 6,-10")
    beans = [oval(-44, -44, 8, 7), [oval(x, y, 3.4) for x, y in ((-54, -54), (-46, -60), (-36, -56))]]
    return limb(arm, coat.fur) + fill(beans, BLOSSOM)


def _stick(text, color=LIGHT_WOOD):
    return line(arc(text), INK, 11) + line(arc(text), color, 4.5)


def coin():
    ribs = line([arc(f"-26,{y} 26,{y}") for y in (-26, -17, 17, 26)], "#C6932A", 3)
    paw = fill([oval(0, 4, 7, 5.5), [oval(x, y, 2.8) for x, y in ((-8, -3), (-3, -7), (3, -7), (8, -3))]], DARK_WOOD)
    return thing(oval(0, 0, 27, 38), GOLD, ribs + paw)


def bream():
    fins = [blob("30,0! 58,-22! 52,0 58,22!"), blob("-20,-20! -4,-38! 4,-30! 16,-32! 24,-12!")]
    scales = line([arc("0,-6 5,0 0,6").at(x, y) for x, y in ((0, -8), (0, 7), (13, 0))], PAPER, 2.6)
    fish = thing(blob("-46,2 -26,-22 8,-24 38,0! 8,24 -26,22"), VERMILION, fill(oval(-6, 26, 40, 12), BLOSSOM) + scales)
    return thing(fins, "#E98A70") + fish + solid(oval(-28, -4, 5), WHITE, edge="line") + fill(oval(-28, -4, 2.6), INK)


def ball():
    petals = fill([oval(0, -15, 6, 12).at(-10, -30, turn) for turn in range(0, 360, 60)], PAPER)
    return thing(oval(-10, -30, 29), VERMILION, petals + fill(oval(-10, -30, 6), GOLD))


def scroll():
    roll = thing(twin("0,-62 13,-62! 13,22! 0,22"), INDIGO, line(arc("-14,-32 14,-32"), GOLD, 6))
    return put(thing(twin("0,-72 6,-71! 6,31! 0,32"), LIGHT_WOOD) + roll, turn=-16)


def cucumber():
    warts = fill([oval(x, y, 2.2) for x, y in ((-22, -66), (-12, -54), (-17, -40), (-4, -28))], "#C6DB9A")
    flower = thing(oval(-26, -88, 9).furred("wool"), GOLD, depth=2)
    return flower + thing(blob("-24,-84 -6,-66 8,-24 12,18 -2,26 -14,-10 -28,-50"), "#4F7F48", warts)


def leaf_umbrella():
    leaf = blob("-62,-150 -40,-186 14,-208 76,-208 116,-184 84,-174 52,-178 16,-160 -22,-158")
    veins = line([arc("16,-206 -16,-186 -34,-160"), arc("16,-206 16,-184 14,-164"), arc("16,-206 56,-196 80,-178")], "#A9C686", 3.5)
    drop = thing(twin("0,-12! 7,2 0,9").at(-60, -124), WATER, depth=2)
    return _stick("4,24 -10,-60 -8,-120 10,-170", MOSS) + thing(leaf, MOSS, veins) + drop


def flask():
    gourd = twin("0,6 8,8 14,22 9,34 24,52 18,74 0,79")
    return put(thing(gourd, LIGHT_WOOD) + line(arc("-10,34 0,37 10,34"), VERMILION, 5), turn=10)


def tea():
    steam = line([arc("-8,-52 -13,-62 -7,-72 -11,-82"), arc("4,-54 0,-63 5,-72")], WHITE, 4)
    cup = thing(twin("0,-42 18,-42! 17,-16 11,-4! 0,-4"), "#9DB283", fill(blob("-20,-46! 20,-46! 20,-30 8,-26 -2,-32 -20,-28"), PAPER))
    return steam + put(cup, -4)


def rice():
    grains = [oval(x, y, 5, 9, turn) for x, y, turn in ((-12, -92, -50), (-26, -102, -70), (-42, -100, 60), (-54, -88, 30), (-60, -72, 10), (-44, -82, 0), (-28, -86, 10))]
    return _stick("4,24 -2,-50 -16,-92 -42,-98", MOSS) + "".join(thing(grain, GOLD, depth=2) for grain in grains)


def pinwheel():
    blade = blob("0,0! -4,-22 4,-40! 20,-24 16,-6")
    colors = (VERMILION, GOLD, WATER, PAPER)
    blades = "".join(thing(blade.at(-30, -72, 90 * i + 20), color, depth=2) for i, color in enumerate(colors))
    return _stick("8,22 -30,-72") + blades + thing(oval(-30, -72, 4), GOLD, depth=1)


def lantern():
    glow = fill(oval(-42, -20, 52), "#FFE9A8", 0.35)
    ribs = line([arc(f"-30,{y} 0,{y + 4} 30,{y}") for y in (-18, -6, 6, 16)], "#E0B45C", 2.4)
    lamp = thing(twin("0,-38 14,-38! 14,38! 0,38"), DARK_WOOD) + thing(oval(0, 0, 27, 31), "#FFEDB0", ribs + fill(oval(0, 0, 10), VERMILION))
    return glow + line(arc("-42,-78 -42,-56"), width=3) + _stick("10,16 -20,-50 -44,-80", DARK_WOOD) + put(lamp, -44, -20)
