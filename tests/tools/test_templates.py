from tools.content import tagged
from tools.content.tagged import NodeIndex

from .project import ProjectTest

BUTTON = """
    params: {label: "", size: [300, 100], half: "${size[0] / 2}"}
    pos: [0, 0, -5]
    BoxCollider: {size: $size}
    Action: {target: "@text", reach: $half}
    children:
      - {name: text, Label: {text: "<${label}>", size: 48}}
      - {name: frame}
"""


class TemplateTest(ProjectTest):
    steps = ("art", "templates")

    def test_tagged_values_have_the_layout_that_the_game_reads(self):
        data = tagged.encode({"k": [None, True, -2, 1.0, "é", NodeIndex(3)]})
        expected = "06 01000000 01000000 6b 05 06000000 00 0101 02feffffff 030000803f 0402000000c3a9 0703000000"
        self.assertEqual(data, bytes.fromhex(expected))

    def test_includes_take_params_and_overrides(self):
        dialog = """
            use: kit/button
            with: {label: {ja: いいえ, en: No}}
            pos: [1, 2]
            BoxCollider: false
            Action: {flag: =MET, quest: =quest(4)}
            set: {text: {Label: {size: 36}}, frame: false}
            children:
              - {each: {i: "${range(2)}"}, name: "dot${i}", rot: "${i * 90}"}
        """
        self.build({"parts/kit/button.yaml": BUTTON, "prefabs/Ui/No.yaml": dialog, "flags/a.yaml": "MET: 7"})
        root = self.value("Prefabs/Ui/No.node")
        self.assertEqual((root["name"], root["pos"]), ("No", [1, 2, -5]))
        self.assertEqual(root["source"], "content/prefabs/Ui/No.yaml:1")
        action = {"target": NodeIndex(1), "reach": 150, "flag": 7, "quest": 1004}
        self.assertEqual(root["components"], {"Action": action})
        text, *dots = root["children"]
        self.assertEqual(text["components"], {"Label": {"text": {"ja": "<いいえ>", "en": "<No>"}, "size": 36}})
        self.assertEqual([(dot["name"], dot["rot"]) for dot in dots], [("dot0", [0, 0, 0]), ("dot1", [0, 0, 90])])

    def test_references_find_the_nearest_node(self):
        scene = """
            children:
              - {use: button, name: a}
              - {use: button, name: b}
              - {name: c, Registry: {all: ["@text", "@b/text", "@.", "@..", "@../b", "@@home"]}}
        """
        self.build({"parts/button.yaml": BUTTON, "scenes/Main.yaml": scene})
        _, b, c = self.value("Scenes/Main.node")["children"]
        self.assertEqual(b["components"]["Action"]["target"], NodeIndex(5))
        self.assertEqual(c["components"]["Registry"]["all"], [*map(NodeIndex, (2, 5, 7, 0, 4)), "@home"])

    def test_generated_prefabs_can_be_included(self):
        generator = "def templates():\n    yield 'Dogs/1', {'scale': 2, 'Dog': {'self': '@.'}}"
        self.build({"prefabs/dogs.py": generator, "scenes/Main.yaml": "children: [{use: Prefabs/Dogs/1}]"})
        (dog,) = self.value("Scenes/Main.node")["children"]
        self.assertEqual((dog["name"], dog["scale"], dog["components"]), ("1", [2, 2], {"Dog": {"self": NodeIndex(1)}}))

    def test_refusals(self):
        self.build({"parts/button.yaml": BUTTON})
        cases = [
            ("name: a\nSprite: {sprite: Images/none}", 2, "unknown picture"),
            ("name: a\nList: {row: Prefabs/none}", 2, "unknown prefab"),
            ("name: a\nAction: {target: '@none'}", 2, "unknown node"),
            ("name: a\nAction: {flag: =NONE}", 2, "unknown flag"),
            ("name: a\nLabel: {text: {ja: あ}}", 2, "missing translation"),
            ("name: a\nLabel: {text: {ja: あ, en: Well, then}}", 2, "stray 'then'"),
            ("name: a\nLabel: {text: $none}", 2, "unknown param"),
            ("name: a\nLabel: {size: '${1 / 0}'}", 2, "cannot work out"),
            ("name: a\nuse: buton", 2, "did you mean 'button'"),
            ("use: button\nwith: {colour: 1}", 2, "unknown param of button"),
            ("use: button\nset: {none: {active: false}}", 2, "unknown node below"),
            ("name: a\nuse: Prefabs/A", 2, "includes itself"),
            ("name: a\npos: [1]", 2, "'pos' must be"),
            ("name: a\nposition: [1, 2]", 2, "must be a component"),
            ("name: a\nname: b", 2, "given twice"),
            ("name: a\nPurse: {coins: 2147483648}", 1, "32 bits"),
            ("name: a\npos: [1, 2]]", 2, "expected"),
        ]
        self.check_refusals("prefabs/A.yaml", cases)

    def test_a_flag_name_or_number_is_used_once(self):
        self.build({"flags/a.yaml": "MET: 7", "prefabs/A.yaml": "Action: {flag: =MET}"})
        self.check_refusals("flags/b.yaml", [("MET: 8", 1, "already defined"), ("FED: 7", 1, "already taken")])

    def test_every_mistake_is_reported_and_good_files_are_still_written(self):
        bad = "A: {x: '@none'}\nB: {y: Images/none}"
        sources = {"prefabs/Bad.yaml": bad, "prefabs/Broken.yaml": "[", "prefabs/Good.yaml": "name: good"}
        self.assertEqual(len(self.errors(sources)), 3)
        self.assertEqual(len(self.errors({})), 3)
        self.assertEqual(self.value("Prefabs/Good.node")["name"], "good")
