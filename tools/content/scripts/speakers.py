"""Who can talk: the titles and faces in content/scripts/*.yaml."""

from typing import NamedTuple

from ..errors import ContentError, Where, unknown
from ..yamlfile import check_translation, is_translation
from .text import LANGUAGES

# In the order of the faces in every figure (content/prefabs/Inus/figures.py).
MOODS = {"troubled": 0, "calm": 1, "happy": 2}
SIDES = {"right": 0, "center": 100, "left": 200}


class Speaker(NamedTuple):
    name: str
    where: Where
    title: dict
    face: str = ""


def read_speakers(context):
    speakers = []
    for source in context.sources("scripts", ".yaml"):
        with context.attempt():
            table = source.yaml()
            if not isinstance(table, dict):
                raise ContentError(source, "expected a map of speakers")
            speakers += [_speaker(name, entry, table.where_of(name)) for name, entry in table.items()]
    return context.by_name("speaker", speakers)


def pose(words, where, moods=len(MOODS)):
    """The number that stands for a face's mood and side, for a face that shows `moods` of them. A line that names
    no mood is calm, or wears the only look of a face that has one."""
    mood, side = None, 0
    for word in words:
        if word not in MOODS | SIDES:
            raise unknown(where, "mood or side", word, MOODS | SIDES)
        mood, side = MOODS.get(word, mood), SIDES.get(word, side)
    if mood is None:
        mood = MOODS["calm"] if moods > MOODS["calm"] else 0
    if mood >= moods:
        named = [word for word, number in MOODS.items() if number < moods]
        raise ContentError(where, f"this face has no '{_name_of(mood)}' mood; it has {', '.join(named)}")
    return side + mood


def _name_of(mood):
    return next(word for word, number in MOODS.items() if number == mood)


def _speaker(name, entry, where):
    if not isinstance(entry, dict) or not set(entry) <= {"title", "face"}:
        raise ContentError(where, "a speaker is {title: ..., face: ...}")
    title = entry.get("title", "")
    if is_translation(title):
        check_translation(title)
    else:
        title = dict.fromkeys(LANGUAGES, title)
    return Speaker(name, where, title, entry.get("face", ""))
