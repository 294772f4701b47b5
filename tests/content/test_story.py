"""The game as a whole: what the code asks for by name exists, and nothing waits for what can never happen.

The content compiler has checked what the tables and scripts name. FENWOL_ASSETS is the folder that it wrote.
"""

import os
import re
import unittest
from pathlib import Path

import yaml

from tools.content import eventfile, tagged
from tools.content.scripts import EVENT_FILES, layout
from tools.content.scripts.commands import COMMANDS, HOOKS

ROOT = Path(__file__).parents[2]
CONTENT = ROOT / "content"
ASSETS = Path(os.environ.get("FENWOL_ASSETS", ROOT / "build/assets"))

FLAG = r"[A-Z][A-Z0-9_]+|(?:quest|find|cleared)\(\d+\)"
# What the world sets by number: a guest has become a regular.
REGULARS = {f"quest({700 + guest})" for guest in range(14)}
# What brings the guests who do not come from the start, and the white dogs' new stock.
AWAITED_BY_NUMBER = {f"quest({n})" for n in (1, 8, 20, 21, 22, 33, 34, 809, 810, 811)} | {"cleared(510)"}


def read_all(folder, *patterns):
    return "\n".join(path.read_text() for pattern in patterns for path in sorted(folder.rglob(pattern)))


def table(name):
    paths = [CONTENT / f"data/{name}.yaml", *sorted((CONTENT / "data" / name).glob("*.yaml"))]
    return [row for path in paths for row in yaml.safe_load(path.read_text()) or []]


# The debug tools set every flag and name what is not there on purpose.
CODE = "\n".join(read_all(folder, "*.cpp") for folder in (ROOT / "src").iterdir() if folder.name != "debug")
SCRIPTS = dict(re.findall(r"^script (\w+)\n((?: .*\n|\n)*)", read_all(CONTENT / "scripts", "*.evs"), re.MULTILINE))


class NamedResources(unittest.TestCase):
    """A name in the code may be only the start of one, to be finished with a number or a variant."""

    def assert_all_begin(self, wanted, existing):
        self.assertTrue(wanted)
        self.assertEqual([], sorted(name for name in wanted if not any(each.startswith(name) for each in existing)))

    def files(self, folder, suffix):
        return [str(path.relative_to(ASSETS / folder)) for path in (ASSETS / folder).rglob(f"*{suffix}")]

    def test_scripts(self):
        names = [name for path in ASSETS.glob("Events/evt*.bytes") for name in eventfile.names(path.read_bytes())]
        self.assert_all_begin(re.findall(r'"(X_[A-Z0-9_]+)', CODE), names)

    def test_pictures(self):
        self.assert_all_begin(re.findall(r'"Images/(?!index)([\w/]+)', CODE), self.files("Images", ".png"))

    def test_templates(self):
        templates = self.files("Prefabs", ".node")
        folders = "|".join({name.split("/")[0] for name in templates if "/" in name})
        wanted = re.findall(r'"Prefabs/([\w/]+)', CODE) + re.findall(rf'"((?:{folders})/[\w/]+)', CODE)
        wanted += re.findall(r'(?:Prefab|PrefabObject|AddRow)\("(?!Prefabs/)([\w/]+)', CODE)
        wanted += [f"BattlePpt/{name}" for name in re.findall(r'"((?:inu_)?ppt_(?!obj00b)\w+)"', CODE)]
        wanted += [f"BattleStage/{row['template']}.node" for row in table("stages")]
        self.assert_all_begin(wanted, templates)

    def test_help_pages_in_both_languages(self):
        pages = set(re.findall(r'"(Help_\w+|Info\w+Mode|InfoUploadSavedata)"', CODE)) - {"Help_HowAbout"}
        topics = re.search(r"TOPICS\b[^;]*;", (ROOT / "src/room/flows/how_to_play.cpp").read_text())[0]
        pages |= {f"Help_HowAbout{topic}" for topic in re.findall(r'"(\w+)"', topics)}
        wanted = [f"{page}{language}.node" for page in pages for language in ("", "_E")]
        self.assert_all_begin(wanted, self.files("Prefabs/Help/Text", ".node"))


class ShippedAssets(unittest.TestCase):
    """The game's own asset folder holds nothing that only the tests use."""

    def test_no_test_scene_template_script_or_table(self):
        tests = ROOT / "tests/content"
        made = [f"Scenes/{path.stem}.node" for path in (tests / "scenes").rglob("*.yaml")]
        made += [f"Prefabs/{path.relative_to(tests / 'prefabs').with_suffix('.node')}"
                 for path in (tests / "prefabs").rglob("*.yaml")]
        made += [f"Events/{folder.name}{variant}.bytes" for folder in (tests / "scripts").iterdir()
                 for variant in ("", "_e")]
        made += [f"Events/{path.stem}.bytes" for path in (tests / "data_samples").glob("*.yaml")]
        self.assertGreater(len(made), 8)
        self.assertEqual([], [name for name in made if (ASSETS / name).exists()])
        templates = tagged.decode((ASSETS / "templates.val").read_bytes())
        self.assertIn("Scenes/Scene_Mainroom", templates)
        self.assertEqual([], sorted({name.removesuffix(".node") for name in made} & set(templates)))


