"""Mistakes in the content, each with the place where it was made."""

from typing import NamedTuple


class Where(NamedTuple):
    """A line of a source file, named from the repository's root."""

    file: str
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class ContentError(Exception):
    """A refusal. `where` is a Where, or any value from the YAML loader that carries one."""

    def __init__(self, where, reason):
        super().__init__(getattr(where, "where", where), reason)

    def __str__(self):
        return "{}: {}".format(*self.args)


def unknown(where, kind, name, known):
    """The error for a name that is not among `known`, with the likeliest intended one."""
    import difflib

    close = difflib.get_close_matches(str(name), [str(each) for each in known], n=1)
    hint = f" (did you mean '{close[0]}'?)" if close else ""
    return ContentError(where, f"unknown {kind} '{name}'{hint}")
