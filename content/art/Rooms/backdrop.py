"""The house and its garden: one wide drawing cut into four panels. The small room shows the middle two."""

from _room_garden import garden
from _room_house import CEILING, FRONT, room
from _room_pen import picture

PANEL_WIDTH = 1080
OVERLAP = 4  # hides the seams when the view is scaled


def pictures():
    drawing = [*garden(), *room()]
    for index in range(4):
        left = (index - 2) * PANEL_WIDTH - OVERLAP
        size = PANEL_WIDTH + 2 * OVERLAP, FRONT - CEILING
        yield f"Rooms/backdrop_{index}", picture(left, CEILING, *size, *drawing, anchored=False)
