"""Poses: which pieces make a figure, where they hang and how they move."""

from dataclasses import dataclass, replace

from .bodies import body, bowl
from .heads import chin, head
from .pen import INK, WATER, WHITE, fill, line, mirrored, oval, put
from .tails import TAILS

POSE_NODES = "p00 p00ex01 p00ex02 p01 p01ex01 p02 p02ex01 p03 p03ex01 p04 p05 p06 p07 p08".split()
STANDING = POSE_NODES.index("p07")


@dataclass(frozen=True)
class Piece:
    part: str  # "head", "body", "tail", "prop", "bowl" or "bubble"
    form: str = ""  # a head's mood, a body's pose, or "tucked" for a tail wrapped round the body
    x: float = 0
    y: float = 0
    turn: float = 0  # clockwise degrees
    motion: str = ""

    @property
    def name(self):
        return f"{self.part}_{self.form}" if self.form else self.part

    def blinking(self):
        """The piece to show for a blink, if this one has open eyes."""
        return replace(self, form="blink") if self.name == "head_calm" else None


def draw(look, piece):
    if piece.part == "head":
        return head(look, piece.form)
    if piece.part == "body":
        return look.outfit(look) if look.outfit and piece.form == "sit" else body(look, piece.form)
    if piece.part == "tail":
        tail = TAILS[look.tail](look.coat)
        return mirrored(tail) if piece.form == "tucked" else tail
    if piece.part == "prop":
        return look.prop(look.coat)
    if piece.part == "bowl":
        return bowl()
    bubble = oval(-16, 9, 16, 12, -30)
    return fill(bubble, WATER, 0.7) + line(bubble, INK, 2.4) + fill(oval(-21, 7, 4.5, 3, -30), WHITE)


def still(look, pieces):
    """A whole figure as one drawing."""
    return "".join(put(draw(look, piece), piece.x, piece.y, piece.turn) for piece in pieces)


PEEK = [Piece("head", "calm", 0, -66, 0, "nod"), Piece("body", "paws")]


def _snore(sleeper):
    return Piece("bubble", "", sleeper.x - 13, sleeper.y + 21, motion="swell")


def guest_poses(look):
    """The four common poses. A guest holds its prop out from the shoulder."""

    def seated(mood, turn, motion, sink=0, droop=0):
        lively = mood == "happy"
        pieces = [Piece("tail", "", 56, -32, 8, "whirl" if lively else "twitch")] if look.tail else []
        pieces += [Piece("body", "sit", motion="breathe"), Piece("head", mood, turn / 3, sink - 94 - chin(look), turn, motion)]
        if look.prop:
            pieces.append(Piece("prop", "", -50, -78, droop, "" if droop else "wave" if lively else "beckon"))
        return pieces

    asleep = seated("asleep", 12, "nod", sink=14, droop=-12)
    sleeper = next(piece for piece in asleep if piece.part == "head")
    return {0: seated("calm", 0, "nod"), 1: seated("happy", 8, "sway"), 5: asleep + [_snore(sleeper)], 10: PEEK}


def dog_poses(look):
    """All fourteen, by pose number. Pieces are listed back to front."""
    wide, tall = look.build

    def trunk(form, motion="breathe"):
        return Piece("body", form, motion=motion)

    def tail(x, y, turn=0, motion="wag"):
        return Piece("tail", "", x * wide, y * tall, turn, motion)

    def carried(mood, x, neck, turn=0, motion="nod"):
        return Piece("head", mood, x * wide, neck * tall + 7 - chin(look), turn, motion)

    def resting(mood, x, y, turn, motion="nod"):
        return Piece("head", mood, x * wide, y, turn, motion)

    sleeper = resting("asleep", -48, -60, -11)
    return dict(
        enumerate(
            [
                [tail(58, -36, 8), trunk("sit"), carried("calm", 0, -101)],
                [tail(58, -36, 8, "whirl"), trunk("sit"), carried("happy", 3, -101, 9, "sway")],
                [tail(52, -26, 20, "whirl"), trunk("beg"), carried("calm", -2, -113, -7, "sway")],
                [tail(92, -56), trunk("lie"), carried("calm", -54, -42, -3)],
                [tail(88, -46, 10, "twitch"), trunk("flop"), resting("blink", -62, -60, -4)],
                [trunk("curl"), Piece("tail", "tucked", 100 * wide, -18 * tall, -48, "twitch"), sleeper, _snore(sleeper)],
                [tail(92, -26, 62), trunk("belly"), resting("happy", -92, -68, -34, "sway")],
                [tail(82, -112, -14, "whirl"), trunk("bow"), resting("happy", -58, -80, 7, "sway")],
                [tail(82, -112, -26, "twitch"), trunk("bow", "reach"), resting("yawn", -54, -90, 16)],
                [tail(80, -90, -8, "whirl"), trunk("stand"), resting("munch", -62, -80, -12, "munch"), Piece("bowl", "", -62 * wide - 6, 6)],
                PEEK,
                [trunk("back"), carried("back", 0, -97, 4, "sway"), tail(-8, -12, -8)],
                [tail(80, -90, -8), trunk("stand"), carried("calm", -44, -90, 3)],
                [trunk("rump", "wiggle"), tail(-10, -80, -22, "whirl")],
            ]
        )
    )  # fmt: skip
