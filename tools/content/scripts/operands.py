"""The kinds of operand. Each one's `encode(word, script, where)` gives its bytes.

An operand with a default may be left out.
"""

import re

from .. import eventfile
from ..errors import ContentError, unknown

FLAG_NUMBERS = range(1, 6400)
# A variable of the script (t) or of the game (p), and its number.
VARIABLE = re.compile(r"([tp])\[(\w+)\]")
VARIABLE_NUMBERS = range(32)


class Operand:
    def __init__(self, name, default=None):
        self.name = name
        self.default = None if default is None else str(default)


class Number(Operand):
    """A whole number, a `const`, or one of `names`."""

    def __init__(self, name, default=None, *, limits=eventfile.SHORT, names=None, size=2):
        super().__init__(name, default)
        self.limits = limits
        self.names = names or {}
        self.size = size

    def value(self, word, script, where):
        known = script.constants | self.names
        try:
            value = known[word] if word in known else int(word)
        except ValueError:
            raise unknown(where, self.name, word, known) from None
        if value not in self.limits:
            raise ContentError(where, f"{self.name} must be {self.limits[0]} to {self.limits[-1]}, not {value}")
        return value

    def encode(self, word, script, where):
        return eventfile.integer(self.value(word, script, where), self.size, where)


class Choice(Operand):
    """One of `names`, which stand for numbers or strings."""

    def __init__(self, name, names, default=None):
        super().__init__(name, default)
        self.names = names

    def encode(self, word, script, where):
        if word not in self.names:
            raise unknown(where, self.name, word, self.names)
        value = self.names[word]
        return eventfile.string(value, where) if isinstance(value, str) else eventfile.integer(value, 2, where)


class Word(Operand):
    def encode(self, word, script, where):
        return eventfile.string(word.strip('"'), where)


class Template(Word):
    """The name of a scene or prefab in `folder`."""

    def __init__(self, name, folder):
        super().__init__(name)
        self.folder = folder

    def encode(self, word, script, where):
        known = [name.removeprefix(self.folder) for name in script.world.templates if name.startswith(self.folder)]
        if word.strip('"') not in known:
            raise unknown(where, f"{self.name} in {self.folder}", word, known)
        return super().encode(word, script, where)


class Flag(Operand):
    def value(self, word, script, where):
        number = script.world.flags.number(word, where)
        if number not in FLAG_NUMBERS:
            raise ContentError(where, f"flag {word} is {number}, outside {FLAG_NUMBERS[0]} to {FLAG_NUMBERS[-1]}")
        return number

    def encode(self, word, script, where):
        return eventfile.integer(self.value(word, script, where), 2, where)


class Label(Operand):
    def encode(self, word, script, where):
        return bytes([script.block_of(word, where)])


class ScriptName(Operand):
    """Stored as a file (empty for the script's own), the name, and a flag that always holds."""

    def encode(self, word, script, where):
        file = script.world.file_of(word, script.file, where)
        path = "" if file == script.file else "Events/" + file
        return eventfile.string(path, where) + eventfile.string(word, where) + bytes(2)


class Unused(Operand):
    """A number that the format stores but that means nothing to a writer."""

    def __init__(self):
        super().__init__(None, 0)

    def encode(self, word, script, where):
        return bytes(2)
