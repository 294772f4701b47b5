"""Patrol finds, duties and battles with their reports, and the quest log."""

from .columns import PERCENT, QUEST_FLAG, TEXT, Table, flag, list_of, map_of, number, one_of, record, row_of
from .events import script_name
from .stream import END, padded

MOST_ORDERS = 250
# In hours: the save counts world steps in two bytes.
LONGEST_WAIT = 0xFFFF // 12
BOOSTS = (100, 101)
STATS = ("mind", "intelligence", "vitality")
REWARD_CODES = {"tool": 0, "weapon": 1000, "armor": 2000}

ORDER_ID = number(1, 999)
ORDER = row_of("duties", "battles", none=0)
CHANCE = dict(rate=(PERCENT, 100))
REWARD = one_of(
    tool=record(tool=row_of("tools"), **CHANCE),
    weapon=record(weapon=row_of("weapons"), **CHANCE),
    armor=record(armor=row_of("armors"), **CHANCE),
)
REPORT = record(script=script_name, opens=(ORDER, 0))
NEED = record(value=number(1), rate=PERCENT)
ORDER_COLUMNS = dict(
    title=TEXT,
    summary=TEXT,
    info=TEXT,
    icon=(number(), 0),
    dogs=number(1, 4),
    needs=(row_of("tools", none=0), 0),
    merits=(number(), 0),
    money=(number(), 0),
    rewards=(list_of(REWARD, 3), []),
    questFlag=(QUEST_FLAG, 0),
)

TABLES = {
    "finds": Table(
        record(
            title=TEXT,
            notice=TEXT,
            opens=(ORDER, 0),
            tool=(row_of("tools", none=0), 0),
            sets=(flag, 0),
            rate=(number(-1000), 0),
            rateWhile=(map_of(QUEST_FLAG, number(-10000), 4), {}),
            power=(number(1), 1),
            repeatHours=(number(0, LONGEST_WAIT), 0),
        ),
        ids=number(1, 999),
        most=250,
    ),
    "duties": Table(
        record(
            **ORDER_COLUMNS,
            hours=number(1, LONGEST_WAIT),
            baseRate=PERCENT,
            stats=(record(**dict.fromkeys(STATS, (NEED, None))), {}),
            success=REPORT,
            failure=REPORT,
        ),
        ids=ORDER_ID,
    ),
    "battles": Table(
        record(**ORDER_COLUMNS, stage=row_of("stages"), success=(REPORT, None), failure=(REPORT, None)),
        ids=ORDER_ID,
    ),
    "quest_log": Table(
        record(name=TEXT, pages=list_of(record(order=row_of("duties", "battles"), shownBy=(flag, None)), 255, 1)),
        ids=number(),
        most=100,
    ),
}


def check(data):
    orders = _orders(data)
    for battle in data.battles:
        if battle.id in data.ids["duties"]:
            yield battle, f"id {battle.id} is taken by the duty at {data.ids['duties'][battle.id]}"
    for order in orders[MOST_ORDERS:][:1]:
        yield order, f"duties and battles together have at most {MOST_ORDERS} rows"
    for order in orders:
        if order.needs in BOOSTS:
            yield order, "a boost cannot be a needed tool"


def _orders(data):
    return sorted(data.duties + data.battles, key=lambda row: row.id)


def encode_finds(data, out):
    for row in data.finds:
        out.put(row.id, row.title, row.opens, row.notice, row.sets, row.rate, padded(row.rateWhile.items(), 4, (0, 0)))
        out.put(row.power, 0, row.repeatHours, row.tool)
    out.put(END)


def encode(data, out):
    # Reports are numbered here, from 1; two for each order always fit the game's 700.
    reports = {}

    def report_number(report):
        return reports.setdefault((report.opens, report.script), len(reports) + 1) if report else 0

    for row in _orders(data):
        is_battle = hasattr(row, "stage")
        rewards = [(REWARD_CODES[each.variant] + getattr(each, each.variant), each.rate) for each in row.rewards]
        needs = [None if is_battle else getattr(row.stats, stat) for stat in STATS]
        out.put(row.id, row.title, row.summary, 0 if is_battle else row.hours, row.info, row.dogs, row.needs)
        out.put(row.merits, row.money, padded(rewards, 3, (0, 0)))
        out.put(report_number(row.success), report_number(row.failure), 0, row.stage if is_battle else row.baseRate)
        out.put(((need.value, need.rate) if need else (0, 0) for need in needs), row.icon, row.questFlag)
    out.put(END)
    out.put_list((report, contents) for contents, report in reports.items())
    for story in data.quest_log:
        out.put(story.id, story.name.ja, len(story.pages), 0, story.name.en)
        for page in story.pages:
            cleared = data.context.flags.number(f"cleared({page.order})", page.where)
            out.put(page.order, cleared, cleared if page.shownBy is None else page.shownBy, cleared)
    out.put(END)
