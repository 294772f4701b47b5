"""What the master tables refuse. That they load as written is tested with the loader, in tests/data/."""

from pathlib import Path

from tests.tools.project import ProjectTest
from tools.content import master, yamlfile
from tools.content.context import Context

REPOSITORY = Path(__file__).parents[2]
SAMPLE = (REPOSITORY / "tests/content/data_samples/test_master.yaml").read_text()
NAME = "name: {ja: a, en: a}"
BATTLE = 'title: "", summary: "", info: "", dogs: 1, stage: 9'


def tables_of(text, file):
    return [(name, rows, name.where) for name, rows in yamlfile.parse(text, file).items()]


class MasterTest(ProjectTest):
    steps = ("art", "templates", "scripts", "master")

    def test_a_bad_row_is_refused_with_its_line(self):
        cases = [
            ("tresures", "{id: 5}", "did you mean 'treasures'"),
            ("treasures", f"{{id: 5, {NAME}, price: 1, rarety: 2}}", "did you mean 'rarity'"),
            ("treasures", f"{{id: 5, {NAME}}}", "missing column 'price'"),
            ("treasures", "{id: 5, name: {ja: a}, price: 1}", "missing translation"),
            ("treasures", f"{{id: 5, {NAME}, price: 32768}}", "outside 0 to 32767"),
            ("treasures", f"{{id: 100, {NAME}, price: 1}}", "outside 0 to 99"),
            ("treasures", f"{{id: 99, {NAME}, price: 1}}", "already has a row 99, at sample:"),
            ("treasures", f"{{id: 5, key: jade, {NAME}, price: 1}}", "already has the key"),
            ("goods_shop", "{goods: 8, price: 1}", "goods has no row 8"),
            ("goods_shop", "{goods: 7, price: 1, when: OPENNING}", "unknown flag"),
            ("goods", f"{{id: 8, {NAME}, likes: {{guests: 1}}, seats: [{{patterns: [play]}}]}}", "has no pose"),
            ("goods", f"{{id: 8, {NAME}, seats: [{{patterns: [hide]}}, {{patterns: [sit]}}]}}", "single seat"),
            ("food_shop", "{goods: 902, servings: 1, price: 1, currency: merits}", "only money"),
            ("tools", f'{{id: 51, {NAME}, info: "", price: 5}}', "has no price"),
            ("item_shop", "{weapon: 3, tool: 100, price: 1}", "exactly one of"),
            ("item_shop", "{tool: 100, price: 1, stock: [250]}", "limited stock"),
            ("areas", f"{{id: 5, {NAME}, rate: 1, drops: {{}}}}", "without gaps"),
            ("chests", "{id: 1, prizes: [{treasure: 0, rate: 99}]}", "add up to 100"),
            ("battles", f"{{id: 19, {BATTLE}}}", "taken by the duty"),
            ("battles", f"{{id: 20, {BATTLE}, needs: 100}}", "a boost"),
            ("skills", f"{{id: 18, {NAME}, action: 0, adds: 18}}", "lead back"),
            ("actions", "{id: 1, effects: [{at: 2, sound: 1}, {at: 1, sound: 1}]}", "order of their frames"),
            ("auto_events", "{at: room, when: 0, file: a, script: b}", "needs a flag"),
            ("effects", "{template: a}, " * 29, "at most 30 rows"),
            ("item_shop", "{weapon: 3, price: 1}, " * 19, "at most 20 rows"),
        ]
        for table, rows, reason in cases:
            with self.subTest(rows):
                context = Context(REPOSITORY, None)
                pieces = tables_of(SAMPLE, "sample") + tables_of(f"\n{table}: [{rows}]", "added")
                self.assertIsNone(master.read(context, pieces))
                self.assertEqual(len(context.errors), 1, context.errors)
                self.assertRegex(context.errors[0], f"^added:2: .*{reason}")

    def test_tables_may_be_split_and_must_name_what_exists(self):
        fixed = ("dogs", "guests", "sub_dogs")
        sources = {f"data/{name}.yaml": (REPOSITORY / f"content/data/{name}.yaml").read_text() for name in fixed}
        sources["data/areas.yaml"] = "".join(f"- {{id: {n}, {NAME}, rate: 0, drops: {{}}}}\n" for n in (1, 2, 3))
        sources |= {f"data/outings/{n}.yaml": f"- {{id: {n}, rate: 0, drops: {{}}}}" for n in range(1, 13)}
        sources["scripts/evt03_btevent/a.evs"] = "script X_RIVER\n    wait 1\n"
        sources["prefabs/BattleStage/river.yaml"] = "name: river"
        sources["data/stages.yaml"] = "- {id: 1, template: river, script: X_RIVER, points: []}"
        self.build(sources)
        self.check_refusals(
            "data/stages.yaml",
            [
                ("- {id: 1, template: sea, script: X_RIVER, points: []}", 1, "no template Prefabs/BattleStage/sea"),
                ("- {id: 1, template: river, script: X_SEA, points: []}", 1, "no script X_SEA in evt03_btevent"),
            ],
        )
        errors = self.errors({"data/stages.yaml": None, "data/outings/7.yaml": None})
        self.assertEqual(errors, ["content/data/outings.yaml:1: needs rows 7"])
