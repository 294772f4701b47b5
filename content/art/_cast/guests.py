"""The fourteen folk spirits who call at the house."""

from . import props
from .bodies import body, toes
from .dogs import SOOT, bushy_brows
from .look import Coat, Look
from .pen import (
    BLOSSOM, GOLD, INDIGO, LIGHT_WOOD, MOSS, PAPER, VERMILION, WATER, WHITE,
    arc, blob, both, fill, limb, line, oval, put, shade, shadow, solid, thing, twin,
)  # fmt: skip
from .props import held
from .wardrobe import bib, collar, kerchief, rope

PEAR = twin("0,-126 38,-116 58,-80 68,-40 54,-8 0,-1")
SPIRAL = arc("10,6 0,11 -10,3 -7,-8 3,-9 6,-1 0,2")


def _neckwear(look):
    return put(look.neck(), -3, -101) if look.neck else ""


def _feet(coat):
    feet = oval(46, -13, 18, 19, 24).pair()
    return solid(feet, coat.fur) + shade(feet, 5) + fill(oval(46, -10, 8, 8).pair(), coat.light if coat.light != coat.fur else BLOSSOM)


def _resting_arm(color):
    return limb(arc("40,-94 34,-74 22,-62 26,-47 44,-50 60,-70"), color)


def plump(behind="", lap=""):
    """Sitting like a doll, feet out, with something on the back or in the lap."""

    def draw(look):
        coat = look.coat
        trunk = solid(PEAR, coat.fur, fill(oval(-3, -46, 38, 42), coat.light)) + shade(PEAR, 9)
        return shadow(0, 90) + behind + trunk + _feet(coat) + _neckwear(look) + lap + _resting_arm(coat.fur)

    return draw


def robed(color, sash, pattern="", under=PAPER, skirt=None):
    """Kneeling in a wide-sleeved robe."""

    def draw(look):
        robe = twin("0,-126 38,-116 56,-78 66,-36 74,-12 58,1 0,3")
        front = fill(twin("0,-130 30,-118! 0,-66!"), under) + line([arc("30,-112 -8,-60"), arc("-30,-112 -2,-70"), arc("-8,-40 -12,2")], width=3.5)
        belt = solid(twin("0,-58 70,-64! 70,-44! 0,-38"), sash, edge="line")
        sleeve = arc("40,-104 36,-70! 30,-48 36,-22 62,-20 76,-40 66,-80 52,-104")
        drawing = shadow(0, 94) + solid(robe, color, pattern + fill(oval(0, 0, 110, 52), skirt) + front + belt) + shade(robe, 9) + _neckwear(look)
        return drawing + solid(oval(24, -50, 12), look.coat.fur, edge="trim") + limb(sleeve, color, pattern)

    return draw


_KETTLE_IRON = "#7F8794"


def kettle_spout():
    return thing(blob("-70,-30 -102,-44 -112,-78 -128,-92! -104,-98 -92,-76 -70,-72"), _KETTLE_IRON)


def _kettle(look):
    pot = twin("0,-112 48,-106 82,-72 84,-36 56,-8 0,-4")
    studs = fill([oval(x + y % 4 * 4, y, 3) for y in (-90, -76) for x in range(-64, 65, 16)], "#AEB5BF")
    brim = thing(twin("0,-54 60,-58 94,-64 94,-52 60,-44 0,-40"), "#656C7A")
    paws = oval(40, -92, 15, 13).pair()
    drawing = shadow(0, 98) + kettle_spout() + solid(pot, _KETTLE_IRON, studs) + shade(pot, 10) + brim + _feet(look.coat)
    return drawing + solid(paws, look.coat.patch) + line(toes(40, -80) + toes(-40, -80), width=3)


def _on_a_cloud(look):
    cloud = oval(0, -8, 104, 24).furred("wool")
    curls = line([SPIRAL.at(-70, -10), SPIRAL.at(72, -8, 180)], WATER, 3.5)
    hooves = blob("8,-40 24,-46 41,-40 42,-18! 8,-18!").pair()
    return body(look, "sit") + solid(cloud, WHITE, curls) + shade(cloud, 8) + thing(hooves, GOLD)


def _shell():
    shell = oval(4, -62, 80, 56).furred("wool")
    return solid(shell, "#8A7A48") + shade(shell, 8)


