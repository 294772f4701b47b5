"""A monster is a few pieces of paper pinned together, each drawn where it rests, with the feet on the origin."""

from dataclasses import dataclass

from _cast.pen import BLOSSOM, INK, TONGUE, WHITE, arc, blob, fill, inside, line, oval, solid, thing

from .brush import polygon, tube

MOUTH = "#7A3328"


@dataclass(frozen=True)
class Part:
    name: str
    drawing: str
    pin: tuple = (0, 0)
    motion: tuple = None  # seconds, then each property's values at even steps through the loop
    children: tuple = ()  # pinned on in front
    behind: tuple = ()
    blink: str = ""  # the drawing with its eyes shut
    cut: bool = True  # has the margin of a paper cut-out

    def family(self):
        yield self
        for part in (*self.behind, *self.children):
            yield from part.family()


def loop(seconds, **properties):
    return seconds, properties


def swing(degrees, seconds):
    return loop(seconds, rot=[-degrees, degrees, -degrees])


def bob(height, seconds):
    return loop(seconds, y=[0, height, 0])


def flicker(seconds=0.6):
    return loop(seconds, scaleY=[1, 1.12, 0.96, 1.07, 1], scaleX=[1, 0.94, 1.04, 0.97, 1], rot=[0, 3, -2, -3, 0])


def eye(x, y, radius, lid, slant=0, droop=0.25, iris=None):
    """It looks to the right. The lid covers `droop` of it and falls `slant` degrees towards the right."""
    ball = oval(x, y, radius, radius * 1.08)
    edge = radius * (2.16 * droop - 1.08)
    look = x + radius * 0.26, y + radius * 0.14
    marks = fill(oval(*look, radius * 0.7), iris) + fill(oval(*look, radius * (0.38 if iris else 0.48), radius * 0.54), INK)
    marks += fill(oval(look[0] - radius * 0.16, look[1] - radius * 0.1, radius * 0.17), WHITE)
    cover = polygon(f"-90,{edge} 90,{edge} 90,-90 -90,-90").at(x, y, slant)
    return fill(ball, WHITE) + inside(ball, marks + fill(cover, lid) + line(cover, INK, 5)) + line(ball, INK, 4.5)


def eyes(places, lid, slant=16, droop=0.25, iris=None):
    """One eye or a pair, as (x, y, radius) from the left; they blink."""
    wide = "".join(eye(*place, lid, slant * (-1) ** i, droop, iris) for i, place in enumerate(places))
    shut = line([arc(f"{x - r},{y} {x},{y + r * 0.45} {x + r},{y}") for x, y, r in places], INK, 6)
    return Part("eyes", wide, blink=shut, cut=False)


def grin(x, y, half, depth, turn=0, fangs=(-0.5, 0.5)):
    gape = blob(f"{-half},-4! 0,4 {half},-6! {half * 0.6},{depth * 0.75} 0,{depth} {-half * 0.6},{depth * 0.75}").at(x, y, turn)
    teeth = [blob("-8,-8! 8,-8! 6,8 0,16! -6,8").at(at * half, 0).at(x, y, turn) for at in fangs]
    return solid(gape, MOUTH, fill(oval(0, depth, half * 0.5, depth * 0.42).at(x, y, turn), TONGUE) + fill(teeth, WHITE), "trim")


def tongue(x, y, size=1):
    shape = blob("-17,0! 0,-3 19,-1! 32,26 54,44 50,66 20,68 -8,42").at(x, y, size=size)
    return Part("tongue", thing(shape, TONGUE, line(arc("2,6 12,34 30,50").at(x, y, size=size), "#C9605C", 3.5)), (x, y), swing(11, 0.8), cut=False)


def cheeks(*places, size=12):
    return fill([oval(x, y, size, size * 0.62) for x, y in places], BLOSSOM, 0.85)


def arm(spine, color, width=15):
    """A thin limb that ends in a round fist."""
    end = arc(spine).points[-1]
    return thing([tube(spine, width, width * 0.85, step=12), oval(end.real, end.imag, width * 0.85)], color, depth=3)
