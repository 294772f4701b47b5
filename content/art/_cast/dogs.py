"""The eight main dogs in their three coats, and the twelve dogs of the neighbourhood."""

from .look import Coat, Look
from .pen import BLOSSOM, GOLD, INDIGO, MOSS, VERMILION, WATER, WHITE, arc, blob, both, line, oval, shade, solid
from .wardrobe import bow, collar, kerchief, rope

CREAM = "#FFF3DC"
SOOT = "#62554F"
DEEP_NOSE = "#2E211A"


def _fringe(coat, mood):
    """Cords that hang over the eyes, or over the whole back of the head."""
    hem = 50 if mood == "back" else -34
    mop = blob(f"0,-78 52,-68 86,-30 98,20 94,54 72,54 62,{hem + 14} 40,{hem} 0,{hem + 2} -44,{hem} -68,{hem + 14} -76,54 -94,54 -98,20 -86,-30 -52,-68")
    mop = mop.furred("cords")
    cords = [arc("4,-70 14,-50 16,-26"), arc("18,-66 36,-48 42,-26"), arc("42,-60 66,-28 78,20 80,46"), arc("72,-36 86,0 90,24")]
    return solid(mop, coat.fur, both(line(cords, coat.light, 3.5))) + shade(mop, 6)


def _topknot(coat, mood):
    puff = oval(-2, -66, 46, 30).furred("wool")
    return solid(puff, coat.ears) + shade(puff, 6)


def bushy_brows(coat, mood):
    if mood == "back":
        return ""
    lift, tilt = {"happy": (-5, 0), "troubled": (-20, 22)}.get(mood, (0, 0))
    brows = blob("16,-26 32,-36 54,-28 64,-10! 50,-15! 46,-12! 32,-18").at(-tilt / 3, lift, tilt).pair()
    return solid([brow.at(-5, 0) for brow in brows], coat.light, edge="line")


def _coats(coats, **parts):
    return [Look(coat, **parts) for coat in coats]


MAIN_DOGS = {
    "inu_00_siba": _coats(
        [Coat("#E8A258", CREAM), Coat(SOOT, "#F8E2BC", nose=DEEP_NOSE), Coat("#F6E1B8", WHITE)],
        face=("cheeks", "brows"), neck=kerchief(MOSS),
    ),
    "inu_01_rabu": _coats(
        [Coat("#F3D596", "#FCEDC8", ears="#E2B368"), Coat("#9A6444", "#BC8A66", ears="#7E4E34"),
         Coat(SOOT, "#91817A", ears="#51453F", nose=DEEP_NOSE)],
        skull="broad", ears="drop", muzzle="long", face=("snout",), tail="otter", marks=("bib",),
        build=(1.1, 1.03), size=1.05, neck=collar(VERMILION),
    ),
    "inu_02_pome": _coats(
        [Coat("#F9C487", "#FFEFD2", ears="#F0A862"), Coat("#FFF8EC", "#FBEBD6"), Coat("#AD8968", "#F0DCBC", ears="#7C5E48")],
        skull="puff", ears="small", muzzle="panting", face=("ruff",), tail="plume", fur="tufts",
        build=(1.08, 0.84), size=0.9, eye=1.15, neck=bow(VERMILION),
    ),
    "inu_03_kai": _coats(
        [Coat("#857060", "#C9B399", "#56453A", nose=DEEP_NOSE), Coat("#B97A4A", "#E8C9A0", "#744830"),
         Coat("#A5A3A3", "#E6E0D6", "#6B6668")],
        ears="tall", muzzle="long", face=("brindle", "snout", "frown"), tail="sickle", marks=("brindle", "bib"),
        build=(0.96, 1.06), eye=0.92, neck=kerchief(VERMILION),
    ),
    "inu_04_samo": _coats(
        [Coat(WHITE), Coat("#F5E2C0"), Coat("#FADCD8")],
        skull="puff", ears="small", muzzle="smiling", face=("cheeks",), tail="cloud", fur="wool",
        build=(1.14, 1.05), size=1.06, neck=collar(WATER),
    ),
    "inu_05_masu": _coats(
        [Coat("#E0BC88", "#F3DFBA", "#977860", "#7F624E", DEEP_NOSE), Coat("#DB965A", "#F3CFA0", "#94684C", "#7C523A", DEEP_NOSE),
         Coat("#A3A9B4", "#D8DADC", "#777B8A", "#656978", DEEP_NOSE)],
        skull="jowly", ears="drop", muzzle="jowls", face=("mask", "wrinkles"), tail="otter", marks=("bib",),
        build=(1.2, 1.06), size=1.1, eye=0.88, neck=rope,
    ),
    "inu_06_papi": _coats(
        [Coat(WHITE, WHITE, patch, patch) for patch in ("#C9793F", SOOT, "#EDC87C")],
        skull="slim", ears="wing", muzzle="button", face=("hood",), tail="plume", marks=("saddle",),
        build=(0.86, 0.94), size=0.92, eye=1.12, neck=bow(INDIGO),
    ),
    "inu_07_puri": _coats(
        [Coat("#6B6262", "#A39995", nose=DEEP_NOSE), Coat("#F0E4CC", "#CDB994"), Coat("#96694C", "#C29A78")],
        skull="round", ears=None, face=("snout",), tail="mop", fur="cords", marks=("cords",),
        build=(1.1, 0.96), hair=_fringe,
    ),
}  # fmt: skip

