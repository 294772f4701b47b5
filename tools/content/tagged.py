"""The little-endian tagged values held by .node and .val files."""

import struct
from dataclasses import dataclass

NULL, BOOL, INT, FLOAT, STRING, LIST, MAP, NODE = range(8)
INT_RANGE = range(-(2**31), 2**31)


@dataclass(frozen=True)
class NodeIndex:
    """A reference to a node of the same file, by its pre-order index."""

    index: int


def encode(value):
    out = bytearray()
    _write(out, value)
    return bytes(out)


def decode(data):
    return _Reader(data).value()


def _write(out, value):
    if value is None:
        out.append(NULL)
    elif isinstance(value, bool):
        out += struct.pack("<BB", BOOL, value)
    elif isinstance(value, int):
        out += struct.pack("<Bi", INT, value)
    elif isinstance(value, float):
        out += struct.pack("<Bf", FLOAT, value)
    elif isinstance(value, str):
        out.append(STRING)
        _write_text(out, value)
    elif isinstance(value, list):
        out += struct.pack("<BI", LIST, len(value))
        for each in value:
            _write(out, each)
    elif isinstance(value, dict):
        out += struct.pack("<BI", MAP, len(value))
        for key, each in value.items():
            _write_text(out, str(key))
            _write(out, each)
    else:
        out += struct.pack("<BI", NODE, value.index)


def _write_text(out, text):
    data = text.encode()
    out += struct.pack("<I", len(data)) + data


class _Reader:
    def __init__(self, data):
        self.data = data
        self.offset = 0

    def take(self, layout):
        (value,) = struct.unpack_from("<" + layout, self.data, self.offset)
        self.offset += struct.calcsize("<" + layout)
        return value

    def text(self):
        return self.take(f"{self.take('I')}s").decode()

    def value(self):
        tag = self.take("B")
        if tag == NULL:
            return None
        if tag == STRING:
            return self.text()
        if tag == LIST:
            return [self.value() for _ in range(self.take("I"))]
        if tag == MAP:
            return {self.text(): self.value() for _ in range(self.take("I"))}
        if tag == NODE:
            return NodeIndex(self.take("I"))
        return self.take({BOOL: "?", INT: "i", FLOAT: "f"}[tag])
