"""What is worn under the chin, drawn around the chin's lowest point."""

from .pen import GOLD, INK, PAPER, VERMILION, arc, blob, fill, line, oval, thing, twin


def kerchief(color):
    dots = fill([oval(x, y, 2.8) for x, y in ((-30, 6), (-12, 13), (12, 13), (30, 6), (0, 26))], PAPER)
    return lambda: thing(twin("0,-20 48,-16 50,-4 26,18 0,36!"), color, dots)


def collar(color, tag=GOLD):
    band = twin("0,-16 46,-18 49,-5 28,9 0,14")
    slit = line(arc("0,23 0,29"), width=2.6) + fill(oval(0, 22, 2.4), INK)
    return lambda: thing(band, color) + thing(oval(0, 20, 10), tag, slit, 3)


def bow(color):
    return lambda: thing(blob("0,12! 16,1 30,0 32,14 29,28 15,24").pair(), color) + thing(oval(0, 13, 6.5), color)


def rope():
    twists = line([arc("3,-9 -3,9").at(x, 8 - x * x / 150) for x in range(-40, 41, 16)], PAPER, 6)
    return thing(twin("0,-16 48,-18 52,-4 30,11 0,16"), VERMILION, twists)


def bib(color):
    return lambda: thing(twin("0,-20 48,-14 50,16 32,44 0,54"), color, line(arc("-42,12 -26,36 0,45 26,36 42,12"), PAPER, 3))
