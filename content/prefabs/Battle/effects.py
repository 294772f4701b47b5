"""The battle's effects: a few pictures each, which fly, swell and fade."""

import math

# An effect is removed at 55 % of its state, so its own time from 0 to 1 is the first half of that.
SECONDS, SHARE = 1.1, 0.5


def _move(motif, start=(0, 0), end=None, size=(1, 1), turn=(0, 0), during=(0, 1)):
    """One picture that sets off fast and slows down, and fades in the last third of its time."""
    first, last = (moment * SHARE for moment in during)
    end = end or start

    def at(share):
        return first + (last - first) * share

    def keys(begin, finish):
        return [[at(time), begin + (finish - begin) * way] for time, way in ((0, 0), (0.2, 0.62), (0.5, 0.9), (1, 1))]

    tracks = {
        "x": keys(0, end[0] - start[0]),
        "y": keys(0, end[1] - start[1]),
        "scale": keys(*size),
        "rot": keys(*turn),
        "alpha": [[at(0), 0], [at(0.04), 1], [at(0.66), 1], [at(1), 0]],
    }
    return {"pos": list(start), "SpriteRenderer": {"sprite": f"Images/Battle/Effect/{motif}"}}, tracks


def _pop(motif, size=1, during=(0, 0.6), at=(0, 0)):
    return [_move(motif, at, size=(size * 0.3, size), during=during)]


def _spray(motif, count, near, far, size=(0.5, 1), spin=None, during=(0, 0.9)):
    """Outwards, or inwards when `far` is the nearer. Without a spin each points away from the centre."""
    pieces = []
    for k in range(count):
        degrees = 360 * k / count + 20
        x, y = (way(math.radians(degrees)) * (1 - 0.2 * (k % 2)) for way in (math.cos, math.sin))
        turn = (degrees, degrees + spin) if spin else (degrees - 90,) * 2
        pieces.append(_move(motif, (x * near, y * near), (x * far, y * far), size, turn, during))
    return pieces


def _rise(motif, count, width, height, size=(0.6, 1.1), foot=-60):
    """A row, one after another in no order; downwards for a negative height."""
    pieces = []
    for k in range(count):
        x, delay = width * (k / (count - 1) - 0.5), 0.35 * (k * 3 % count) / count
        y = foot + 30 * (k % 2)
        pieces.append(_move(motif, (x * 0.8, y), (x, y + height), size, during=(delay, delay + 0.65)))
    return pieces


EFFECTS = {
    "hit": _pop("burst", 0.9, (0, 0.5)) + _spray("star", 4, 30, 160, spin=140, during=(0, 0.7)),
    "hit_big": _pop("ring", 2) + _pop("blast") + _spray("star", 8, 60, 280, (0.7, 1.3), 200),
    "slash": [_move("slash", (70, 60), (-20, -20), (0.4, 1.15), during=(0, 0.6))] + _spray("glint", 3, 10, 120, spin=90, during=(0.1, 0.7)),
    "bite": [_move("jaw", (0, 140), (0, 46), during=(0, 0.7)), _move("jaw", (0, -140), (0, -46), turn=(180, 180), during=(0, 0.7))] + _pop("burst", 0.5, (0.18, 0.6)),
    "bark": [_move("wave", (-40, 0), (-170 - 60 * k, 0), (0.4, 0.9 + 0.3 * k), during=(0.3 - 0.15 * k, 1 - 0.1 * k)) for k in range(3)],
    "fire": _pop("flame", 2.2, (0, 0.9)) + _rise("flame", 5, 260, 130),
    "water": _pop("splash", 1.2, (0, 0.8)) + _spray("drop", 8, 40, 210),
    "bolt": _pop("halo", 1.2) + [_move("bolt", (40, 330), (0, 60), during=(0, 0.6))] + _spray("bolt", 5, 30, 170, (0.15, 0.3), during=(0.15, 0.9)),
    "earth": _rise("puff", 3, 220, 40, foot=-100) + _spray("rock", 7, 20, 190, (0.7, 1.2), 160),
    "wind": [_move("gust", size=(0.4, 1.5), turn=(0, -400))] + _spray("leaf", 6, 40, 210, spin=320),
    "ice": _pop("halo") + _spray("shard", 6, 0, 70, (0.3, 1.5)) + _spray("glint", 5, 80, 200, (0.3, 0.7), 90),
    "holy": _pop("halo", 1.4, (0, 1)) + _pop("ring", 1.3, (0, 0.8)) + _spray("glint", 8, 20, 190, (0.5, 1.2), 90),
    "evil": _pop("gloom", 1.3, (0, 1)) + _rise("wisp", 5, 260, 140),
    "buff": _rise("up", 4, 220, 170),
    "debuff": _rise("down", 4, 220, -170, foot=110),
    "heal": _pop("halo", 1, (0, 1)) + _rise("leaf", 5, 240, 170) + _rise("glint", 4, 180, 220, (0.3, 0.7)),
    "guard": _pop("halo") + _pop("shield", 1, (0, 1)),
    "stun": [_move("star", (x, 110 + y), (-x, 110 - y), (1, 1.2), (0, 240)) for x, y in ((-100, 0), (50, 30), (70, -26))],
    "charge": _spray("glint", 8, 230, 20, (1, 0.4), 180) + _pop("halo", 1, (0.3, 1)),
    "sparkle": _pop("halo", 1, (0, 1), (0, 40)) + _rise("glint", 7, 280, 230, foot=0),
    "smoke": _pop("puff", 1.7, (0, 0.9)) + [_move("puff", (0, -20), place, (0.4, 1)) for place in ((-130, -60), (130, -50), (-80, 90), (90, 80))],
    "waterfall": [_move("torrent", (0, 520), (0, -40), (0.8, 1))] + _rise("foam", 4, 420, 50, (0.5, 1.2), -110) + _spray("drop", 8, 90, 320, during=(0.2, 1)),
    "firestorm": _pop("blast", 1.3) + _rise("flame", 5, 440, 300, (1.4, 3)) + _rise("flame", 7, 560, 140, (0.8, 1.8), -100),
}


def templates():
    for name, pieces in EFFECTS.items():
        tracks = [
            {"node": f"@piece{i}", "prop": prop, "keys": keys, "ease": False}
            for i, (_, piece_tracks) in enumerate(pieces)
            for prop, keys in piece_tracks.items()
        ]
        yield f"BattleEffect/{name}", {
            "Animator": {"states": {"play": {"time": SECONDS, "tracks": tracks}}},
            "GOS_EffectAction": {"animator": "@."},
            "children": [node | {"name": f"piece{i}"} for i, (node, _) in enumerate(pieces)],
        }
