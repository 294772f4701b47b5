"""Event scripts (content/scripts/<event file>/*.evs) to the binary event files."""

import re

from .. import eventfile, tagged
from ..context import TEMPLATE_INDEX
from ..errors import ContentError, unknown
from . import syntax
from .assembler import Script
from .speakers import read_speakers

# The game's event files, and whether it looks for an English form ("_e") of each.
EVENT_FILES = {
    "evt01_quest": True,
    "evt02_event": True,
    "evt02a_event": True,
    "evt02at_event": False,
    "evt02b_event": True,
    "evt03_btevent": True,
}
# Where the talk faces lie, by face name.
FACE_FOLDER = "Prefabs/chara/chara_"
# Tests may add event files of their own, so long as the names say so.
TEST_PREFIX = "test"
_NAME = re.compile(r"[A-Za-z_]\w*", re.ASCII)


class World:
    """All that a script can name."""

    def __init__(self, context):
        self.context = context
        self.flags = context.flags
        self.speakers = read_speakers(context)
        self.templates = tagged.decode((context.out / TEMPLATE_INDEX).read_bytes())
        found = {file: [] for file in EVENT_FILES}
        for source in context.sources("scripts", ".evs"):
            with context.attempt():
                file = source.name.split("/")[0]
                if file not in EVENT_FILES and not file.startswith(TEST_PREFIX):
                    raise unknown(source, "event file", file, EVENT_FILES)
                found.setdefault(file, []).extend(self._read(source, file))
        self.files = {file: context.by_name("script", scripts) for file, scripts in found.items()}

    def has_english(self, file):
        return EVENT_FILES.get(file, True)

    def moods_of(self, face, where):
        """How many moods a face shows: the fewest that its template has of large and of window pictures, in any coat.
        A face that lacks the one asked for shows no picture at all."""
        pattern = re.compile(rf"Prefabs/chara/chara_{re.escape(face)}[a-z]?")
        templates = [name for name in self.templates if pattern.fullmatch(name)]
        if FACE_FOLDER + face not in templates:
            faces = [name for name in self.templates if name.startswith(FACE_FOLDER)]
            raise unknown(where, "face template", FACE_FOLDER + face, faces)
        return min(_pictures(tagged.decode((self.context.out / f"{name}.node").read_bytes())) for name in templates)

    def file_of(self, name, near, where):
        """The event file that holds a script; `near` is preferred."""
        files = [file for file, scripts in self.files.items() if name in scripts]
        if not files:
            raise unknown(where, "script", name, [each for scripts in self.files.values() for each in scripts])
        if near not in files and len(files) > 1:
            raise ContentError(where, f"'{name}' is in both {files[0]} and {files[1]}")
        return near if near in files else files[0]

    def _read(self, source, file):
        constants = {}
        for line in syntax.parse(source):
            with self.context.attempt():
                match line.words:
                    case ["script", name] if _NAME.fullmatch(name) and not line.text:
                        yield Script(name, file, line, constants, self)
                    case ["const", name, "=", number] if re.fullmatch(r"-?\d+", number) and not line.body:
                        if name in constants:
                            raise ContentError(line, f"'{name}' is given twice")
                        constants[name] = int(number)
                    case _:
                        raise ContentError(line, "expected 'script NAME' or 'const NAME = number'")


def _pictures(template):
    """The moods of a face template, counted until the first that lacks a picture."""
    face = template["components"].get("GOS_EVENT_FACE") or {}
    lists = [face.get("faces") or [], face.get("windows") or []]
    return min(next((i for i, each in enumerate(pictures) if each is None), len(pictures)) for pictures in lists)


def build(context):
    world = World(context)
    for file, scripts in world.files.items():
        assembled = [each for script in scripts.values() if (each := _assemble(context, script))]
        with context.attempt():
            context.write(f"Events/{file}.bytes", eventfile.pack([each["ja"] for each in assembled]))
            if world.has_english(file):
                context.write(f"Events/{file}_e.bytes", eventfile.pack([each["en"] for each in assembled]))


def _assemble(context, script):
    """None when the script has a mistake: half a script could leave the player stuck."""
    errors = len(context.errors)
    with context.attempt():
        eventers = script.assemble()
        for eventer in eventers.values():
            eventfile.record(eventer)
    return eventers if len(context.errors) == errors else None