def swim_ring():
    ring = twin("0,-50 46,-56 66,-70 86,-58 84,-32 48,-16 0,-12")
    return thing(ring, WHITE, both(fill(blob("18,-70! 50,-70! 62,0! 22,0!"), VERMILION)))


def _dish(ornament=""):
    def draw(coat, mood):
        fringe = twin("0,-72 44,-66 72,-46 90,-18! 66,-28! 62,-14! 44,-32! 32,-20! 16,-36! 0,-22!")
        dish = thing(oval(0, -67, 38, 13), PAPER, fill(oval(0, -68, 28, 7), WATER), 2)
        return solid(fringe, coat.patch) + shade(fringe, 5) + dish + ornament

    return draw


def _flower(x, y, color):
    petals = [oval(0, -9, 7).at(x, y, turn) for turn in range(0, 360, 72)]
    return thing(petals, color, depth=2) + fill(oval(x, y, 4.5), GOLD)


def _curly_mane(coat):
    mane = oval(0, -2, 106, 78).furred("wool")
    curls = both(line([SPIRAL.at(93, -10), SPIRAL.at(88, 34, 60)], WHITE, 3.2))
    return solid(mane, coat.patch, curls) + shade(mane, 7)


def _curly_brows(horned):
    def draw(coat, mood):
        horn = thing(twin("0,-104! 10,-80 14,-58 0,-54").at(-4, 0), GOLD) if horned else ""
        return horn + put(both(solid(oval(32, -30, 12, 10), coat.patch, line(SPIRAL.at(32, -30, size=0.6), WHITE, 2.4), "line")), -5)

    return draw


def _straw_hat(coat, mood):
    hat = twin("0,-46! 46,-24 104,10! 56,19 0,21")
    straws = line([arc(f"0,-46 {x},22") for x in (-70, -34, 0, 34, 70)], "#B98846", 2.6)
    return put(solid(hat, "#E6C37E", straws) + shade(hat, 6), 6, -68, 8)


def _leaf(coat, mood):
    leaf = thing(blob("-26,6! -14,-16 10,-22 32,-14! 18,6 -4,12"), MOSS, line(arc("-26,6 2,-6 24,-12"), "#A9C686", 3))
    return put(leaf, -2, -68)


def _elder(coat, mood):
    last_hairs = line([arc("-10,-66 -13,-78 -22,-85"), arc("-2,-67 -1,-82 5,-92"), arc("6,-66 12,-76 22,-79")], width=3.2)
    return last_hairs + bushy_brows(coat, mood)


def _beads():
    places = [(x, 20 - x * x / 75) for x in range(-42, 43, 14)]
    return "".join(thing(oval(x, y, 6.5), GOLD if x == 0 else LIGHT_WOOD, depth=2) for x, y in places)


def _fox_paint(coat, mood):
    paint = both(fill([blob("46,-8! 56,-12 66,-22! 60,-6 50,0!"), oval(26, -28, 5, 8, 20)], VERMILION))
    return put(paint + fill(twin("0,-58! 6,-44 0,-36"), VERMILION), -5)


def _bob(coat, mood):
    hair = twin("0,-76 52,-66 86,-28 96,20 88,52! 66,50! 66,10 60,-22! 30,-24 0,-24")
    shine = line([arc("-56,-44 -38,-56 -16,-61"), arc("-2,-62 8,-62")], "#8A7A80", 5)
    return solid(hair, coat.patch, shine) + _flower(60, -48, BLOSSOM)


def _forelock(coat, mood):
    lock = blob("-26,-62 -8,-88 22,-90! 18,-78! 34,-64 22,-40 -4,-26! -2,-42! -24,-34! -20,-48")
    return solid(lock, coat.patch) + shade(lock, 5)


def _horse_mane(coat):
    mane = blob("10,-78 60,-68 94,-26 104,30 92,78 56,70 20,0").furred("tufts")
    return solid(mane, coat.patch) + shade(mane, 7)


def _ruff(coat):
    ruff = twin("0,0 70,10 82,48! 66,48! 66,76! 46,68! 36,96! 18,84! 0,106!")
    return solid(ruff, coat.light) + shade(ruff, 7)


def _kappa(skin, hair, size, lap="", ornament="", **parts):
    coat = Coat(skin, "#F6EDB8", hair, nose=GOLD)
    return Look(coat, "round", None, "beak", tail=None, marks=(), size=size, hair=_dish(ornament), outfit=plump(_shell(), lap), **parts)


