"""The templates of the goods that the player buys: each one's looks, and the structure that holds its seats."""

from _goods import ITEMS

# Seconds, then each property's values at even steps through the loop.
MOTIONS = {
    "bob": (2.6, {"y": [0, 5, 0], "rot": [-4, 4, -4]}),
    "bounce": (2.2, {"y": [-8, 24, -8], "rot": [-8, 8, -8]}),
    "drift": (3.0, {"y": [0, 10, 20, 0], "alpha": [0, 1, 0, 0]}),
    "glow": (2.8, {"alpha": [1, 0.5, 0.9, 0.6, 1]}),
    "nod": (1.8, {"rot": [-7, 9, -7]}),
    "rock": (2.4, {"rot": [-6, 6, -6]}),
    "roll": (3.2, {"x": [-9, 9, -9], "rot": [10, -10, 10]}),
    "sway": (3.4, {"rot": [-4, 4, -4]}),
    "swim": (4.0, {"x": [16, 0, -12, 0, 16], "y": [0, 6, 0, -6, 0]}),
    "tip": (5.0, {"rot": [-20, -19, -18, -17, -16, -14, 26, -20, -20]}),
    "twinkle": (2.0, {"scale": [1, 0.7, 1]}),
    "wobble": (0.7, {"rot": [-5, 5, -5]}),
}


def _animator(motion):
    time, properties = MOTIONS[motion]
    tracks = [
        {"node": "@.", "prop": prop, "keys": [[step / (len(values) - 1), value] for step, value in enumerate(values)]}
        for prop, values in properties.items()
    ]
    return {"play": "idle", "randomStart": True, "states": {"idle": {"time": time, "loop": True, "tracks": tracks}}}


def _layer(item, index, layer):
    x, y = layer.pivot
    node = {"name": f"layer{index}", "pos": [x + item.shift, -y, layer.depth]}
    node["SpriteRenderer"] = {"sprite": f"Images/{item.picture(index)}"}
    if layer.motion:
        node["Animator"] = _animator(layer.motion)
    return node


def _looks(item):
    states = [
        {"name": state, "children": [*(_layer(item, *entry) for entry in item.layers_in(state)), {"name": "meta_marker"}]}
        for state in item.states()
    ]
    return {"GoodsAction": {state: f"@{state}" for state in item.states()}, "children": states}


def _structure(item):
    """Of two neighbours at one depth, the one further down the picture is the nearer."""
    seats = [[seat.x + item.shift, -seat.y, seat.depth - seat.y / 5000] for seat in item.seats]
    return {"use": "room/structure", "with": {"seats": seats}}


def templates():
    for item in ITEMS:
        yield f"Goods/{item.name}", _looks(item)
        yield f"Goods/Structure/{item.name}", _structure(item)
