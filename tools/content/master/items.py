"""Treasures and where they drop, tools, weapons, armour, and the shop that sells them."""

from .characters import SUB_DOGS
from .columns import (BYTE, PERCENT, SIGNED_BYTE, TEXT, Table, choice, condition, flag, list_of, map_of, number, one_of,
                      record, row_of)  # fmt: skip
from .goods import CURRENCY, NORMAL_SHOP, WHITE_SHOP, check_shop_sizes
from .stream import END, grouped, padded, side

CHARMS = range(50, 60)
TOOL_ICONS = 2
FIGHTING_DOGS = 4
SHOP_ROWS = {NORMAL_SHOP: 20, WHITE_SHOP: 20}
PRODUCT_CODES = {"weapon": 0, "armor": 1000, "tool": 2000}

LOOK = dict(icon=(number(0, 127), 0), rarity=(number(0, 127), 1))
LISTED = dict(name=TEXT, info=TEXT, order=(number(), None), **LOOK)
DROPS = dict(rate=PERCENT, drops=map_of(row_of("treasures"), number(1, 255), 20))
SKILL_PAIR = list_of(row_of("skills", none=0), 2, 2)
OFFER = dict(
    shop=(choice(normal=NORMAL_SHOP, white=WHITE_SHOP), "normal"),
    price=number(1),
    currency=(CURRENCY, "money"),
    when=(condition, 0),
    limit=(number(), 99),
    newFlag=(flag, 0),
    stock=(list_of(flag, 255), []),
)


def weapon_skills(cell):
    """One pair for all the fighting dogs, or a pair for each."""
    if isinstance(cell.value, list) and cell.value and isinstance(cell.value[0], list):
        return list_of(SKILL_PAIR, FIGHTING_DOGS, FIGHTING_DOGS)(cell)
    return [SKILL_PAIR(cell)] * FIGHTING_DOGS


TABLES = {
    "treasures": Table(record(name=TEXT, price=number(), **LOOK), ids=number(0, 99)),
    "tools": Table(record(**LISTED, price=(number(), 0), stack=(number(1, 255), 99)), ids=number(1, 199), most=100),
    "areas": Table(record(name=TEXT, **DROPS), ids=number(1, 15), needs=(1, 2, 3)),
    "outings": Table(record(**DROPS), ids=number(SUB_DOGS[0], SUB_DOGS[-1]), needs=SUB_DOGS),
    "weapons": Table(
        record(
            **LISTED,
            genre=number(0, 7),
            power=number(),
            skillName=(TEXT, ""),
            skills=weapon_skills,
            extraSkill=(row_of("skills", none=0), 0),
        ),
        ids=number(1, 99),
        most=30,
    ),
    "armors": Table(
        record(
            **LISTED,
            **dict.fromkeys(("defence", "evasion", "hp", "attack", "speed", "magic"), (SIGNED_BYTE, 0)),
            effects=(map_of(row_of("armor_effects"), SIGNED_BYTE, 3), {}),
        ),
        ids=number(1, 99),
        most=30,
    ),
    "armor_effects": Table(record(name=TEXT), ids=number(1, 109)),
    "item_shop": Table(
        one_of(
            weapon=record(weapon=row_of("weapons"), **OFFER),
            armor=record(armor=row_of("armors"), **OFFER),
            tool=record(tool=row_of("tools"), **OFFER),
        )
    ),
    "chests": Table(
        record(prizes=list_of(record(treasure=row_of("treasures"), count=(BYTE, 1), rate=PERCENT), 4, 1)),
        ids=number(0, 19),
    ),
}


def check(data):
    for tool in data.tools:
        if tool.id in CHARMS and tool.price:
            yield tool, "a charm is a valuable: it has no price"
    for area in data.areas:
        if area.id > len(data.areas):
            yield area, "areas are numbered from 1 without gaps"
    for chest in data.chests:
        if sum(prize.rate for prize in chest.prizes) != 100:
            yield chest, "the rates of a chest must add up to 100"
    yield from check_shop_sizes(data.item_shop, SHOP_ROWS)
    for row in data.item_shop:
        if row.stock and row.shop != WHITE_SHOP:
            yield row, "only the white dogs' shop can have a limited stock"


def encode(data, out):
    out.put_list((row.id, row.name, row.price, row.icon, row.rarity) for row in data.treasures)
    out.put_list(map(_tool, data.tools))
    out.put(len(data.areas), ((row.id, row.name, row.rate) for row in data.areas), map(_drops, data.areas))
    out.put(len(data.outings), ((row.id, row.rate) for row in data.outings), map(_drops, data.outings))
    out.put_list(map(_weapon, data.weapons))
    out.put_list(map(_armor, data.armors))
    for rows in (data.weapons, data.armors, data.tools):
        out.put_list(row.id for row in sorted(rows, key=lambda row: row.id if row.order is None else row.order))
    for shop, rows in grouped(data.item_shop, "shop", SHOP_ROWS).items():
        out.put(shop)
        out.put_list(map(_offer, rows))
    out.put(END)
    out.put_list((row.id, row.name) for row in data.armor_effects)
    for chest in data.chests:
        out.put(chest.id, padded([(prize.treasure, prize.count, prize.rate) for prize in chest.prizes], 4, (0, 0, 0)))
    out.put(END)


def _tool(row):
    return row.id, row.name, row.info, (0, 0, 0, 0), TOOL_ICONS, row.icon, row.rarity, row.price, row.stack


def _drops(row):
    return row.drops.items(), END


def _weapon(row):
    yield row.id, side("ja", row.name, row.info), row.genre, row.icon, row.rarity, row.power, row.skillName.ja
    yield row.extraSkill, row.skills, side("en", row.name, row.skillName, row.info)


def _armor(row):
    yield row.id, row.name, row.info, row.defence, row.evasion, row.hp, row.attack, row.speed, row.magic
    yield padded(row.effects.items(), 3, (0, 0)), row.icon, row.rarity


def _offer(row):
    four_byte_price = 0, row.price
    yield PRODUCT_CODES[row.variant] + getattr(row, row.variant), row.when, four_byte_price, row.limit
    yield "", row.currency, row.newFlag
    if row.shop == WHITE_SHOP:
        yield len(row.stock), row.stock
