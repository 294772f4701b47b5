import struct
import textwrap

from tools.content import eventfile

from .project import ProjectTest

STORY = "scripts/evt02_event/story.evs"

def face(moods, coat=""):
    """A face template with that many moods, each a large and a window picture."""
    pictures = [f"{{name: {form}{mood}}}" for form in ("face", "window") for mood in range(moods)]
    faces = ", ".join(f"'@face{mood}'" for mood in range(moods))
    windows = ", ".join(f"'@window{mood}'" for mood in range(moods))
    return f"GOS_EVENT_FACE: {{faces: [{faces}], windows: [{windows}]}}\nchildren: [{', '.join(pictures)}]"


WORLD = {
    "flags/a.yaml": "A: 5\nB: 6\nC: 7\nHUGE: 6400",
    "scripts/speakers.yaml": """
        guide: {title: {ja: 案内, en: Guide}, face: old}
        toad: {title: {ja: がま, en: Toad}, face: toad}
        dog: {title: {ja: 犬, en: Dog}, face: dog}
        granny: {title: {ja: おばあ, en: Granny}}
        narrator: {}
    """,
    "prefabs/chara/chara_old.yaml": face(3),
    "prefabs/chara/chara_toad.yaml": face(1),
    # A coat that lacks a mood takes it from the face in every coat.
    "prefabs/chara/chara_dog.yaml": face(3),
    "prefabs/chara/chara_doga.yaml": face(2),
}


def script(body):
    return "script S\n" + textwrap.indent(textwrap.dedent(body).strip("\n"), "  ")


def string(text):
    return struct.pack(">h", len(text.encode())) + text.encode()


