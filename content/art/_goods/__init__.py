"""The goods that the player buys. Each is drawn once; its room pictures, catalogue picture and templates come from that."""

from . import comfort, garden, play
from .item import Item

ITEMS = [item for tab in (comfort, play, garden) for item in vars(tab).values() if isinstance(item, Item)]
