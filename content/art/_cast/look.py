"""What tells one character from another."""

from dataclasses import dataclass, replace
from typing import Callable

from .pen import INK, WHITE


@dataclass(frozen=True)
class Coat:
    fur: str
    light: str = WHITE  # muzzle, chest and paws
    patch: str | None = None  # saddle, mask, spots or stripes
    ears: str | None = None  # where they differ from the fur
    nose: str = INK


@dataclass(frozen=True)
class Look:
    coat: Coat
    skull: str = "cheeky"  # heads.SKULLS
    ears: str | None = "prick"  # heads.EARS
    muzzle: str = "short"  # heads.MUZZLES
    face: tuple = ()  # heads.MARKINGS, painted in order
    tail: str | None = "curl"  # tails.TAILS
    fur: str | None = None  # the coat's edge: Shape.furred
    marks: tuple = ("bib", "socks")  # body markings: bib, socks, saddle, spots, brindle, cords
    build: tuple = (1, 1)  # the body's width and height
    size: float = 1
    eye: float = 1
    neck: Callable | None = None  # what is worn under the chin
    hair: Callable | None = None  # drawn over the head, given the coat and the mood
    mane: Callable | None = None  # drawn behind the head, given the coat
    outfit: Callable | None = None  # a guest's whole sitting body, given the look
    prop: Callable | None = None  # what a guest holds up, given the coat; drawn around the shoulder

    def wearing(self, coat):
        return replace(self, coat=coat)
