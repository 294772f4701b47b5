"""The goods that come with the house and lie on its play areas."""

from _room_pen import (BLOSSOM, INDIGO, MOSS, PAPER, TATAMI, WOOD, clipped, flower, line, mix, oval, picture, shade,
                       shadow, shape, tint)


def rush_mat():
    straw = mix(WOOD, PAPER, 0.4)
    yield shadow(-10, 10, 176, 68) + oval(0, 8, 168, 66, shade(straw, 0.22)) + oval(0, -2, 168, 66, straw)
    for ring in range(1, 6):
        rx, ry = ring * 28, ring * 11
        yield line(f"M{-rx} -2a{rx} {ry} 0 1 0 {2 * rx} 0 {rx} {ry} 0 1 0 {-2 * rx} 0", shade(straw, 0.26), 3)


def aired_quilt():
    top = "M-140-56Q0-66 140-56 164-4 166 42 0 58-166 42-164-4-140-56Z"
    yield shadow(-10, 44, 176, 24) + shape("M-166 42Q-172 62-150 62 0 74 150 62 172 62 166 42Z", PAPER)
    blooms = [flower(x + y % 3 * 24, y, 8, PAPER, BLOSSOM) for y in (-38, -3, 32) for x in range(-170, 170, 66)]
    yield clipped("quilt", top, shape(top, tint(INDIGO, 0.22), 0), *blooms) + line(top)


def tea_cushion():
    cloth = mix(MOSS, TATAMI, 0.2)
    yield shadow(-10, 44, 150, 24) + shape("M-136 38Q-140 58-116 58 0 72 116 58 140 58 136 38Z", shade(cloth, 0.24))
    yield shape("M-112-50Q0-66 112-50 140-10 136 38 0 58-136 38-140-10-112-50Z", cloth)
    yield line("M-14-10 14 2M14-10-14 2M-136 40l-14 14M136 40l14 14M-112-50l-12-10M112-50l12-10", PAPER, 5)


def sunning_stone():
    stone = "#CBC5B4"
    yield shadow(-12, 26, 146, 26) + shape("M-130-4Q-136 34-60 40T90 34 128-8Z", shade(stone, 0.22))
    yield shape("M-130-4C-136-40-50-48 20-46S132-34 128-8 50 20-20 20-126 16-130-4Z", stone)
    yield shape("M-122-12Q-110-34-70-36-62-22-86-16-96 0-122-12Z", MOSS, 0)


def pictures():
    for drawing in (rush_mat, aired_quilt, tea_cushion, sunning_stone):
        parts = list(drawing())
        yield f"Goods/{drawing.__name__}", picture(-192, -84, 384, 168, *parts)
