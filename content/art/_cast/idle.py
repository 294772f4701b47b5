"""The looping animations of everything alive, as template components."""


def _loop(seconds, tracks):
    return {"play": "idle", "randomStart": True, "states": {"idle": {"time": seconds, "loop": True, "tracks": tracks}}}


def idle(seconds, properties, rest=0):
    """An Animator that takes each property through its values at even steps. Turns are added to `rest`."""
    tracks = []
    for prop, values in properties.items():
        keys = [[i / (len(values) - 1), value + (rest if prop == "rot" else 0)] for i, value in enumerate(values)]
        tracks.append({"node": "@.", "prop": prop, "keys": keys})
    return _loop(seconds, tracks)


def sprite(picture, blink=None):
    node = {"name": "picture", "SpriteRenderer": {"sprite": f"Images/{picture}"}}
    if blink:
        keys = [[0, f"Images/{picture}"], [0.94, f"Images/{blink}"], [0.975, f"Images/{picture}"]]
        node["Animator"] = _loop(4.2, [{"node": "@.", "prop": "sprite", "keys": keys}])
    return node
