"""Those who talk in the reports without ever calling at the house: they need a face, and nothing else."""

from dataclasses import replace

from .dogs import MAIN_DOGS
from .guests import robed
from .look import Coat, Look
from .pen import GOLD, INDIGO, LIGHT_WOOD, PAPER, VERMILION, WHITE, arc, blob, fill, line, oval, solid, thing, twin
from .props import held
from .wardrobe import kerchief

SILVER = "#E4DED4"
# A checked indigo cotton, as an old shopkeeper wears it.
KASURI = fill(
    [blob(f"{x - 5},{y} {x},{y - 5}! {x + 5},{y} {x},{y + 5}!") for x in range(-60, 61, 24) for y in range(-110, 0, 26)],
    "#A9B8CF",
)


def _bun(coat, mood):
    """Silver hair drawn back into a bun, with a red hairpin through it."""
    swept = twin("0,-70 40,-64 66,-40 74,-8! 60,-22 40,-46 0,-54")
    bun = oval(0, -84, 30, 20)
    pin = line(arc("-44,-100 44,-72"), VERMILION, 5) + fill(oval(46, -71, 7), VERMILION)
    parting = line(arc("0,-66 0,-56"), "#C9C1B5", 3)
    return solid(bun, coat.patch) + pin + solid(swept, coat.patch, parting)


def _tofu():
    """A block of tofu on the wooden paddle that lifts it out of the water."""
    paddle = thing([blob("-40,-10! 26,-10! 30,2! -44,2!"), blob("-2,2! 6,2! 6,26! -2,26!")], LIGHT_WOOD)
    edge = line(arc("-32,-42 -24,-50 28,-50 20,-42"), "#D8D2C4", 3)
    block = thing(blob("-32,-42! 20,-42! 20,-10! -32,-10!"), WHITE, edge)
    top = fill(blob("-32,-42! -24,-50! 28,-50! 20,-42!"), PAPER)
    return paddle + top + block


TOFU_GRANNY = Look(
    Coat("#F6DFC8", patch=SILVER), "slim", None, "smile", ("wrinkles",), None, marks=(), size=0.9, eye=0.8,
    neck=kerchief(VERMILION), hair=_bun, outfit=robed(INDIGO, GOLD, KASURI), prop=held(_tofu, INDIGO),
)  # fmt: skip

# The voice from the gate, before anyone can see who it is: the Pomeranian in shadow.
SHADOW = Coat("#5C5470", "#6E6684", ears="#4E4762", nose="#3E384E")
STRANGER = replace(MAIN_DOGS["inu_02_pome"][0], coat=SHADOW, neck=None)

NEIGHBOURS = {"granny": TOFU_GRANNY}
