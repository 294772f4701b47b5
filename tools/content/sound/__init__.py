"""Effect recipes and scores (content/sound/) to the game's audio files."""

from pathlib import Path

from ..errors import ContentError
from ..storage import cached
from . import effects, music


def build(context):
    # The same recipe sounds different once the code that plays it has changed.
    code = "".join(path.read_text() for path in sorted(Path(__file__).parent.glob("*.py")))

    def write_effect(effect):
        path = cached(f"{code}{effect.recipe}", ".wav", lambda: effects.render(effect))
        context.write(f"Sounds/seList/{effect.name}.wav", path.read_bytes())

    def write_music(source):
        score = source.text()
        path = cached(code + score, ".ogg", lambda: music.render(score, source.where))
        context.write(f"Sounds/bgmList/{source.name}.ogg", path.read_bytes())

    context.in_parallel(write_music, context.by_name("score", context.sources("sound/music", ".abc")).values())
    context.in_parallel(write_effect, context.by_name("effect", _read_effects(context)).values())


def _read_effects(context):
    found = []
    for source in context.sources("sound/effects", ".yaml"):
        with context.attempt():
            table = source.yaml()
            if not isinstance(table, dict):
                raise ContentError(source, "expected a map of clip names to recipes")
            found += [effects.Effect(name, table.where_of(name), recipe) for name, recipe in table.items()]
    return found
