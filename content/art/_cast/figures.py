"""Every posable figure, as both the picture and the template generators need to know it."""

from dataclasses import dataclass, replace

from .dogs import MAIN_DOGS, SUB_DOGS
from .guests import GUESTS
from .look import Look
from .neighbours import NEIGHBOURS, STRANGER
from .poses import dog_poses, guest_poses

COAT_LETTERS = ("", "a", "b")
TALKING_DOGS = 4
TALKING_GUESTS = {name.split("_", 2)[2]: name for name in GUESTS}
PORTRAIT_ZOOM = 2.1

# Guests who are tapped for something other than their notebook page.
GUEST_TAPS = {1: ("BTN_WHITE_DOG", 1), 2: ("BTN_WHITE_DOG", 0), 8: ("BTN_TAP_YATSU", 0)}


@dataclass(frozen=True)
class Figure:
    name: str
    look: Look
    poses: dict  # pose or expression number: pieces
    zoom: float
    tap: tuple = ()  # button id and value

    def picture(self, piece):
        return f"Inus/Rig/{self.name}/{piece.name}"

    def pieces(self):
        """One piece for each picture that the figure needs."""
        used = [piece for pose in self.poses.values() for piece in pose]
        used += [piece.blinking() for piece in used]
        return {piece.name: piece for piece in used if piece}.values()


def main_dogs():
    """(number, figure name, coat letter, look) for each coat of each main dog."""
    for number, (name, looks) in enumerate(MAIN_DOGS.items()):
        for letter, look in zip(COAT_LETTERS, looks):
            yield number, name, letter, look


def room_figures():
    for number, name, letter, look in main_dogs():
        yield Figure(f"{name}_{letter}" if letter else name, look, dog_poses(look), look.size, ("BTN_TAP_DOG", number))
    for number, look in enumerate(SUB_DOGS, 1):
        yield Figure(f"sinu_{number:02}", look, dog_poses(look), look.size, ("BTN_TAP_SUBDOG", number))
    for number, (name, look) in enumerate(GUESTS.items()):
        yield Figure(name, look, guest_poses(look), look.size, GUEST_TAPS.get(number, ("BTN_TAP_GUEST", number)))


def _talker(face, look, poses):
    """Its poses are the expressions: calm, delighted and troubled."""
    worried = {"head": {"form": "troubled", "turn": -6}, "tail": {"turn": 20, "motion": "twitch"}}
    troubled = [replace(piece, **worried.get(piece.part, {})) for piece in poses[0]]
    return Figure(f"chara_{face}", look, {0: poses[0], 1: poses[1], 2: troubled}, PORTRAIT_ZOOM * look.size)


def talk_figures():
    for number, _, letter, look in main_dogs():
        if number < TALKING_DOGS:
            yield _talker(f"inu_{number}{letter}", look, dog_poses(look))
    for face, name in TALKING_GUESTS.items():
        yield _talker(face, GUESTS[name], guest_poses(GUESTS[name]))
    for face, look in NEIGHBOURS.items():
        yield _talker(face, look, guest_poses(look))
    yield _talker("stranger", STRANGER, dog_poses(STRANGER))


def puppets():
    for number, _, letter, look in main_dogs():
        if number < TALKING_DOGS:
            yield f"inu_ppt_i{number:02}{letter}", look
