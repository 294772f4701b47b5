"""Mixes an effect's layers, and brings all effects to one loudness."""

import dataclasses
from array import array
from typing import NamedTuple

from ..errors import ContentError, Where, unknown
from . import audio, synth

# The loudest tenth of a second of every effect, and the highest that any sample may reach.
LOUDNESS_WINDOW = 0.1
LOUDNESS_DB = -19
CEILING_DB = -2
SILENCE_DB = -48
# Layers are mixed this far down, so that SoX has room for their sum.
HEADROOM_DB = -14

# General MIDI program numbers.
INSTRUMENTS = {
    "celesta": 8,
    "glockenspiel": 9,
    "vibraphone": 11,
    "marimba": 12,
    "harp": 46,
    "flute": 73,
    "shamisen": 106,
    "koto": 107,
    "kalimba": 108,
    "woodblock": 115,
    "taiko": 116,
}
_RECIPE_KEYS = ("layers", "room", "level")
_PLACING_KEYS = ("at", "gain")
_PHRASE_KEYS = ("notes", "on", "step", "time")
_PATCH_KEYS = tuple(field.name for field in dataclasses.fields(synth.Patch))


class Effect(NamedTuple):
    name: str
    where: Where
    recipe: dict


def render(effect):
    """The bytes of a mono WAV file."""
    recipe, where = effect.recipe, effect.where
    _check_keys(recipe, _RECIPE_KEYS, "layers", where)
    mix = []
    for layer in recipe["layers"]:
        _add_layer(mix, layer, where)
    room = f"pad 0 1 reverb {recipe['room']} 60 45 0 0 -5" if "room" in recipe else ""
    samples = _trimmed(audio.process(array("f", mix), f"highpass 45 lowpass 11000 {room}", where))
    volume = min(
        audio.gain(LOUDNESS_DB + recipe.get("level", 0)) / audio.loudness(samples, LOUDNESS_WINDOW, where),
        audio.gain(CEILING_DB) / audio.peak(samples),
    )
    return audio.encode(samples, ".wav", "-b 16", f"vol {volume} fade h 0.001 {len(samples)}s 0.01", where)


def _check_keys(entry, known, required, where):
    if not isinstance(entry, dict) or required not in entry:
        raise ContentError(getattr(entry, "where", where), f"expected a map with '{required}'")
    for key in entry:
        if key not in known:
            raise unknown(entry.where_of(key), "key", key, known)


def _add_layer(mix, layer, where):
    is_phrase = isinstance(layer, dict) and "notes" in layer
    _check_keys(layer, _PLACING_KEYS + (_PHRASE_KEYS if is_phrase else _PATCH_KEYS), "time", where)
    settings = {key: value for key, value in layer.items() if key not in _PLACING_KEYS}
    try:
        samples = _phrase(layer.where, **settings) if is_phrase else synth.play(synth.Patch(**settings))
        if not audio.peak(samples):
            raise ContentError(layer, "this layer is silent")
        volume = audio.gain(HEADROOM_DB + layer.get("gain", 0)) / audio.peak(samples)
        starts = layer.get("at", 0)
        for seconds in starts if isinstance(starts, list) else [starts]:
            start = round(seconds * audio.RATE)
            mix += [0.0] * (start + len(samples) - len(mix))
            for index, sample in enumerate(samples, start):
                mix[index] += sample * volume
    except (TypeError, ValueError, IndexError, ZeroDivisionError) as error:
        raise ContentError(layer, f"this layer cannot be played: {error}") from None


def _phrase(where, notes, on, time, step=0.08):
    """ABC notes, each `step` seconds long and left to ring, fading out by `time`."""
    if on not in INSTRUMENTS:
        raise unknown(where, "instrument", on, INSTRUMENTS)
    head = ["X:1", "M:none", "L:1/16", f"Q:1/4={round(15 / step)}", "K:C"]
    head += [f"%%MIDI {line}" for line in (f"program {INSTRUMENTS[on]}", "control 64 127", "nobeataccents")]
    # The notes' line of this score counts as the layer's own.
    stereo = audio.perform("\n".join([*head, notes, ""]), where._replace(line=where.line - len(head)))
    mono = audio.process(stereo, "remix 1,2 1,2", where, channels=2)[::2]
    onset = next((index for index, sample in enumerate(mono) if abs(sample) > 1e-4), 0)
    return audio.process(mono[onset:], f"pad 0 {time} fade h 0 {time} {time * 0.6}", where)


def _trimmed(samples):
    floor = audio.peak(samples) * audio.gain(SILENCE_DB)
    end = next(index for index in reversed(range(len(samples))) if abs(samples[index]) > floor)
    return samples[: end + 1]
