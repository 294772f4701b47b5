"""Turns a writer's "日本語 | English" into the message window's markup."""

import re
import unicodedata

from ..errors import ContentError, unknown

LANGUAGES = ("ja", "en")

WAIT, CLEAR, CLOSE, NEW_ROW, CENTRE = "%w", "%c", "%F", "%r", "%h"
TALK_ROWS = 3
# English is wrapped by the game; Japanese is broken by hand and must fit.
JAPANESE_ROW_WIDTH = 19
COLOURS_PER_ROW = 5
MOST_RUBIES = 32
MOST_ROWS = 100

COLOURS = {"grey": 1, "red": 2, "green": 3, "blue": 4, "sky": 5, "purple": 6, "yellow": 7, "orange": 8, "brown": 9}
COLOURS["subfont"] = 100
# What the game fills in, with the most full-width characters that each can become.
PLACEHOLDERS = {f"dog{number}": 5 for number in range(8)}
PLACEHOLDERS |= {"pname": 5, "term24": 2, "term72": 5, "month": 2, "day": 2, "zeni": 3, "toku": 2}

_ROW_BREAK = re.compile(r" *(?<!/)/(?!/) *")
_COLOURED = re.compile(r"\*([^*]+)\*|\{(\w+):([^}]+)\}")
_RUBY = re.compile(r"\[([^\[\]:]+):([^\[\]]+)\]")
_RUBY_OR_SPECIAL = re.compile(_RUBY.pattern + r"|[%\[]")
_PLACEHOLDER = re.compile(r"<(\w+)>")


def split_languages(text, where):
    """Both halves of a line, by language."""
    halves = [half.strip() for half in text.split("|")]
    if len(halves) != 2 or not all(halves):
        raise ContentError(where, "missing translation: write 日本語 | English")
    for name in _PLACEHOLDER.findall(text):
        if name not in PLACEHOLDERS:
            raise unknown(where, "placeholder", name, PLACEHOLDERS)
    return dict(zip(LANGUAGES, halves))


def talk(pages, ending, most_rows=TALK_ROWS, opening=""):
    """The markup for a list of (text, where) pages, by language."""
    marked = {language: [] for language in LANGUAGES}
    for text, where in pages:
        for language, half in split_languages(text, where).items():
            marked[language].append(opening + _page(half, where, most_rows, language))
    result = {language: (WAIT + CLEAR).join(each) + ending for language, each in marked.items()}
    for markup in result.values():
        if len(_RUBY.findall(markup)) > MOST_RUBIES or len(pages) * most_rows > MOST_ROWS:
            raise ContentError(pages[0][1], "too many pages or rubies for one talk: split it")
    return result


def _rows(text):
    return [row.replace("//", "/") for row in _ROW_BREAK.split(text)]


def _page(text, where, most_rows, language):
    rows = _rows(text)
    if len(rows) > most_rows:
        raise ContentError(where, f"a page holds {most_rows} rows, not {len(rows)}")
    for row in rows:
        if language == "ja" and _width(row) > JAPANESE_ROW_WIDTH:
            raise ContentError(where, f"'{row}' is wider than {JAPANESE_ROW_WIDTH} characters: break it with /")
    return NEW_ROW.join(_markup(row, where) for row in rows)


def _width(row):
    """In full-width characters."""
    row = _RUBY.sub(r"\1", _COLOURED.sub(lambda run: run[1] or run[3], row))
    row = _PLACEHOLDER.sub(lambda name: "名" * PLACEHOLDERS[name[1]], row)
    return sum(0.5 if unicodedata.east_asian_width(each) in ("Na", "H") else 1 for each in row)


def _markup(row, where):
    def colour(run):
        name = run[2] or "red"
        if name not in COLOURS:
            raise unknown(where, "colour", name, COLOURS)
        return f"%is:{COLOURS[name]}:{run[1] or run[3]}%ie"

    row = _RUBY_OR_SPECIAL.sub(lambda found: found[0] if found[1] else "%" + found[0], row)
    row, runs = _COLOURED.subn(colour, row)
    if runs > COLOURS_PER_ROW:
        raise ContentError(where, f"a row holds at most {COLOURS_PER_ROW} coloured runs")
    if any(mark in row for mark in "*{}"):
        raise ContentError(where, "a coloured run must open and close on one row")
    return row
