"""The house and its garden: one wide drawing cut into four panels. The small room shows the middle two."""

from _room_garden import SEASONS, garden
from _room_house import CEILING, FRONT, room
from _room_pen import at, clipped, line, picture

PANEL_WIDTH = 1080
OVERLAP = 4  # hides the seams when the view is scaled


def postcard(drawing, x, y, scale):
    """A small framed view of the drawing, centred on one point of it."""
    frame = "M-390-200H390q30 0 30 30V170q0 30-30 30H-390q-30 0-30-30V-170q0-30 30-30Z"
    view = clipped("postcard", frame, at(-x * scale, -y * scale, *drawing, scale=scale))
    return picture(-424, -204, 848, 408, view, line(frame, width=5))


def seasonal(name, season):
    """Spring's pictures keep the plain names: the garden is in spring wherever no season is asked for."""
    return f"Rooms/{name}" if season == "spring" else f"Rooms/{name}_{season}"


def pictures():
    for season in SEASONS:
        drawing = [*garden(season), *room(season)]
        for index in range(4):
            left = (index - 2) * PANEL_WIDTH - OVERLAP
            size = PANEL_WIDTH + 2 * OVERLAP, FRONT - CEILING
            yield seasonal(f"backdrop_{index}", season), picture(left, CEILING, *size, *drawing, anchored=False)
        yield seasonal("extension_preview", season), postcard(drawing, 0, -60, 0.2)
        yield seasonal("veranda_view", season), postcard(drawing, 680, -420, 0.42)
