"""The event flags' names, from content/flags/*.yaml."""

import re

from .errors import ContentError, unknown

# Flags that come in numbered runs, written quest(3), find(12) and cleared(7).
FAMILIES = {"quest": 1000, "find": 2000, "cleared": 3000}
FAMILY_SIZE = 1000
_MEMBER = re.compile(r"(\w+)\((\d+)\)")


class Flags:
    def __init__(self, context):
        self.numbers = {}
        self._names = {}
        for source in context.sources("flags", ".yaml"):
            with context.attempt():
                self._read(context, source)

    def number(self, name, where):
        member = _MEMBER.fullmatch(name)
        if member and member[1] in FAMILIES:
            if int(member[2]) >= FAMILY_SIZE:
                raise ContentError(where, f"{name} is beyond the last of its kind, {FAMILY_SIZE - 1}")
            return FAMILIES[member[1]] + int(member[2])
        if name not in self.numbers:
            raise unknown(where, "flag", name, self.numbers)
        return self.numbers[name]

    def _read(self, context, source):
        table = source.yaml() or {}
        if not isinstance(table, dict):
            raise ContentError(source, "expected a map of NAME: number")
        for name, number in table.items():
            with context.attempt():
                self._add(name, number, table.where_of(name))

    def _add(self, name, number, where):
        if not isinstance(name, str) or type(number) is not int or number < 0:
            raise ContentError(where, "expected NAME: number")
        if name in self.numbers:
            raise ContentError(where, f"flag {name} is already defined at {self._names[self.numbers[name]].where}")
        if number in self._names:
            first = self._names[number]
            raise ContentError(where, f"flag number {number} is already taken by {first} at {first.where}")
        self.numbers[name] = number
        self._names[number] = name


def build(context):
    """Lists the names for the playthrough runner; the game itself knows only numbers."""
    lines = (f"{name} {number}\n" for name, number in context.flags.numbers.items())
    context.write("Events/flags.txt", "".join(lines).encode())
