"""Tails, drawn from their root up and to the right."""

from .pen import arc, blob, fill, line, oval, shade, solid


def _plain(shape, color, marks=""):
    return solid(shape, color, marks) + shade(shape, 7)


def _curl(coat):
    ring = blob("-4,2 -10,-22 0,-52 26,-64 52,-52 57,-24 40,0 14,8")
    under = fill(blob("22,-30 34,-42 46,-54 70,-40 56,4 16,14 14,-8 32,-16"), coat.light)
    return _plain(ring, coat.fur, under) + line(arc("6,-14 22,-12 35,-23 33,-38 21,-40 17,-31"))


def _tipped(text, tip, fur=None):
    return lambda coat: _plain(blob(text).furred(fur), coat.fur, fill(tip, coat.light))


def _pompom(coat):
    return _plain([blob("-8,4 8,-24 22,-42 30,-34 16,-12 4,10"), oval(32, -50, 23).furred("wool")], coat.fur)


def _ringed(coat):
    rings = line([arc("14,-66 42,-50 66,-26"), arc("0,-40 26,-26 44,-4")], coat.patch, 12)
    return _plain(blob("-8,6 4,-34 32,-68 62,-72 70,-42 48,-8 16,10"), coat.fur, rings + fill(oval(66, -70, 18), coat.patch))


BRUSH = "-8,6 2,-28 22,-58 34,-80 36,-100! 60,-78 68,-46 52,-12 18,10"
BRUSH_TIP = blob("10,-66! 34,-62! 40,-72! 50,-56! 58,-66! 80,-52! 70,-120! 10,-120!")


def _three_brushes(coat):
    fan = [(-14, 1.2), (18, 1.1), (50, 0.9)]
    return "".join(
        _plain(blob(BRUSH).at(0, 0, turn, size), coat.fur, fill(BRUSH_TIP.at(0, 0, turn, size), coat.light)) for turn, size in fan
    )


def _flame(coat):
    shape = blob("-8,6 0,-30 10,-62 8,-88! 30,-72! 40,-100! 56,-70! 74,-78! 74,-40 52,-6 18,10")
    return _plain(shape, coat.patch) + line(arc("14,-14 40,-16 54,-36 44,-52 30,-46 34,-35"))


TAILS = {
    "curl": _curl,
    "otter": _tipped("-10,2 12,-16 32,-42 44,-68 54,-64 52,-34 34,-4 6,14", []),
    "whip": _tipped("-8,2 16,-16 30,-42 32,-70 41,-70 44,-40 30,-8 4,12", oval(38, -70, 20)),
    "sickle": _tipped("-10,2 14,-16 24,-44 16,-78! 44,-62 54,-34 38,-2 6,14", []),
    "plume": _tipped("-8,6 -8,-30 0,-64 26,-86 58,-82 76,-60! 62,-58! 74,-34! 58,-36! 60,-10! 46,-16! 38,4! 18,10", oval(66, -56, 28, 44)),
    "cloud": _tipped("-8,6 -6,-30 0,-60 26,-76 54,-64 62,-34 46,-6 20,10", [], "wool"),
    "mop": _tipped("-8,6 -4,-30 6,-56 30,-64 52,-50 56,-22 40,-4 20,6", [], "cords"),
    "stub": _tipped("-8,4 2,-20 20,-34 34,-24 28,-2 8,12", oval(34, -30, 16)),
    "cat": _tipped("-8,2 22,-10 30,-36 26,-62 38,-76 50,-64 50,-32 38,2 4,18", []),
    "brush": _tipped(BRUSH, BRUSH_TIP),
    "horse": lambda coat: _plain(blob("-8,-4 12,-44 44,-54 66,-28 68,2 82,20! 52,18 36,-8 22,-16 6,8"), coat.patch),
    "pompom": _pompom,
    "ringed": _ringed,
    "three": _three_brushes,
    "flame": _flame,
}
