"""Goods with their seats, the place patterns that seats offer, and the shops for goods and food."""

from ..errors import unknown
from .characters import DOGS, GUEST_ID_BASE, GUESTS, SUB_DOG_ID_BASE, SUB_DOGS
from .columns import BYTE, TEXT, Table, boolean, choice, condition, flag, list_of, map_of, number, record, row_of, word
from .stream import END, grouped, side

POSES = "sit happy beg lie doze sleep belly bow stretch eat peek back stand dive".split()
GUEST_POSES = {POSES.index(name) for name in ("sit", "happy", "sleep", "peek")}
# The game never applies the goods action of the first patterns.
PLAIN_PATTERNS = 3
MOST_SEATS = 200
FOOD_BASE = 900
NEVER_SOLD = range(451, 500)

# In the order of a seat's likings: each group's word, table and character ids.
GROUPS = (
    ("dogs", "dogs", list(DOGS)),
    ("guests", "guests", [GUEST_ID_BASE + number for number in GUESTS]),
    ("subDogs", "sub_dogs", [SUB_DOG_ID_BASE + number for number in SUB_DOGS]),
)
CURRENCY = choice("money", "merits", **{f"charm{kind}": 20 + kind for kind in range(10)})
NORMAL_SHOP, COLLECT_SHOP, WHITE_SHOP = 0, 10, 100
GOODS_SHOP_ROWS = {NORMAL_SHOP: 50, COLLECT_SHOP: 100, WHITE_SHOP: 50}
FOOD_SHOP_ROWS = {NORMAL_SHOP: 10, WHITE_SHOP: 10}


def likings(cell):
    """Character id to liking. A character's own key goes before the word for its group."""
    groups, singles = {}, {}
    for word_for_all, table, characters in GROUPS:
        groups[word_for_all] = characters
        base = characters[0] - min(cell.data.ids[table], default=0)
        singles |= {key: base + row for key, row in cell.data.keys[table].items()}
    general, particular = {}, {}
    for key, value in cell.entries():
        if key.value in groups:
            general |= dict.fromkeys(groups[key.value], BYTE(value))
        elif key.value in singles:
            particular[singles[key.value]] = BYTE(value)
        else:
            raise unknown(key.where, "character", key.value, [*groups, *singles])
    return general | particular


SEAT = record(patterns=list_of(row_of("patterns"), 10, 1), likes=(likings, {}))

TABLES = {
    "patterns": Table(
        record(poses=map_of(choice(*POSES), number(0, 2)), goodsAction=(number(0, 14), 0)),
        most=64,
    ),
    "goods": Table(
        record(
            name=TEXT,
            subName=(TEXT, ""),
            shortName=(TEXT, ""),
            template=(word, None),
            structure=(word, None),
            picture=(word, None),
            large=(boolean, False),
            tab=(number(0, 127), 0),
            info=(TEXT, ""),
            shopInfo=(TEXT, None),
            likes=(likings, {}),
            seats=(list_of(SEAT, 6), []),
        ),
        ids=number(1, 2999),
        most=100,
    ),
    "goods_shop": Table(
        record(
            shop=(choice(normal=NORMAL_SHOP, collect=COLLECT_SHOP, white=WHITE_SHOP), "normal"),
            goods=row_of("goods"),
            price=number(),
            currency=(CURRENCY, "money"),
            when=(condition, 0),
            newFlag=(flag, 0),
        )
    ),
    "food_shop": Table(
        record(
            shop=(choice(normal=NORMAL_SHOP, white=WHITE_SHOP), "normal"),
            goods=row_of("goods"),
            servings=number(1, 127),
            price=number(),
            currency=(CURRENCY, "money"),
            when=(condition, 0),
        )
    ),
}


def check(data):
    for pattern in data.patterns[:PLAIN_PATTERNS]:
        if pattern.goodsAction:
            yield pattern, f"the first {PLAIN_PATTERNS} patterns cannot have a goodsAction"
    seats = [(goods, seat) for goods in data.goods for seat in goods.seats]
    for _, seat in seats[MOST_SEATS:][:1]:
        yield seat, f"all goods together have at most {MOST_SEATS} seats"
    for goods, seat in seats:
        yield from _check_seat(data, goods, seat)
    yield from check_shop_sizes(data.goods_shop, GOODS_SHOP_ROWS)
    yield from check_shop_sizes(data.food_shop, FOOD_SHOP_ROWS)
    for row in data.goods_shop:
        if row.goods in NEVER_SOLD:
            yield row, f"goods {NEVER_SOLD[0]} to {NEVER_SOLD[-1]} cannot be sold"
    for row in data.food_shop:
        if row.goods - FOOD_BASE not in (1, 2):
            yield row, f"the dispenser takes only goods {FOOD_BASE + 1} and {FOOD_BASE + 2}"
        if row.shop == NORMAL_SHOP and row.currency:
            yield row, "the normal food shop takes only money"


def check_shop_sizes(rows, capacities):
    for shop, stock in grouped(rows, "shop").items():
        for row in stock[capacities[shop] :][:1]:
            yield row, f"this shop holds at most {capacities[shop]} rows"


def _check_seat(data, goods, seat):
    """Whoever is drawn to a seat without a pose for it would silently never come."""
    patterns = [data.patterns[number] for number in seat.patterns]
    poses = {pose for pattern in patterns for pose, weight in pattern.poses.items() if weight}
    guests_like_it = any(_likings(goods, seat)[1])
    if not poses or (guests_like_it and not poses & GUEST_POSES):
        yield seat, "someone who likes this seat has no pose for it (guests can only sit, happy, sleep and peek)"
    if len(goods.seats) > 1 and any(pattern.goodsAction for pattern in patterns):
        yield seat, "a pattern with a goodsAction needs goods with a single seat"


def _likings(goods, seat):
    likes = goods.likes | seat.likes
    return [[likes.get(character, 0) for character in characters] for _, _, characters in GROUPS]


def encode_patterns(data, out):
    out.put(len(data.patterns), len(POSES), (pattern.goodsAction for pattern in data.patterns))
    weights = [[pattern.poses.get(pose, 0) for pattern in data.patterns] for pose in range(len(POSES))]
    for group, _, characters in GROUPS:
        has = [int(any(row) and (group != "guests" or pose in GUEST_POSES)) for pose, row in enumerate(weights)]
        for character in characters:
            out.put(character, has, (row for row, used in zip(weights, has) if used))
    out.put(END)


def encode(data, out):
    out.put_list(map(_goods, data.goods), end=0)
    for goods in data.goods:
        for place, seat in enumerate(goods.seats):
            dogs, guests, sub_dogs = _likings(goods, seat)
            out.put(place, goods.id, dogs, seat.patterns, END, guests, sub_dogs)
    out.put(END)
    for shop, rows in grouped(data.goods_shop, "shop", GOODS_SHOP_ROWS).items():
        out.put(shop)
        out.put_list((row.goods, row.price, row.currency, row.when, row.newFlag, "") for row in rows)
    out.put(END)
    for shop, rows in grouped(data.food_shop, "shop", FOOD_SHOP_ROWS).items():
        out.put(shop)
        out.put_list((row.goods, row.servings, row.price, row.currency, row.when) for row in rows)
    out.put(END)


def _goods(row):
    names, infos = (row.name, row.subName, row.shortName), (row.info, row.shopInfo or row.info)
    yield row.id, side("ja", *names), row.structure or row.template or "", row.template or "", row.picture or ""
    yield row.large, side("ja", *infos), row.tab, side("en", *names, *infos)
