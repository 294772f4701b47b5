"""Reads a .evs file into a tree of lines, nested by indentation."""

import re
from functools import cached_property

from ..errors import ContentError, Where

# Words, then either a comment or a colon and free text.
_STATEMENT = re.compile(r'((?:"[^"]*"|[^":#])*)(?:#.*|:(.*))?')
_WORD = re.compile(r'(?:"[^"]*"|[^\s"])+')


class Line:
    """Below a talk a line is a page, read as `raw`; anywhere else it is `words`, and perhaps a `text`."""

    def __init__(self, where, raw, indent):
        self.where = where
        self.raw = raw
        self.indent = indent
        self.body = []

    @cached_property
    def words(self):
        words = _WORD.findall(self._parts[1])
        if not words:
            raise ContentError(self, "expected a command or a speaker")
        return words

    @property
    def text(self):
        """What follows the colon; None without one."""
        return self._parts[2] and self._parts[2].strip()

    def pages(self):
        """The (text, where) of each page: one after the colon, and one for each line below."""
        for page in self.body:
            if page.body:
                raise ContentError(page.body[0], "pages must line up with one another")
        return ([(self.text, self.where)] if self.text else []) + [(page.raw, page.where) for page in self.body]

    @cached_property
    def _parts(self):
        parts = _STATEMENT.fullmatch(self.raw)
        if not parts:
            raise ContentError(self, "a quotation mark is not closed")
        return parts


def parse(source):
    """The file's outermost lines."""
    root = Line(source.where, "", -1)
    nest = [root]
    for number, text in enumerate(source.text().split("\n"), 1):
        raw = text.strip()
        if not raw or raw.startswith("#"):
            continue
        line = Line(Where(source.file, number), raw, len(text) - len(text.lstrip(" ")))
        if text[line.indent].isspace():
            raise ContentError(line, "indent with plain spaces")
        while nest[-1].indent >= line.indent:
            nest.pop()
        if nest[-1].body and nest[-1].body[-1].indent != line.indent:
            raise ContentError(line, "this line's indentation matches no line above it")
        nest[-1].body.append(line)
        nest.append(line)
    return root.body