class ScriptTest(ProjectTest):
    steps = ("templates", "art", "scripts")

    def setUp(self):
        super().setUp()
        self.build(WORLD)

    def read(self, file="evt02_event"):
        """The block table and code of the only script in an event file."""
        data = (self.out / f"Events/{file}.bytes").read_bytes()
        directory = data.index(b"\n") + 1
        offset, length = struct.unpack_from(">IH", data, directory)
        record = data[directory + offset - 1 :][:length]
        (count,) = struct.unpack_from(">h", record)
        return struct.unpack_from(f">{count}h", record, 2), record[2 + 2 * count :]

    def sounds_played(self, flags, variable):
        """Runs the few commands that branching is made of."""
        blocks, code = self.read()
        played, position = [], 0
        while (opcode := struct.unpack_from(">h", code, position)[0]) != 1:
            layout = {0: ">", 2: ">Bh", 14: ">hiiB", 504: ">h"}[opcode]
            operands = struct.unpack_from(layout, code, position + 2)
            position += 2 + struct.calcsize(layout)
            if opcode == 2 and (operands[1] == 0 or (abs(operands[1]) in flags) == (operands[1] > 0)):
                position = blocks[operands[0]]
            elif opcode == 14 and operands[1] <= variable <= operands[2]:
                position = blocks[operands[3]]
            elif opcode == 504:
                played += operands
        return played

    def test_file_layout(self):
        eventers = [eventfile.Eventer("A", None, b"\0\1"), eventfile.Eventer("B", None, b"\0\0\0\1", (0, 2))]
        expected = "02 410a 420a 0000000d 0006 00000013 000a 0001 0000 0001 0002 0000 0002 0000 0001"
        self.assertEqual(eventfile.pack(eventers), bytes.fromhex(expected))

    def test_every_file_is_written_even_when_empty(self):
        files = {path.stem: path.read_bytes() for path in (self.out / "Events").iterdir()}
        self.assertEqual((len(files), set(files.values())), (11, {b"\0"}))
        self.assertNotIn("evt02at_event_e", files)

    def test_operands(self):
        self.build({"scripts/evt01_quest/other.evs": "script T"})
        cases = {
            "sound dog_02_b": "01f8 003c",
            "sound water_fall  # a comment": "01f8 0026",
            "fade white step=3": "01f5 ff01 0003",
            "set cleared(510)": "000a 0db6",
            "give_item BONE": "03f0 0009 0001",
            "ask_name player": "041c 0064 041d",
            "ask_name 2 nowait": "041c 0002",
            "label w\nlabel l\nfight none 9 lose=l win=w boss=10": "0410 ffff 0009 ffff 01 02 000a",
            "label again\ngoto again": "0000 0002 01 0000",
            "let p[1] = -2\nlet t[2] = p[1]": "000d 0001 fffffffe 0010 0002 0001",
            "add t[3] 1 max=9": "0014 0003 00000001 ffff8000 00000009",
            "wait_until not A": "0002 02 0000 0000 0002 01 0005",
            "start S": "0006 0000 000153 0000",
            "label yes\nlabel no\nchoose no yes": "03f4 0002 02 01",
            "run T": "0008" + string("Events/evt01_quest").hex() + "000154 0000",
        }
        for source, code in cases.items():
            with self.subTest(source):
                self.build({STORY: "const BONE = 9\n" + script(source)})
                self.assertEqual(self.read()[1].hex(), bytes.fromhex(code + "0001").hex())

    def test_branches(self):
        body = """
            if A and not B or C
                sound select
            elif t[0] is 2..4
                sound cancel
                goto end if B
            else
                sound cursor
            sound popup if not t[0] is 3
            label end
        """
        self.build({STORY: script(body)})
        cases = [({5}, 0, [1, 4]), ({5, 6}, 0, [3, 4]), ({6, 7}, 3, [1]), ({6}, 2, [2]), (set(), 4, [2, 4])]
        for flags, variable, played in cases:
            self.assertEqual(self.sounds_played(flags, variable), played, (flags, variable))

    def test_talk(self):
        body = """
            guide happy left:
                一 / *二* | One: 5% [sic]
                [犬:いぬ] | {blue:<dog0>} and//or
            narrator: 終 | End
            label after
        """
        self.build({STORY: script(body)})
        talk, face_off = b"\x04\x0e", b"\x02\x11" + string("old")
        expected = {
            "evt02_event": ("案内", "一%r%is:2:二%ie%w%c[犬:いぬ]%w", "終%w%F"),
            "evt02_event_e": ("Guide", "One: 5%% %[sic]%w%c%is:4:<dog0>%ie and/or%w", "End%w%F"),
        }
        for file, (title, first, second) in expected.items():
            code = talk + string(title + "<face202>old") + string(first) + face_off + talk + string("") + string(second)
            self.assertEqual(self.read(file), ((0, len(code)), code + face_off + b"\0\1"))

    def test_talk_that_goes_on_in_its_window(self):
        body = """
            guide happy open: 一 | One
            quake 2
            guide more: 二 | Two
        """
        self.build({STORY: script(body)})
        face_off = b"\x02\x11" + string("old")
        first = b"\x04\x0e" + string("案内<face2>old") + string("一")
        more = b"\x00\x16" + string("案内") + string("二%w%F")
        self.assertEqual(self.read()[1], first + b"\x04\x18\x00\x02" + more + face_off + b"\0\1")

    def test_a_face_with_one_mood_shows_it_for_a_line_that_names_none(self):
        self.build({STORY: script("toad left: あ | A\nguide: い | B")})
        code = self.read()[1]
        self.assertIn(string("がま<face200>toad"), code)
        self.assertIn(string("案内<face1>old"), code)

    def test_whoever_has_a_name_shows_a_face_but_in_battle(self):
        self.build({"scripts/evt03_btevent/a.evs": script("granny: あ | A")})
        self.check_refusals(
            STORY,
            [
                (script("granny: あ | A"), 2, "'granny' has a name but no face"),
                (script("toad happy: あ | A"), 2, "no 'happy' mood; it has troubled"),
                (script("dog happy: あ | A"), 2, "no 'happy' mood; it has troubled, calm"),
                (script("face toad calm"), 2, "no 'calm' mood"),
            ],
        )
        self.build({STORY: None, "prefabs/chara/chara_toad.yaml": None})
        self.check_refusals(STORY, [(script("toad: あ | A"), 2, "unknown face template")])

    def test_refusals(self):
        cases = [
            ("sund select", 2, "did you mean 'sound'"),
            ("sound bark", 2, "unknown sound"),
            ("set NONE", 2, "unknown flag"),
            ("set HUGE", 2, "outside 1 to 6399"),
            ("wait 0", 2, "must be 1 to"),
            ("give_money 32768", 2, "must be -32768 to 32767"),
            ("quake", 2, "takes level"),
            ("quake 1 2", 2, "takes level"),
            ("let t[32] = 1", 2, "must be 0 to 31"),
            ("let t[1] = p[32]", 2, "must be 0 to 31"),
            ("fade black speed=2", 2, "takes level [step=8]"),
            ("goto nowhere", 2, "unknown label"),
            ("run NONE", 2, "unknown script"),
            ("help Nothing", 2, "unknown page"),
            ("label a\nlabel a", 3, "name of its own"),
            ("fight 1 win=a lose=a\nlabel a", 3, "must 'finish'"),
            ("if A\nwait 1", 2, "indented below"),
            ("wait 1\n  wait 2", 2, "no indented lines"),
            ("guide:\n  あ | A\n  い", 4, "missing translation"),
            ("guide: <cat0> | A", 2, "unknown placeholder"),
            ("guide: あ/い/う/え | A", 2, "holds 3 rows"),
            (f"guide: <pname>{'あ' * 16} | A", 2, "wider than 19"),
            ("guide: *あ/い* | A", 2, "open and close"),
            ("guide cross: あ | A", 2, "unknown mood"),
            ("guide more happy: あ | A", 2, "in the window that is up"),
            ("guide more: あ | A", 2, "needs the window"),
            ("guide: あ | A\nquake 1\nguide more: い | B", 4, "needs the window"),
            ("guide open: あ | A\nclose_talk\nguide more: い | B", 4, "needs the window"),
            ("label a\nchoose a a a a a a", 3, "1 to 5 labels"),
            ("choose", 2, "1 to 5 labels"),
            (f"guide: あ | {'a' * 30000}\n" * 3, 1, "too long"),
        ]
        self.check_refusals(STORY, [(script(body), line, reason) for body, line, reason in cases])
        self.assertEqual((self.out / "Events/evt02_event.bytes").read_bytes(), b"\0")
        many = "".join(f"script S{number}\n" for number in range(256))
        self.check_refusals(STORY, [("script S\nscript S", 2, "already defined"), (many, 256, "at most 255")])
        self.build({STORY: None})
        self.check_refusals("scripts/evt02at_event/a.evs", [(script("guide: あ | A"), 2, "no English form")])
