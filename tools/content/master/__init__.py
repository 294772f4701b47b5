"""Compiles the tables in content/data/ into the event file from which the game loads its master data.

Each subject's module holds its tables' columns (TABLES), the rules that span rows (check) and the order of values that
src/data/master_*.cpp reads (encode).
"""

from .. import eventfile
from ..errors import ContentError
from . import battle, characters, duties, events, goods, items, resources
from .columns import Data
from .stream import TABLES, Stream

OUTPUT = "Events/evt00_data.bytes"
SUBJECTS = (characters, goods, duties, items, battle, events)
EV_FINISH, EV_ENTRY_DATA = 1, 1000

# Each eventer loads one block: its name, the block's load number, its encoder.
EVENTERS = (
    ("ENTRY_01B_GOOD_DATA", 11, goods.encode),
    ("ENTRY_01C_GOOD_SETTER", 9, goods.encode_patterns),
    ("ENTRY_01E_QUEST_DATA", 12, duties.encode_finds),
    ("ENTRY_01E_QUEST_DATA_2", 13, duties.encode),
    ("ENTRY_01B_DOG_DATA", 15, characters.encode),
    ("ENTRY_01F_ITEM_DATA", 16, items.encode),
    ("ENTRY_01G_BATTLE_ACTION", 17, battle.encode),
    ("ENTRY_01H_EVENT_DATA", 18, events.encode),
)


def build(context):
    sources = context.sources("data", ".yaml")
    data = read(context, [(source.name.split("/")[0], source.yaml(), source.where) for source in sources])
    if data:
        _report(context, resources.check(data))
        context.write(OUTPUT, encode(data))
    # For the loader's tests: each of these files holds a whole set of tables, by name.
    for source in context.sources("data_samples", ".yaml"):
        if sample := read(context, [(name, rows, name.where) for name, rows in source.yaml().items()]):
            context.write(f"Events/{source.name}.bytes", encode(sample))


def read(context, pieces):
    """The tables; None, with the reasons reported, unless they are sound."""
    errors = len(context.errors)
    data = Data(context, {name: table for subject in SUBJECTS for name, table in subject.TABLES.items()}, pieces)
    # Rules that span rows would only add noise while a row is unreadable.
    if len(context.errors) == errors:
        for subject in SUBJECTS:
            _report(context, subject.check(data))
    return data if len(context.errors) == errors else None


def encode(data):
    return eventfile.pack([_eventer(data, *each) for each in EVENTERS])


def _report(context, faults):
    for row, reason in faults:
        context.report(ContentError(row, reason))


def _eventer(data, name, load_number, encode_block):
    out = Stream()
    out.put(EV_ENTRY_DATA, load_number)
    encode_block(data, out)
    out.put(EV_FINISH)
    return eventfile.Eventer(name, TABLES, bytes(out.code))
