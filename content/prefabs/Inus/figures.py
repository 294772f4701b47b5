"""The characters' templates: room figures, talk faces and battle puppets."""

from _cast.figures import puppets, room_figures, talk_figures
from _cast.idle import idle, sprite
from _cast.poses import POSE_NODES, STANDING, Piece, dog_poses

TAP_DEPTH = 30  # figures stand in front of the room's buttons; their taps must not
PORTRAIT_FEET = -290
PORTRAIT_SHIFT, PORTRAIT_SCALE = -20, 0.92  # keeps the tail of whoever stands on the right on the screen
TALK_WINDOW_TOP = -500
BUST_SCALE = 0.8
FACE_ORDER = (2, 0, 1)  # troubled, calm, happy: the status screen opens on the second, the loading screen shows the last

# Seconds, then each property's values at even steps through the loop. Turns are added to the piece's own.
MOTIONS = {
    "breathe": (3.0, {"scaleY": [1, 1.025, 1]}),
    "reach": (3.2, {"scaleX": [1, 1.05, 1.05, 1], "scaleY": [1, 1.03, 1.03, 1]}),
    "wiggle": (1.1, {"scaleX": [1, 1.04, 1, 1.04, 1, 1, 1]}),
    "nod": (3.0, {"y": [0, -2.5, 0]}),
    "sway": (2.4, {"rot": [-3, 3, -3]}),
    "munch": (0.6, {"y": [0, -7, 0], "rot": [0, 2, 0]}),
    "wag": (1.1, {"rot": [-7, 7, -7]}),
    "whirl": (0.4, {"rot": [-11, 11, -11]}),
    "twitch": (3.6, {"rot": [0, 0, 0, 0, 0, 0, 7, -3, 4, 0]}),
    "beckon": (2.6, {"rot": [0, 5, 0]}),
    "wave": (0.9, {"rot": [0, 10, 0]}),
    "swell": (3.0, {"scale": [0.35, 1.15, 0.35]}),
}

# The width and height that answer a tap, by pose number.
UPRIGHT, SIDEWAYS, LOW, SMALL = (200, 260), (280, 220), (280, 170), (180, 170)
TAP_SIZES = [UPRIGHT, UPRIGHT, UPRIGHT, SIDEWAYS, LOW, LOW, LOW, SIDEWAYS, SIDEWAYS, SIDEWAYS, SMALL, UPRIGHT, SIDEWAYS, SMALL]


def _joint(piece, zoom, picture):
    node = {"name": piece.part, "pos": [round(piece.x * zoom, 1), round(-piece.y * zoom, 1)], "rot": -piece.turn, "children": [picture]}
    if piece.motion:
        node["Animator"] = idle(*MOTIONS[piece.motion], -piece.turn)
    return node


def _pose(figure, number, name, **keys):
    joints = []
    for piece in figure.poses[number]:
        blink = piece.blinking()
        joints.append(_joint(piece, figure.zoom, sprite(figure.picture(piece), blink and figure.picture(blink))))
    return {"name": name, "active": number == 0, "children": joints, **keys}


def _tap(figure, number):
    width, height = (round(side * figure.zoom) for side in TAP_SIZES[number])
    button, value = figure.tap
    return {
        "name": f"tr_{POSE_NODES[number]}",
        "pos": [0, height // 2, TAP_DEPTH],
        "BoxCollider": {"size": [width, height]},
        "buttonAction": {"gBtnID": button, "gBtnValue": value, "enablePressAction": False, "tapSound": "SE_SELECT"},
    }


def _room_figure(figure):
    """Each tap rectangle hangs under its pose, so that it comes and goes with it."""
    poses = [_pose(figure, number, POSE_NODES[number]) for number in figure.poses]
    fields = {"rootObject": "@root", "tapRootObject": None}
    for number, pose in zip(figure.poses, poses):
        pose["children"].append(_tap(figure, number))
        fields |= {name: f"@{name}" for name in (pose["name"], f"tr_{pose['name']}")}
    return {"GOS_InuObject": fields, "children": [{"name": "root", "children": poses}]}


def _talk_face(figure):
    """The window form is the same figure, smaller, standing behind the talk window."""
    faces = [_pose(figure, n, f"face{n}", pos=[PORTRAIT_SHIFT, PORTRAIT_FEET], scale=PORTRAIT_SCALE) for n in FACE_ORDER]
    windows = [_pose(figure, n, f"window{n}", pos=[0, TALK_WINDOW_TOP - 56], scale=BUST_SCALE, active=False) for n in FACE_ORDER]
    fields = {"faces": [f"@{node['name']}" for node in faces], "windows": [f"@{node['name']}" for node in windows]}
    return {"GOS_EVENT_FACE": fields, "children": faces + windows}


def _puppet(name, look):
    folder = f"Inus/Puppet/{name}"
    tail = _joint(dog_poses(look)[STANDING][0], look.size, sprite(f"{folder}/tail"))
    body = _joint(Piece("body", motion="breathe"), 1, sprite(f"{folder}/calm", f"{folder}/blink"))
    # Forward on its stick, so that the last of four keeps its tail on the stage.
    return {"children": [{"name": "figure", "pos": [-56, 0], "scale": 0.9, "children": [tail, body]}]}


def templates():
    for figure in room_figures():
        yield f"Inus/{figure.name}", _room_figure(figure)
    for figure in talk_figures():
        yield f"chara/{figure.name}", _talk_face(figure)
    for name, look in puppets():
        yield f"BattlePpt/{name}", _puppet(name, look)
