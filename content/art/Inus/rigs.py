"""The pieces that the room figures and the talk faces are put together from."""

from _cast.figures import room_figures, talk_figures
from _cast.pen import picture
from _cast.poses import draw

BOXES = {
    "head": (-130, -134, 130, 116),
    "body": (-190, -170, 190, 36),
    "body_sit": (-138, -152, 128, 36),
    "body_paws": (-76, -28, 76, 28),
    "tail": (-36, -140, 130, 56),
    "tail_tucked": (-96, -112, 24, 28),
    "prop": (-146, -226, 80, 84),
    "bowl": (-56, -54, 56, 14),
    "bubble": (-38, -12, 6, 28),
}


def _pieces(figures, ink):
    for figure in figures:
        for piece in figure.pieces():
            box = BOXES.get(piece.name, BOXES[piece.part])
            yield figure.picture(piece), picture(draw(figure.look, piece), box, figure.zoom, ink)


def pictures():
    yield from _pieces(room_figures(), 5.2)
    yield from _pieces(talk_figures(), 9)
