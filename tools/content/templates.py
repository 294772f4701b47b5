"""Scenes and prefabs to .node files."""

import re

from . import tagged
from .context import TEMPLATE_INDEX
from .errors import ContentError, unknown
from .generators import generate
from .nodes import Expander
from .yamlfile import check_translation, is_translation, located

_FLAG = re.compile(r"=[A-Za-z_]\w*(\(\d+\))?", re.ASCII)


class _Generated:
    """A prefab from a generator, standing in for a source file."""

    def __init__(self, where, name, node):
        self.where = where
        self.name = name
        self._node = node

    def yaml(self):
        return located(self.where, self._node)


def build(context):
    generated = [_Generated(*each) for each in generate(context, "prefabs", "templates")]
    prefabs = context.by_name("prefab", context.sources("prefabs", ".yaml") + generated)
    prefabs = {"Prefabs/" + name: source for name, source in prefabs.items()}
    scenes = context.by_name("scene", context.sources("scenes", ".yaml"))
    scenes = {"Scenes/" + name: source for name, source in scenes.items()}
    expander = Expander(context, context.by_name("part", context.sources("parts", ".yaml")) | prefabs)
    for name, source in (scenes | prefabs).items():
        with context.attempt():
            root = expander.template(source)
            context.write(name + ".node", tagged.encode(_Linker(context, prefabs, root).node(root)))
    context.write(TEMPLATE_INDEX, tagged.encode(sorted(scenes | prefabs)))


class _Linker:
    """Resolves and checks what a tree's values name. A bad value is reported and left empty."""

    def __init__(self, context, prefabs, root):
        self._context = context
        self._prefabs = prefabs
        self._indices = {node: index for index, node in enumerate(root.walk())}
        self._named = {}
        for node in [root, *root.descendants()]:
            self._named.setdefault(node.name, []).append(node)

    def node(self, node):
        return {
            "name": node.name,
            "pos": self._value(node.pos, node),
            "scale": self._value(node.scale, node),
            "rot": self._value(node.rot, node),
            "active": self._value(node.active, node),
            "source": str(node.where),
            "components": {kind: self._fields(fields, node) for kind, fields in node.components.items()},
            "children": [self.node(child) for child in node.children],
        }

    def _fields(self, fields, node):
        return {key: self._value(value, node) for key, value in fields.items()}

    def _value(self, value, node):
        try:
            if isinstance(value, str):
                return self._string(value, node)
            if isinstance(value, list):
                return [self._value(each, node) for each in value]
            if is_translation(value):
                check_translation(value)
            if isinstance(value, dict):
                return self._fields(value, node)
            if isinstance(value, int) and value not in tagged.INT_RANGE:
                raise ContentError(node, f"{value} does not fit in 32 bits")
            return value
        except ContentError as error:
            self._context.report(error)
            return None

    def _string(self, text, node):
        if text.startswith(("@@", "==")):
            return text[1:]
        if text.startswith("@") and text != "@":
            return tagged.NodeIndex(self._indices[self._nearest(text, node)])
        if _FLAG.fullmatch(text):
            return self._context.flags.number(text[1:], text)
        if text.startswith("Images/") and text not in self._context.pictures:
            raise unknown(text, "picture", text, self._context.pictures)
        if text.startswith("Prefabs/") and not text.endswith("/") and text not in self._prefabs:
            raise unknown(text, "prefab", text, self._prefabs)
        return text

    def _nearest(self, reference, node):
        first, *rest = steps = reference[1:].split("/")
        if first in (".", ".."):
            found = node.find_all(steps)
        else:
            found = (target for start in self._namesakes(first, node) for target in start.find_all(rest))
        target = next(found, None)
        if target is None:
            raise unknown(reference, "node", reference, ["@" + name for name in self._named])
        return target

    def _namesakes(self, name, node):
        """The nodes of that name at or below `node`, then at or below each ancestor, shallowest first."""
        while node:
            yield from (each for each in self._named.get(name, ()) if _is_within(each, node))
            node = node.parent


def _is_within(node, ancestor):
    while node and node is not ancestor:
        node = node.parent
    return node is not None
