"""Plays a score into a loop without a seam."""

import re
from array import array
from collections import Counter
from fractions import Fraction

from ..errors import ContentError
from . import audio

CHANNELS = 2
# The loudest few seconds of every track. The game plays music well below its effects.
LOUDNESS_WINDOW = 3
LOUDNESS_DB = -17
CEILING_DB = -1.5
ROOM = "highpass 40 treble -3 5000 pad 0 4 reverb 55 60 85 100 15 -4"

_METER = re.compile(r"^M: *(\d+/\d+)", re.MULTILINE)
_TEMPO = re.compile(r"^Q: *(\d+/\d+) *= *(\d+)", re.MULTILINE)
_MUSIC_LINE = re.compile(r"^\[V:(\w+)\]([^%\n]*)", re.MULTILINE)


def render(score, where):
    """The bytes of a stereo Ogg Vorbis file."""
    length = round(loop_seconds(score, where) * audio.RATE) * CHANNELS
    samples = folded(audio.process(audio.perform(score, where), ROOM, where, CHANNELS), length)
    volume = min(
        audio.gain(LOUDNESS_DB) / audio.loudness(samples, LOUDNESS_WINDOW, where, CHANNELS),
        audio.gain(CEILING_DB) / audio.peak(samples),
    )
    return audio.encode(samples, ".ogg", "-C 5", f"vol {volume}", where, CHANNELS)


def loop_seconds(score, where):
    """The written length of a score whose lines of music each start with their voice, as in [V:koto]."""
    meter, tempo = _METER.findall(score), _TEMPO.findall(score)
    if len(meter) != 1 or len(tempo) != 1:
        raise ContentError(where, "a score needs one meter (M:4/4) and one tempo (Q:1/4=80)")
    bars = Counter()
    for voice, notes in _MUSIC_LINE.findall(score):
        if ":|" in notes or "||" in notes:
            raise ContentError(where, "write repeats out, with plain bar lines")
        bars[voice] += notes.count("|")
    if len(set(bars.values())) != 1:
        raise ContentError(where, f"every voice needs the same number of bars, not {dict(bars)}")
    beat, beats_a_minute = tempo[0]
    return max(bars.values()) * Fraction(meter[0]) / Fraction(beat) * 60 / int(beats_a_minute)


def folded(samples, length):
    """Lays what still rings after `length` samples over the start, where it is heard when the loop comes round."""
    loop = samples[:length] + array("f", [0]) * (length - len(samples))
    for index, sample in enumerate(samples[length:]):
        loop[index % length] += sample
    return loop