def _shrine_dog(mane, muzzle, color, item, horned):
    return Look(
        Coat(WHITE, WHITE, mane), "round", "fold", muzzle, tail="flame", marks=(),
        neck=bib(color), mane=_curly_mane, hair=_curly_brows(horned), outfit=plump(), prop=held(item),
    )  # fmt: skip


def _cat(coat, face, lap):
    return Look(
        coat, "round", "cat", "whiskers", face, "cat", marks=(), size=0.94,
        neck=collar(VERMILION), outfit=plump(lap=lap), prop=props.beckoning_paw,
    )  # fmt: skip


TANUKI = Coat("#B8926A", "#F6E6C6", "#7A5C48", "#7A5C48")
BLOSSOMS = fill([oval(0, -5, 3.6).at(x, y, turn) for x, y in ((-44, -20), (18, -16), (56, -40), (-40, -84), (54, -78)) for turn in range(0, 360, 72)], BLOSSOM)
STRIPES = line([arc(f"{x},-130 {x * 1.3},6") for x in range(-60, 61, 15)], "#5877A3", 2.4)

GUESTS = {
    "gst_00_maneki": _cat(Coat(WHITE, WHITE, "#EDA95C", "#EDA95C", "#DE7F78"), ("patch",), put(props.coin(), 0, -40, -10)),
    "gst_01_w_inu_a": _shrine_dog("#F0CB78", "smiling", VERMILION, props.ball, horned=False),
    "gst_02_w_inu_b": _shrine_dog("#9FC4CF", "shut", INDIGO, props.scroll, horned=True),
    "gst_03_kappa_a": _kappa("#9CC47E", "#4F7F48", 1, neck=kerchief(INDIGO), prop=held(props.cucumber)),
    "gst_04_kappa_b": _kappa("#9FD0C2", "#4C8A86", 0.9, ornament=_flower(56, -54, BLOSSOM), prop=held(props.leaf_umbrella)),
    "gst_05_kappa_c": _kappa("#C8DC8C", "#7FA552", 0.76, lap=swim_ring(), eye=1.25, prop=held(lambda: "")),
    "gst_06_tanuki_a": Look(TANUKI, "wild", "round", "short", ("bandit", "snout"), "ringed", marks=(), hair=_straw_hat, outfit=plump(lap=line([arc("-8,-34 2,-24"), arc("2,-34 -8,-24")], width=3)), prop=held(props.flask)),
    "gst_07_tanuki_b": Look(TANUKI, "cheeky", "round", "panting", ("bandit", "snout"), "ringed", marks=(), size=0.92, hair=_leaf, outfit=_kettle),
    "gst_08_yatsu": Look(Coat("#F1E2C4", WHITE, ears="#C4A47C"), "round", "hound", "moustache", (), "plume", marks=(), eye=0.85, neck=_beads, hair=_elder, outfit=robed(INDIGO, LIGHT_WOOD, STRIPES), prop=held(props.tea, INDIGO)),
    "gst_09_maneki2": _cat(Coat(SOOT, "#EFE3D0", nose="#E9A09A"), ("snout",), put(props.bream(), -4, -44, 14)),
    "gst_10_kitsune": Look(Coat("#F6D58C"), "wild", "fox", "button", ("cheeks",), "three", marks=(), eye=0.85, hair=_fox_paint, outfit=robed(WHITE, VERMILION, under=VERMILION, skirt=VERMILION), prop=held(props.rice, WHITE)),
    "gst_11_warashi": Look(Coat("#FDE6CE", patch="#54464C"), "slim", None, "smile", (), None, marks=(), size=0.92, hair=_bob, outfit=robed(VERMILION, GOLD, BLOSSOMS), prop=held(props.pinwheel, VERMILION)),
    "gst_12_wolf": Look(Coat("#9AA3AE", "#F1ECE2"), "wild", "tall", "long", ("cheeks", "frown"), "brush", marks=(), size=1.14, eye=0.85, mane=_ruff, outfit=plump(), prop=held(props.lantern)),
    "gst_13_kokuba": Look(Coat("#5E5866", "#EFE3D0", "#A9BEDD", nose="#E3D3CC"), "long", "tall", "horse", ("star",), "horse", marks=(), size=1.06, neck=rope, mane=_horse_mane, hair=_forelock, outfit=_on_a_cloud),
}  # fmt: skip
