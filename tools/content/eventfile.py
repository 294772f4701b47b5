"""The binary event files: named scripts ("eventers") of big-endian bytecode."""

import struct
from typing import NamedTuple

from .errors import ContentError, Where

MOST_EVENTERS = 255
# The machine reads positions, lengths and even 4-byte operands as signed 16-bit numbers.
SHORT = range(-0x8000, 0x8000)
BYTE = range(0x100)
LONGEST_RECORD = 0xFFFF


class Eventer(NamedTuple):
    """`blocks` holds the position in `code` at which each block starts."""

    name: str
    where: Where
    code: bytes
    blocks: tuple = (0,)


def integer(value, size, where):
    """An operand of 1, 2 or 4 bytes. Refuses what the machine would read back as another number."""
    limits = BYTE if size == 1 else SHORT
    if value not in limits:
        raise ContentError(where, f"{value} is outside {limits[0]} to {limits[-1]}")
    return value.to_bytes(size, "big", signed=size > 1)


def string(text, where):
    """A string operand."""
    data = text.encode()
    if len(data) not in SHORT:
        raise ContentError(where, f"a text of {len(data)} bytes is longer than {SHORT[-1]}")
    return integer(len(data), 2, where) + data


def record(eventer):
    """An eventer as it is stored: its block table, then its code."""
    length = 2 + 2 * len(eventer.blocks) + len(eventer.code)
    if length > LONGEST_RECORD or any(position not in SHORT for position in eventer.blocks):
        raise ContentError(eventer, f"'{eventer.name}' is too long ({length} bytes): split it")
    return struct.pack(f">h{len(eventer.blocks)}h", len(eventer.blocks), *eventer.blocks) + eventer.code


def pack(eventers):
    """The bytes of an event file."""
    if len(eventers) > MOST_EVENTERS:
        raise ContentError(eventers[MOST_EVENTERS], f"an event file holds at most {MOST_EVENTERS} scripts")
    head = bytes([len(eventers)]) + "".join(eventer.name + "\n" for eventer in eventers).encode()
    records = [record(eventer) for eventer in eventers]
    # Offsets count from the line feed that ends the last name.
    offset = 1 + 6 * len(records)
    for each in records:
        head += struct.pack(">IH", offset, len(each))
        offset += len(each)
    return head + b"".join(records)


def names(data):
    """The names of the eventers in an event file."""
    return [name.decode() for name in data[1:].split(b"\n", data[0])[: data[0]]]
