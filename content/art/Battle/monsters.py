"""The pieces of the monsters' puppets, each with its pivot on its pin."""

from _battle.brush import fitted
from _battle.puppets import PUPPETS
from _cast.pen import cut_out, put


def pictures():
    for name, puppet in PUPPETS.items():
        for part in puppet().family():
            for suffix, drawing in (("", part.drawing), ("_shut", part.blink)):
                if drawing:
                    pinned = put(drawing, -part.pin[0], -part.pin[1])
                    yield f"Battle/Monster/{name}/{part.name}{suffix}", fitted(cut_out(pinned) if part.cut else pinned, 18)
