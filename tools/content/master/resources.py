"""The pictures, templates and scripts that the tables name must exist."""

from functools import cache

from .. import eventfile, tagged
from ..context import TEMPLATE_INDEX


def check(data):
    out = data.context.out
    templates = set(tagged.decode((out / TEMPLATE_INDEX).read_bytes()))

    @cache
    def scripts_of(file):
        path = out / f"Events/{file}.bytes"
        return eventfile.names(path.read_bytes()) if path.exists() else []

    for row, picture in _pictures(data):
        if f"Images/{picture}" not in data.context.pictures:
            yield row, f"no picture Images/{picture}"
    for row, folder, name in _templates(data):
        if f"Prefabs/{folder}/{name}" not in templates:
            yield row, f"no template Prefabs/{folder}/{name}"
    for row, file in _scripts(data):
        if row.script not in scripts_of(file):
            yield row, f"no script {row.script} in {file}"


def _pictures(data):
    yield from ((goods, f"GoodsCatalog/{goods.picture}") for goods in data.goods if goods.picture)
    for kind, rows in (("weapon", data.weapons), ("armor", data.armors), ("tool", data.tools + data.treasures)):
        yield from ((row, f"ItemSprite/{kind}_{row.icon:02}") for row in rows)


def _templates(data):
    for goods in data.goods:
        if goods.template:
            yield goods, "Goods", goods.template
            yield goods, "Goods/Structure", goods.structure or goods.template
    yield from ((row, "BattleStage", row.template) for row in data.stages)
    yield from ((row, "BattleEffect", row.template) for row in data.effects)


def _scripts(data):
    for order in data.duties + data.battles:
        yield from ((report, "evt01_quest") for report in (order.success, order.failure) if report)
    yield from ((row, "evt03_btevent") for row in data.stages)
    yield from ((row, "evt02a_event") for row in data.guide_talks + data.dog_talks)
    yield from ((row, row.file) for row in data.auto_events)
