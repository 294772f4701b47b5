"""Stills: faces, icons, large pictures and talisman cards."""

from _cast.dogs import SUB_DOGS, UNKNOWN_DOG
from _cast.figures import PORTRAIT_ZOOM, main_dogs, talk_figures
from _cast import props
from _cast.guests import GUESTS, kettle_spout, swim_ring
from _cast.heads import EARS, head
from _cast.pen import (
    BLOSSOM, GOLD, INDIGO, MOSS, PAPER, VERMILION, WHITE, arc, blob, fill, inside, line, mirrored, oval, picture, put, rounded, solid,
    thing, twin,
)  # fmt: skip
from _cast.poses import dog_poses, guest_poses, still

SUB_DOG_FACES = 17
UPRIGHT_EARS = [name for name, (_, lining, _) in EARS.items() if lining]
TILE_COLORS = ["#CFE0B4", "#BFD6E6", "#F8D3D0", "#F5DF9E", "#B9DBD8", "#E9C9A8", "#D9CDE6", "#EFE3B8"]
CARD_COLORS = [VERMILION, VERMILION, INDIGO, MOSS, "#4C8A86", MOSS, "#A9743F", "#656C7A", INDIGO, "#62554F", VERMILION, "#D9808A", INDIGO, "#6F6494"]


def _curl_tufts(color):
    """Two flames of curls on the lion dog who has no horn."""
    tuft = blob("-10,0 -26,-18 -26,-42 -8,-58 12,-56 22,-40 12,-28 2,-36 4,-20 18,-8")
    curl = line(arc("-14,-14 -16,-36 -2,-46"), WHITE, 3)
    return "".join(put(solid(tuft, color, curl), x, -66, turn, 0.9) for x, turn in ((-40, -30), (40, 30)))


def _raised_paw():
    """The lucky cat's beckoning paw, up beside her ear."""
    return put(mirrored(props.beckoning_paw(GUESTS["gst_00_maneki"].coat)), 46, 4, 16, 1.0)


def _bream_in_mouth():
    """The black cat carries his sea bream off in his mouth, its tail out to one side."""
    return put(mirrored(props.bream()), -54, 62, -10, 0.8)


def _kettle_spout():
    """The kettle that the tanuki has half turned into, its spout and lid knob about his head."""
    return put(kettle_spout(), 8, 56)


def _lotus_leaf():
    leaf = blob("-104,-4 -70,-36 0,-48 70,-38 106,-8 62,2 0,-6 -60,0")
    veins = line([arc("0,-46 -50,-8"), arc("0,-46 0,-8"), arc("0,-46 54,-6")], "#A9C686", 3.5)
    return put(thing(leaf, MOSS, veins) + thing(twin("0,-62! 6,-48 0,-44"), MOSS, depth=2), 4, -64, -8)


# What tells apart by outline alone the guests whose heads are alike: drawn behind and in front of the head.
FACE_MARKS = {
    "gst_00_maneki": (_raised_paw(), ""),
    "gst_01_w_inu_a": (_curl_tufts("#F0CB78"), ""),
    # Kept on the head, where no tail could be; low and slanting away from the chin, it read as one.
    "gst_03_kappa_a": ("", put(props.cucumber(), -38, -72, 84, 1.2)),
    "gst_04_kappa_b": ("", _lotus_leaf()),
    # The youngest water sprite's head alone is a plain dome; it never leaves its swim ring.
    "gst_05_kappa_c": (put(swim_ring(), 0, 122, 0, 0.95), ""),
    "gst_07_tanuki_b": (_kettle_spout(), ""),
    "gst_09_maneki2": ("", _bream_in_mouth()),
    # A bob alone is a plain dome; the pinwheel over her shoulder is hers.
    "gst_11_warashi": (put(props.pinwheel(), -46, 2, -8, 1.15), ""),
}


