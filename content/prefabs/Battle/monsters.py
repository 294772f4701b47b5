"""The monsters' puppets: a joint for each piece of paper."""

from _battle.puppets import PUPPETS
from _cast.idle import idle, sprite


def _joint(folder, part, origin=(0, 0)):
    picture = f"{folder}/{part.name}"
    behind, in_front = ([_joint(folder, each, part.pin) for each in parts] for parts in (part.behind, part.children))
    node = {
        "name": part.name,
        "pos": [part.pin[0] - origin[0], origin[1] - part.pin[1]],
        "children": [*behind, sprite(picture, part.blink and f"{picture}_shut"), *in_front],
    }
    if part.motion:
        node["Animator"] = idle(*part.motion)
    return node


def templates():
    for name, puppet in PUPPETS.items():
        yield f"BattlePpt/{name}", {"children": [_joint(f"Battle/Monster/{name}", puppet())]}
