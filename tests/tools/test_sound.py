import io
import math
import re
import subprocess
import wave
from array import array
from pathlib import Path

from tools.content.context import Context
from tools.content.scripts.commands import SOUNDS
from tools.content.sound import audio, effects

from .project import ProjectTest

REPOSITORY = Path(__file__).parents[2]
SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:a\n%%MIDI program 107\n[V:a] z4 | z3 c |\n"


class SoundTest(ProjectTest):
    steps = ("sound",)

    def test_effects_come_out_level(self):
        recipes = """
            hum: {layers: [{time: 0.3, pitch: 300, gain: -30}]}
            mix: {room: 30, layers: [{time: 0.3, bands: [[900, 2000]]}, {notes: c e, on: marimba, time: 0.3, at: 0.1}]}
        """
        self.build({"sound/effects/a.yaml": recipes})
        for name in ("hum", "mix"):
            with wave.open(str(self.out / f"Sounds/seList/{name}.wav")) as clip:
                self.assertEqual(clip.getframerate(), 44100)
                samples = array("f", (each / 32768 for each in array("h", clip.readframes(clip.getnframes()))))
            self.assertAlmostEqual(audio.loudness(samples, 0.1, None), audio.gain(-19), delta=0.005)

    def test_music_keeps_its_written_length_and_rings_over_the_seam(self):
        self.build({"sound/music/loop.abc": SCORE})
        decode = ["sox", self.out / "Sounds/bgmList/loop.ogg", "-t", "f32", "-"]
        left = array("f", subprocess.check_output(decode))[::2]
        self.assertEqual(len(left), 4 * 44100)
        self.assertGreater(audio.peak(left[:1000]), audio.peak(left[-1000:]) / 2)

    def test_refusals(self):
        cases = [
            ("a:\n  layers:\n    - {time: 0.1, pich: 300}", 3, "did you mean 'pitch'"),
            ("a:\n  layers:\n    - {pitch: 300}", 3, "with 'time'"),
            ("a:\n  layers:\n    - {time: 0.1, pitch: high}", 3, "cannot be played"),
            ("a:\n  layers:\n    - {time: 0.1, notes: c, on: kazoo}", 3, "unknown instrument"),
        ]
        self.check_refusals("sound/effects/a.yaml", cases)
        self.build({"sound/effects/a.yaml": None})
        cases = [(SCORE + "[V:a] c3 | c4 |\n", 9, "3 time units"), (SCORE + "[V:b] c4 |\n", 1, "same number of bars")]
        self.check_refusals("sound/music/a.abc", cases)

    def test_the_scripts_and_the_recipes_agree_with_the_games_sound_table(self):
        rows = re.findall(r'\{SoundList::(\w+), "(\w*)"', (REPOSITORY / "src/frame/sound_list.cpp").read_text())
        rows = [(number, name.lower(), clip) for number, (name, clip) in enumerate(rows) if clip not in ("", "none")]
        recipes = [name for source in Context(REPOSITORY, None).sources("sound/effects") for name in source.yaml()]
        self.assertEqual({name: number for number, name, _ in rows}, SOUNDS)
        self.assertCountEqual([clip for _, _, clip in rows], recipes)

    def test_no_effect_of_the_game_peaks_far_under_the_others(self):
        peaks = {}
        for source in Context(REPOSITORY, None).sources("sound/effects", ".yaml"):
            for name, recipe in source.yaml().items():
                with wave.open(io.BytesIO(effects.render(effects.Effect(name, None, recipe)))) as clip:
                    peaks[name] = audio.peak(array("h", clip.readframes(clip.getnframes()))) / 32768
        median = sorted(peaks.values())[len(peaks) // 2]
        under = {name: round(20 * math.log10(peak / median), 1) for name, peak in peaks.items()}
        self.assertEqual({name: db for name, db in under.items() if db < -7}, {})
