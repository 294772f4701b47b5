"""A faint landscape for the foot of a list, so that a short list does not leave a bare sheet."""

from _room_pen import BLOSSOM, MOSS, WOOD, at, oval, paw, picture, shape, tint

FAR, NEAR, TRUNK = tint(WOOD, 0.72), tint(MOSS, 0.7), tint(WOOD, 0.45)


def _tree(x, y, scale):
    crown = "M-44-52C-76-58-72-104-40-104C-36-140 24-146 36-110C76-112 80-56 42-52Q0-38-44-52Z"
    return at(x, y, shape("M-8 0Q-3-30-6-60H7Q4-30 10 0Z", TRUNK, 0), shape(crown, tint(BLOSSOM, 0.4), 0), scale=scale)


def _landscape():
    trail = [at(-300 + step * 76, 112 - step * 7 + step % 2 * 22, paw(0, 0, 0.34, "#FBF3E0"), turn=84) for step in range(8)]
    return (
        oval(-250, -96, 46, 46, tint(BLOSSOM, 0.5), 0),
        shape("M-380 90Q-220 30-110-92Q-80-112-50-92Q40 10 160 30Q280-20 400 90Z", FAR, 0),
        shape("M-142-58L-110-92Q-80-112-50-92L-18-58-48-66-64-46-84-68-110-48-118-66Z", "#FFFBF2", 0),
        _tree(290, 40, 1),
        _tree(196, 50, 0.62),
        shape("M-410 120Q-400 50-240 56Q-80 66 60 44Q380-4 410 120Q410 150 370 150H-370Q-410 150-410 120Z", NEAR, 0),
        *trail,
    )


def pictures():
    yield "World/watermark", picture(-420, -160, 840, 320, *_landscape())
