"""Fills "$name" and "${expression}" in a template's values."""

import functools
import math
import re

from .errors import ContentError, unknown
from .yamlfile import Map, Seq, Str, at, check_translation, is_translation, located

_HOLE = re.compile(r"\$(?:(\$)|\{([^}]*)\}|([A-Za-z_]\w*))", re.ASCII)
_FUNCTIONS = {
    **{each.__name__: each for each in (abs, bool, float, format, int, len, max, min, range, round, str)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "true": True,
    "false": False,
    "null": None,
}


def substitute(value, scope):
    """A copy of `value` with its holes filled from the params in `scope`."""
    if isinstance(value, str):
        return _fill(value, scope) if "$" in value else value
    if isinstance(value, list):
        return at(value.where, Seq(substitute(each, scope) for each in value))
    if isinstance(value, dict):
        return at(value.where, Map((substitute(key, scope), substitute(each, scope)) for key, each in value.items()))
    return value


def _fill(text, scope):
    whole = _HOLE.fullmatch(text)
    if whole:
        return _evaluate(whole, scope, text.where)
    values = [_evaluate(hole, scope, text.where) for hole in _HOLE.finditer(text)]
    if not any(is_translation(each) for each in values):
        return _splice(text, values)
    # A translated value makes the text around it translated too.
    result = at(text.where, Map())
    for language in ("ja", "en"):
        result[language] = _splice(text, [_in_language(each, language) for each in values])
    return result


def _in_language(value, language):
    if not is_translation(value):
        return value
    check_translation(value)
    return value[language]


def _splice(text, values):
    remaining = iter(values)
    return at(text.where, Str(_HOLE.sub(lambda _: str(next(remaining)), text)))


def _evaluate(hole, scope, where):
    dollar, expression, name = hole.groups()
    if dollar:
        return at(where, Str("$"))
    if name and name not in scope:
        raise unknown(where, "param", name, scope)
    if name or expression in scope:
        return scope[name or expression]
    try:
        value = eval(_compiled(expression), {"__builtins__": _FUNCTIONS, **scope})
    except Exception as error:
        raise ContentError(where, f"cannot work out '{expression}': {error}") from None
    return int(value) if isinstance(value, float) and value.is_integer() else located(where, value)


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "expression", "eval")