SUB_DOGS = [
    Look(Coat("#E39A50"), ears="bat", face=("cheeks", "blaze"), muzzle="smiling", tail="stub", build=(1.14, 0.8), size=0.94, neck=kerchief(INDIGO)),
    Look(Coat("#B8703F", "#DDA570", ears="#8F5230"), "slim", "hound", "long", ("snout", "brows"), "whip", marks=("bib",), build=(1.16, 0.76), size=0.9, neck=collar(MOSS)),
    Look(Coat("#EED7AE", CREAM, "#9A806C", "#6E584A", DEEP_NOSE), "round", "fold", "flat", ("mask", "wrinkles"), marks=("bib",), build=(1.08, 0.88), size=0.88, eye=1.25, neck=collar(VERMILION)),
    Look(Coat("#D69A68", "#EFC9A0", ears="#C6844F"), "slim", "puff", "button", ("snout",), "pompom", "wool", (), (0.88, 1.02), 0.92, neck=bow(BLOSSOM), hair=_topknot),
    Look(Coat("#EEC78E"), "apple", "wide", "button", ("blaze",), "whip", build=(0.74, 0.8), size=0.82, eye=1.4, neck=kerchief(VERMILION)),
    Look(Coat("#D8944E", WHITE, SOOT, "#A9663A"), "broad", "hound", "long", ("blaze",), "whip", marks=("saddle", "bib", "socks"), size=0.96, neck=collar(INDIGO)),
    Look(Coat(WHITE, WHITE, "#8A7D78", SOOT), "slim", "drop", "long", ("spots",), "whip", marks=("spots",), build=(0.94, 1.12), size=1.02, neck=collar(VERMILION)),
    Look(Coat("#808A9C"), "wild", "tall", "short", ("peak",), "brush", build=(1.04, 1.06), size=1.05, neck=kerchief(GOLD)),
    Look(Coat("#9C9A9A", "#F1ECE2", ears="#747174"), "slim", "fold", "beard", (), "stub", build=(0.94, 1), size=0.94, hair=bushy_brows),
    Look(Coat(CREAM, WHITE, "#978377", "#978377"), "jowly", "bat", "flat", ("patch",), "stub", marks=("saddle",), build=(1.12, 0.86), size=0.9, eye=1.1, neck=kerchief(WATER)),
    Look(Coat(WHITE, WHITE, SOOT, SOOT), "apple", "silk", "flat", ("hood",), "plume", marks=("saddle",), build=(0.9, 0.84), size=0.86, eye=1.15, neck=rope),
    Look(Coat("#EBB982"), "puff", "small", "long", ("cheeks", "blaze"), build=(1.18, 1.08), size=1.1, eye=0.85, neck=collar(DEEP_NOSE)),
]  # fmt: skip

UNKNOWN_DOG = Look(Coat("#CDBFA6", "#E6DCC6"), "round", face=("snout",))
