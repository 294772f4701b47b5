"""Raw audio, as arrays of floats at one rate, and the outside tools that work on it."""

import itertools
import math
import operator
import re
import tempfile
from array import array
from pathlib import Path

from ..errors import ContentError
from ..storage import run_tool

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
# Roughly the ear's response, as broadcast loudness meters weigh it.
EAR_WEIGHTING = "vol 0.5 highpass 60 treble 4 1500"
_COMPLAINT = re.compile(r"^(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", re.MULTILINE)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def process(samples, effects, where, channels=1):
    """Runs SoX effects over interleaved samples."""
    return array("f", _sox(samples, channels, ["-t", "f32", "-"], effects, where))


def encode(samples, suffix, options, effects, where, channels=1):
    """The bytes of an audio file."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"out{suffix}"
        _sox(samples, channels, [*options.split(), path], effects, where)
        return path.read_bytes()


def loudness(samples, seconds, where, channels=1):
    """The ear-weighted level, as an amplitude, of the loudest stretch of that length."""
    weighted = process(samples, EAR_WEIGHTING, where, channels)
    energy = array("d", itertools.accumulate(map(operator.mul, weighted, weighted), initial=0))
    window = round(seconds * RATE) * channels
    loudest = max(map(operator.sub, energy[window:], energy), default=energy[-1])
    return 2 * math.sqrt(loudest / window)


def perform(score, where):
    """An ABC score played dry on the sound font, in stereo. `where` is the score's first line."""
    if not SOUND_FONT.is_file():
        raise ContentError(where, f"{SOUND_FONT} is not installed (see packages.txt)")
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score, encoding="utf-8")
        complaint = _COMPLAINT.search(run_tool(where, ["abc2midi", abc, "-o", midi]).decode(errors="replace"))
        if complaint:
            raise ContentError(where._replace(line=where.line + int(complaint[1]) - 1), complaint[2])
        options = f"-ni -q -R 0 -C 0 -g 0.3 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1"
        # It writes a file, yet opens a sound output too, whose client leaves a folder of its own in the temporary one
        # where there is no desktop session: a silent one leaves nothing.
        silent = {"SDL_AUDIODRIVER": "dummy"}
        run_tool(where, ["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi], environment=silent)
        return array("f", raw.read_bytes())


def _sox(samples, channels, output, effects, where):
    source = ["-t", "f32", "-r", RATE, "-c", channels, "-"]
    return run_tool(where, ["sox", "-R", "-V1", *source, *output, *effects.split()], samples.tobytes())
