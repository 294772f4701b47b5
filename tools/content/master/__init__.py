"""Compiles the tables in content/data/ into the event file from which the game loads its master data.

Each subject's module holds its tables' columns (TABLES), the rules that span rows (check) and the order of values that
src/data/master_*.cpp reads (encode).
"""

from .. import eventfile
from ..errors import ContentError
from . import battle, characters, duties, events, goods, items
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
    data = Data(context, {name: table for subject in SUBJECTS for name, table in subject.TABLES.items()})
    # Rules that span rows would only add noise while a row is unreadable.
    if context.errors:
        return
    for subject in SUBJECTS:
        for row, reason in subject.check(data):
            context.report(ContentError(row, reason))
    if not context.errors:
        context.write(OUTPUT, eventfile.pack([_eventer(data, *each) for each in EVENTERS]))


def _eventer(data, name, load_number, encode):
    out = Stream()
    out.put(EV_ENTRY_DATA, load_number)
    encode(data, out)
    out.put(EV_FINISH)
    return eventfile.Eventer(name, TABLES, bytes(out.code))
