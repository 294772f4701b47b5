"""YAML that remembers its lines.

Maps, lists and strings come back as subclasses with a `where`. Only `true` and `false` are booleans and numbers are
decimal or 0x hexadecimal, so that No, ON and 12:30 stay the words that a writer meant.
"""

import re

import yaml

from .errors import ContentError, Where

_WORDS = {"": None, "~": None, "null": None, "true": True, "false": False, "True": True, "False": False}
_INTEGER = re.compile(r"[-+]?\d+", re.ASCII)
_HEXADECIMAL = re.compile(r"0x[0-9a-fA-F]+")
_REAL = re.compile(r"[-+]?(\d+\.\d*|\.\d+)([eE][-+]?\d+)?", re.ASCII)


class Str(str):
    where = None


class Seq(list):
    where = None


class Map(dict):
    where = None

    def where_of(self, key):
        """The line of one entry, for values such as numbers that carry none themselves."""
        return next((each.where for each in self if each == key and isinstance(each, Str)), self.where)


def at(where, value):
    """Gives a Str, Seq or Map its place."""
    value.where = where
    return value


def located(where, value):
    """A copy of plain Python data in which everything claims to come from `where`."""
    if isinstance(value, dict):
        return at(where, Map((located(where, key), located(where, each)) for key, each in value.items()))
    if isinstance(value, (list, tuple, range)):
        return at(where, Seq(located(where, each) for each in value))
    return at(where, Str(value)) if isinstance(value, str) else value


def parse(text, file):
    """The value of a YAML document (None when it is empty); `file` is the name to report."""
    try:
        document = yaml.compose(text, Loader=yaml.CBaseLoader)
    except yaml.MarkedYAMLError as error:
        raise ContentError(Where(file, error.problem_mark.line + 1), error.problem) from None
    except yaml.YAMLError as error:
        raise ContentError(Where(file), str(error)) from None
    return None if document is None else _value(document, file)


def is_translation(value):
    return isinstance(value, dict) and ("ja" in value or "en" in value)


def check_translation(value):
    """Refuses a {ja, en} map that lacks a language or holds anything else."""
    for language, other in (("ja", "en"), ("en", "ja")):
        if language not in value or (value[language] is None and value.get(other) is not None):
            raise ContentError(value, f"missing translation: no '{language}'")
    for key in value:
        if key not in ("ja", "en"):
            raise ContentError(value, f"stray '{key}' beside ja and en (quote a text that holds a comma)")


def _value(node, file):
    where = Where(file, node.start_mark.line + 1)
    if isinstance(node, yaml.ScalarNode):
        return at(where, Str(node.value)) if node.style else _plain(node.value, where)
    if isinstance(node, yaml.SequenceNode):
        return at(where, Seq(_value(each, file) for each in node.value))
    return _map(node, where)


def _plain(text, where):
    if text in _WORDS:
        return _WORDS[text]
    if _INTEGER.fullmatch(text):
        return int(text)
    if _HEXADECIMAL.fullmatch(text):
        return int(text, 16)
    return float(text) if _REAL.fullmatch(text) else at(where, Str(text))


def _map(node, where):
    result = at(where, Map())
    written = set()
    for key_node, value_node in node.value:
        key, value = _value(key_node, where.file), _value(value_node, where.file)
        key_where = Where(where.file, key_node.start_mark.line + 1)
        if isinstance(key, (list, dict)):
            raise ContentError(key_where, "a key must be a word or a number (quote a value that holds '${...}')")
        if key in written:
            raise ContentError(key_where, f"'{key}' is given twice")
        written.add(key)
        if key == "<<" and isinstance(value, dict):
            result.update((name, each) for name, each in value.items() if name not in result)
        else:
            result[key] = value
    return result
