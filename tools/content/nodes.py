"""Expands a template's source, with its params, includes, overrides and repeats, into a plain tree of nodes."""

import itertools
from collections import deque

from .errors import ContentError, unknown
from .params import substitute
from .yamlfile import Map, at, is_translation

# Keys that steer the expansion, and keys that place the node. Any other key is a component.
_DIRECTIVES = ("params", "use", "with", "each", "set", "children")
_VECTORS = ("pos", "scale", "rot")


class Node:
    def __init__(self, where, name):
        self.where = where
        self.name = name
        self.pos = [0.0, 0.0, 0.0]
        self.scale = [1.0, 1.0]
        self.rot = [0.0, 0.0, 0.0]
        self.active = True
        self.components = {}
        self.children = []
        self.parent = None

    def walk(self):
        """This node and all below it, in pre-order."""
        yield self
        for child in self.children:
            yield from child.walk()

    def descendants(self):
        """All below this node, nearest first."""
        queue = deque(self.children)
        while queue:
            node = queue.popleft()
            yield node
            queue.extend(node.children)

    def find_all(self, steps):
        """The nodes that a path's steps lead to from here, nearest first."""
        if not steps:
            yield self
        elif steps[0] == ".":
            yield from self.find_all(steps[1:])
        elif steps[0] == "..":
            yield from self.parent.find_all(steps[1:]) if self.parent else ()
        else:
            for node in self.descendants():
                if node.name == steps[0]:
                    yield from node.find_all(steps[1:])


class Expander:
    """`library` maps what `use` may name to things with a `name` and a `yaml()`."""

    def __init__(self, context, library):
        self._context = context
        self._library = library
        self._parsed = {}
        self._open = []

    def template(self, source, arguments=None):
        if source not in self._parsed:
            self._parsed[source] = source.yaml()
        root = self._parsed[source]
        _require_map(root, source, "a template")
        if "each" in root:
            raise ContentError(root.where_of("each"), "a template's root cannot repeat")
        for name in arguments or ():
            if name not in (root.get("params") or ()):
                raise unknown(arguments.where_of(name), f"param of {source.name}", name, root.get("params") or ())
        self._open.append(source)
        try:
            return self._node(root, {}, arguments or {}, source.name.rpartition("/")[2])
        finally:
            self._open.pop()

    def _node(self, entry, scope, arguments, default_name=None):
        scope = dict(scope)
        for name, default in _map_at(entry, "params").items():
            scope[name] = arguments[name] if name in arguments else substitute(default, scope)
        if "use" in entry:
            node = self._include(entry, scope)
        elif "with" in entry:
            raise ContentError(entry.where_of("with"), "'with' needs a 'use'")
        else:
            node = Node(entry.where, "node")
        if default_name:
            node.name = default_name
        self._apply(node, entry, scope)
        return node

    def _include(self, entry, scope):
        name, where = str(substitute(entry["use"], scope)), entry.where_of("use")
        if name not in self._library:
            raise unknown(where, "part or prefab", name, self._library)
        if self._library[name] in self._open:
            raise ContentError(where, f"'{name}' includes itself")
        arguments = substitute(entry.get("with"), scope)
        if arguments is not None:
            _require_map(arguments, entry.where_of("with"), "'with'")
        node = self.template(self._library[name], arguments)
        node.where = entry.where
        return node

    def _apply(self, node, entry, scope):
        for key, value in entry.items():
            if key not in _DIRECTIVES:
                with self._context.attempt():
                    _assign(node, substitute(key, scope), substitute(value, scope), getattr(key, "where", entry))
        for child in _children(entry, scope):
            with self._context.attempt():
                self._add_children(node, child, scope, entry)
        for path, override in _map_at(entry, "set").items():
            with self._context.attempt():
                self._override(node, str(substitute(path, scope)), override, scope, entry["set"].where_of(path))

    def _add_children(self, parent, entry, scope, holder):
        _require_map(entry, getattr(entry, "where", holder), "a child")
        for variables in _repeats(entry, scope):
            child = self._node(entry, scope | variables, {})
            child.parent = parent
            parent.children.append(child)

    def _override(self, node, path, override, scope, where):
        target = next(node.find_all(path.split("/")), None)
        if target is None:
            raise unknown(where, f"node below '{node.name}'", path, [each.name for each in node.descendants()])
        if isinstance(override, str):
            override = substitute(override, scope)
        if override is False:
            target.parent.children.remove(target)
            return
        _require_map(override, where, "an override")
        for key in ("params", "use", "with", "each"):
            if key in override:
                raise ContentError(where, f"'{key}' cannot be used in an override")
        self._apply(target, override, scope)


def _require_map(value, where, what):
    if not isinstance(value, dict):
        raise ContentError(where, f"{what} must be a map")


def _map_at(entry, key):
    if entry.get(key) is None:
        return {}
    _require_map(entry[key], entry.where_of(key), f"'{key}'")
    return entry[key]


def _children(entry, scope):
    children = entry.get("children")
    if isinstance(children, str):
        children = substitute(children, scope)
    if not isinstance(children or [], list):
        raise ContentError(entry.where_of("children"), "'children' must be a list")
    return children or []


def _repeats(entry, scope):
    """The extra params of each copy that `each` asks for."""
    if "each" not in entry:
        return [{}]
    each = substitute(entry["each"], scope)
    if isinstance(each, list) and all(isinstance(row, dict) for row in each):
        return each
    if isinstance(each, dict) and all(isinstance(values, list) for values in each.values()):
        return [dict(zip(each, row)) for row in itertools.product(*each.values())]
    raise ContentError(entry.where_of("each"), "'each' must be a map of lists or a list of maps")


def _assign(node, key, value, where):
    if key == "name":
        if isinstance(value, (dict, list)) or value is None:
            raise ContentError(where, "a name must be one word for both languages")
        node.name = str(value)
    elif key == "active":
        node.active = value if is_translation(value) else _switch(value, where)
    elif key in _VECTORS:
        setattr(node, key, _vector(key, value, getattr(node, key), where))
    elif value is False:
        node.components.pop(key, None)
    elif value is None or isinstance(value, dict):
        node.components[key] = _merged(node.components.get(key), value or at(where, Map()))
    else:
        raise ContentError(where, f"'{key}' is no node key, so it must be a component with a map of fields")


def _switch(value, where):
    if value not in (True, False):
        raise ContentError(where, "'active' must be true or false")
    return bool(value)


def _vector(key, value, old, where):
    if is_translation(value):
        return at(value.where, Map((language, _vector(key, each, old, where)) for language, each in value.items()))
    numbers = value if isinstance(value, list) else [value]
    if all(type(each) in (int, float) for each in numbers):
        numbers = [float(each) for each in numbers]
        match key, len(numbers):
            case "pos", 2:
                return numbers + [(old["ja"] if is_translation(old) else old)[2]]
            case "scale", 1:
                return numbers * 2
            case "rot", 1:
                return [0.0, 0.0] + numbers
            case ("pos", 3) | ("rot", 3) | ("scale", 2):
                return numbers
    forms = {"pos": "[x, y] or [x, y, z]", "scale": "a number or [x, y]", "rot": "degrees or [x, y, z]"}
    raise ContentError(where, f"'{key}' must be {forms[key]}, not {value}")


def _merged(base, over):
    """Maps merge key by key; any other value, a translation too, is replaced whole."""
    if not isinstance(base, dict) or not isinstance(over, dict) or is_translation(base) or is_translation(over):
        return over
    result = at(over.where, Map(base))
    for key, value in over.items():
        result[key] = _merged(base.get(key), value)
    return result
