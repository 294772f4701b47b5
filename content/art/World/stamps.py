"""The two stamps that are pressed on a duty's sheet."""

from _room_pen import INDIGO, PAPER, VERMILION, at, line, oval, paw, picture, shape


def _seal(colour, *marks):
    rings = oval(0, 0, 150, 150, PAPER, 0, 0.9) + line("M-146 0a146 146 0 1 0 292 0a146 146 0 1 0-292 0", colour, 14)
    return picture(-160, -160, 320, 320, rings + line("M-124 0a124 124 0 1 0 248 0a124 124 0 1 0-248 0", colour, 4) + "".join(marks))


def pictures():
    petals = (at(0, 0, shape("M0-114Q-9-102 0-92 9-102 0-114Z", VERMILION, 0), turn=turn) for turn in range(-75, 76, 25))
    yield "World/stamp_success", _seal(VERMILION, paw(0, -26, 2.4, VERMILION), *petals)
    yield "World/stamp_failure", _seal(INDIGO, line("M-58-52q18 14 36 0M22-52q18 14 36 0M-26-4q13-14 26-2 13-12 26 2", INDIGO, 10), shape("M66-44Q90-8 68-2 46-8 66-44Z", INDIGO, 0))
