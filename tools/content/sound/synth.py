"""A small synthesiser for what no instrument plays: barks, swishes, thumps and drips.

A tone and noise pass through moving resonances, as breath does through a throat and a mouth.
"""

import math
import random
from dataclasses import dataclass

from .audio import RATE, peak


@dataclass
class Patch:
    """A curve is one number, or a list of them spread evenly over the sound's time."""

    time: float
    pitch: object = None  # curve, Hz; without it there is only noise
    bright: float = 0  # 0 is a sine, 0.9 a buzz
    partials: tuple = (1,)  # multiples of the pitch; the later ones die sooner, as in a struck thing
    vibrato: tuple = (0, 0)  # Hz, share of the pitch
    rough: float = 0  # 0 to 1, the rasp of a voice
    noise: float = 0  # beside a tone of 1
    bands: tuple = ()  # a curve in Hz for each resonance
    q: float = 2  # how narrow they are
    tremolo: tuple = (0, 0)  # Hz, depth from 0 to 1
    crackle: float = 0  # random bursts a second
    attack: float = 0.003  # seconds
    decay: float = 3  # 1 dies away evenly, 8 almost at once, 0.5 holds on


def play(patch):
    count = round(patch.time * RATE)
    chance = random.Random(repr(patch))
    if patch.pitch is None:
        samples = [chance.uniform(-1, 1) for _ in range(count)]
    else:
        samples = _tone(patch, count, chance)
    if patch.bands:
        bands = [_resonate(samples, _curve(band, count), patch.q) for band in patch.bands]
        samples = list(map(sum, zip(*bands)))
    return [sample * level for sample, level in zip(samples, _envelope(patch, count, chance))]


def _curve(points, count):
    if not isinstance(points, list):
        return [points] * count
    values = []
    for index in range(count):
        step, part = divmod(index * (len(points) - 1) / count, 1)
        values.append(points[int(step)] * (1 - part) + points[int(step) + 1] * part)
    return values


def _wander(rate, count, chance):
    """A curve that drifts between -1 and 1, turning `rate` times a second."""
    return _curve([chance.uniform(-1, 1) for _ in range(2 + int(rate * count / RATE))], count)


def _tone(patch, count, chance):
    rate, depth = patch.vibrato
    phase, phases = 0, []
    for index, (pitch, jitter) in enumerate(zip(_curve(patch.pitch, count), _wander(350, count, chance))):
        bend = depth * math.sin(math.tau * rate * index / RATE) + 0.12 * patch.rough * jitter
        phase += math.tau * pitch * (1 + bend) / RATE
        phases.append(phase)
    samples = [0.0] * count
    bright = patch.bright
    for order, multiple in enumerate(patch.partials):
        for index, phase in enumerate(phases):
            # The closed form of a harmonic series in which each is `bright` times the last.
            wave = math.sin(phase * multiple) / (1 + bright * bright - 2 * bright * math.cos(phase * multiple))
            samples[index] += wave * (1 - bright * bright) * (0.6 * (1 - index / count)) ** order
    # A rasping voice makes every other pulse weaker.
    return [
        sample * (1 + patch.rough * math.sin(phase / 2)) + patch.noise * chance.uniform(-1, 1)
        for sample, phase in zip(samples, phases)
    ]


def _resonate(samples, centres, q):
    """A state-variable band-pass filter, which stays stable while its centre moves."""
    first = second = 0.0
    result = []
    for sample, centre in zip(samples, centres):
        tuning = math.tan(math.pi * centre / RATE)
        band = (first + tuning * (sample - second)) / (1 + tuning * (tuning + 1 / q))
        first, second = 2 * band - first, second + 2 * tuning * band
        result.append(band)
    return result


def _envelope(patch, count, chance):
    rise = max(1, min(round(patch.attack * RATE), count - 1))
    levels = [math.sin(math.pi / 2 * index / rise) ** 2 for index in range(rise)]
    levels += [(1 - (index + 1) / (count - rise)) ** patch.decay for index in range(count - rise)]
    rate, depth = patch.tremolo
    if depth:
        levels = [each * (1 - depth * math.sin(math.pi * rate * at / RATE) ** 2) for at, each in enumerate(levels)]
    if patch.crackle:
        bursts = _wander(patch.crackle, count, chance)
        tallest = peak(bursts)
        levels = [level * (0.15 + (burst / tallest) ** 4) for level, burst in zip(levels, bursts)]
    return levels