class Progress:
    """Everything that can come about, found by letting whatever is possible happen until nothing new does."""

    def __init__(self):
        self.orders = {row["id"]: row for row in table("duties") + table("battles")}
        self.stages = {row["id"]: row for row in table("stages")}
        self.finds, self.events = table("finds"), table("auto_events")
        self.flags = REGULARS | self.set_by_code()
        self.listed, self.found, self.played = set(), set(), set()
        for name in SCRIPTS:
            if f'"{name}"' in CODE:
                self.play(name)
        before = None
        while before != self.size():
            before = self.size()
            self.advance()

    @staticmethod
    def set_by_code():
        """Any flag that the code names other than to test or to clear it."""
        uses = re.sub(r"(?:checkFlag|EF_OFF|IsSet|Holds)\(-?EF_\w+", "", CODE)
        arrivals = re.search(r"enum ArrivalFlag[^}]*", CODE)[0]
        return set(re.findall(r"\bEF_(\w+)", uses) + re.findall(r"(\w+) =", arrivals))

    def size(self):
        return len(self.flags) + len(self.listed) + len(self.found) + len(self.played)

    def advance(self):
        for event in self.events:
            if event["when"] in self.flags:
                self.play(event["script"])
        for find in self.finds:
            gains = [gain for flag, gain in find.get("rateWhile", {}).items() if f"quest({flag})" in self.flags]
            if find.get("rate", 0) + sum(gain for gain in gains if gain > 0) > 0:
                self.find(find["id"])
        for order in [self.orders[each] for each in self.listed]:
            self.flags |= {f"cleared({order['id']})", f"quest({order.get('questFlag', 0)})"}
            self.play(order["success"]["script"])
            if "stage" in order:
                self.play(self.stages[order["stage"]]["script"])
            elif "opens" in order["success"]:
                self.listed.add(order["success"]["opens"])

    def find(self, number):
        row = next(row for row in self.finds if row["id"] == number)
        self.found.add(number)
        self.flags |= {f"find({number})", row.get("sets")}
        if "opens" in row:
            self.listed.add(row["opens"])
        if "tool" in row:
            # Deciphering a map.
            self.flags.add(f"quest({number})")

    def play(self, name):
        if name in self.played:
            return
        self.played.add(name)
        text = SCRIPTS[name]
        self.flags |= set(re.findall(rf"^ +set ({FLAG})", text, re.MULTILINE))
        self.listed |= {int(order) for order in re.findall(r"^ +list_(?:duty|battle) (\d+)", text, re.MULTILINE)}
        if "hook report_first_find" in text:
            self.find(10)
        for other in re.findall(r"^ +(?:start|change|run) (\w+)", text, re.MULTILINE):
            self.play(other)


class Story(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.progress = Progress()

    def test_every_find_duty_and_battle_can_be_reached(self):
        self.assertEqual({row["id"] for row in self.progress.finds}, self.progress.found)
        self.assertEqual(set(self.progress.orders), self.progress.listed)

    def test_every_flag_that_is_waited_for_gets_set(self):
        awaited = set(AWAITED_BY_NUMBER)
        for name in ("auto_events", "goods_shop", "food_shop", "item_shop"):
            awaited |= {flag for row in table(name) for flag in re.findall(FLAG, str(row.get("when", "")))}
        awaited |= {f"quest({flag})" for row in table("finds") for flag in row.get("rateWhile", {})}
        for condition in re.findall(r"\b(?:if|elif|wait_until) ([^|\n]*)$", "".join(SCRIPTS.values()), re.MULTILINE):
            awaited |= set(re.findall(FLAG, condition))
        awaited |= set(re.findall(rf"[\[ ]=({FLAG})", read_all(CONTENT / "parts", "*.yaml")))
        awaited |= set(re.findall(r"checkFlag\(EF_(\w+)\)", CODE))
        self.assertEqual(set(), awaited - self.progress.flags)

    def test_every_room_event_ends_its_own_condition(self):
        for event in self.progress.events:
            if event["at"] != "entry":
                self.assertIn(f"clear {event['when']}\n", SCRIPTS[event["script"]], event["script"])

    def test_every_entry_event_lifts_the_black_screen(self):
        for event in self.progress.events:
            if event["at"] == "entry":
                self.assertIn("fade clear", SCRIPTS[event["script"]], event["script"])

    def test_reports_are_safe_to_replay(self):
        """The quest log locks flags and possessions, but not these."""
        self.assertNotRegex(read_all(CONTENT / "scripts/evt01_quest", "*.evs"), r"\n +(dog_joins|ask_name|hook) ")


class ScriptLanguage(unittest.TestCase):
    """What the game's own scripts make of the commands that are there for the story to use."""

    # Left out: 5 is a plain jump while nothing sets its case, and 28 would leave the game's state behind the scene that
    # it loads. 1021 does nothing, and 23-25 need a select list that the game has none of. 1016 waits for a tap on a
    # screen with nothing to read, which a player takes for a hang; a page of talk waits with its marker instead. 1056
    # makes a find new again, and the story has no find that should come back once it is over.
    WANTED = {3, 4, 6, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 528, 1003, 1010, 1011, 1012, 1013, 1022}
    WANTED |= {1023, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1047, 1050, 1054, 1058, 1060, 1061, 1062}
    WANTED |= {1063, 1064}
    WANTED |= {1088, 1089, 1093, 1094, 1096}
    WANTED_HOOKS = {HOOKS["leave_notice_list"]}

    @classmethod
    def setUpClass(cls):
        cls.given = []
        for file, has_english in EVENT_FILES.items():
            for suffix in ("", "_e") if has_english else ("",):
                data = (ASSETS / f"Events/{file}{suffix}.bytes").read_bytes()
                cls.given += [command for _, code in layout.eventers(data) for command in layout.commands(code)]

    def test_every_command_for_the_story_is_given(self):
        self.assertTrue(self.given)
        self.assertEqual(set(), self.WANTED - {opcode for opcode, _ in self.given})

    def test_every_hook_that_the_story_needs_is_called(self):
        hook = COMMANDS["hook"].opcode
        called = {int.from_bytes(operands, "big", signed=True) for opcode, operands in self.given if opcode == hook}
        self.assertEqual(set(), self.WANTED_HOOKS - called)