def _face(look, marks=("", "")):
    wide = look.mane or look.hair or look.ears in ("wing", "silk", "puff", "fox", "tall", "bat")
    zoom = 0.76 if wide else 0.86
    behind, before = marks
    drawing = put(behind + head(look, "calm") + before, 0, 16 if look.ears in UPRIGHT_EARS else 6)
    return picture(drawing, (-100 / zoom, -100 / zoom, 100 / zoom, 100 / zoom), zoom, 5)


def _icon(look, color, side):
    tile = rounded(100, 100, 34)
    sitter = dog_poses(look)[0]
    bust = put(still(look, sitter[1:]), 3, 4 - sitter[-1].y * 0.92, size=0.92)
    drawing = solid(tile, color, fill(oval(0, 4, 86), WHITE, 0.45), "trim") + inside(tile, bust)
    return picture(drawing, (-108, -108, 108, 108), side / 216, 2 + side / 66)


def _large(look, pieces):
    zoom = PORTRAIT_ZOOM * min(look.size, 0.9)
    return picture(put(still(look, pieces), 12 if look.prop else -8, 290 / zoom), (-320 / zoom, -360 / zoom, 320 / zoom, 360 / zoom), zoom, 9)


def _waves(color):
    def wave(x, y):
        return fill(oval(x, y, 34), color) + line([oval(x, y, radius) for radius in (32, 21, 10)], PAPER, 3)

    return "".join(wave(x + row % 2 * 32, 236 + row * 22) for row in range(6) for x in range(-160, 161, 64))


def _talisman(look, color):
    """A paper slip: the guest before a harvest moon, under a paw crest and over waves."""
    slip, frame = rounded(142, 352, 12), rounded(122, 332, 8)
    drift = [(-86, -136, 1.2), (-30, -150, 0.7), (84, -122, 1), (-100, -82, 0.6), (98, 178, 0.7)]
    petals = fill([oval(0, -10, 7).at(x, y, turn, size) for x, y, size in drift for turn in range(0, 360, 72)], BLOSSOM)
    paw = [twin("0,-4 16,4 24,22 12,29 0,26"), oval(11, -20, 8, 11, 10).pair(), oval(29, -4, 7, 10, 28).pair()]
    crest = fill(oval(0, -340, 230, 170), color) + line(oval(0, -252, 54), PAPER, 5) + put(fill(paw, PAPER), 0, -252)
    scene = petals + fill(oval(0, 20, 114), GOLD, 0.55) + crest + _waves(color)
    guest = put(still(look, guest_poses(look)[1]), 8, 170, size=0.8 if look.prop or look.mane else 0.96)
    return picture(solid(slip, PAPER, edge="trim") + inside(frame, scene) + line(frame, color, 7) + guest, (-150, -360, 150, 360), ink=5)


def pictures():
    for number, _, letter, look in main_dogs():
        coat = f"color_{letter}" if letter else "color"
        yield f"Inus/Face/{coat}/icon_face_i{number:02}", _face(look)
        yield f"Inus/Icon/{coat}/icon_face_sq_s_i{number:02}", _icon(look, TILE_COLORS[number], 120)
        yield f"Inus/Icon/{coat}/icon_face_sq_b_i{number:02}", _icon(look, TILE_COLORS[number], 200)
    yield "Inus/Face/Sub/icon_sd_face_i00", _face(UNKNOWN_DOG)
    for number, look in enumerate(SUB_DOGS + [UNKNOWN_DOG] * (SUB_DOG_FACES - len(SUB_DOGS)), 1):
        yield f"Inus/Face/Sub/icon_face_gk{number:03}", _face(look)
    for number, (name, look) in enumerate(GUESTS.items()):
        yield f"Inus/Face/Guest/guest_{number:02}", _face(look, FACE_MARKS.get(name, ("", "")))
        yield f"Inus/Guest/guest_{number:02}", _large(look, guest_poses(look)[0])
        yield f"Inus/Fuda/fuda_{number:02}", _talisman(look, CARD_COLORS[number])
    for figure in talk_figures():
        for expression, pieces in figure.poses.items():
            yield f"Inus/Portrait/{figure.name.removeprefix('chara_')}_{expression}", _large(figure.look, pieces)
