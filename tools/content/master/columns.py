"""Tables of named columns: how they are read, and the kinds of value that a column can hold.

A kind is a function from a Cell to the value that the encoder uses. It raises ContentError to refuse the cell.
"""

import re
from functools import cache
from pathlib import Path
from types import SimpleNamespace
from typing import NamedTuple

from ..errors import ContentError, Where, unknown
from ..flags import FAMILY_SIZE
from ..yamlfile import check_translation, is_translation, located

SOURCE_TREE = Path(__file__).parents[3] / "src"
CONSTANT_HEADERS = ("data/game_enums.h", "data/ids.h", "frame/sound_list.h", "battle/battle_ids.h")
FLAG_COUNT = 6400
LARGEST = 0x7FFF


@cache
def constants():
    """The code's named numbers, which a table may write in place of the number."""
    headers = [SOURCE_TREE / name for name in CONSTANT_HEADERS]
    code = "".join(header.read_text() for header in headers if header.exists())
    return {name: int(value) for name, value in re.findall(r"(\w+) = (-?\d+)[,; ]", code)}


class Cell(NamedTuple):
    value: object
    where: Where
    data: "Data"

    def refuse(self, reason):
        raise ContentError(self.where, reason)

    def holding(self, value, where=None):
        return Cell(value, getattr(value, "where", None) or where or self.where, self.data)

    def entries(self):
        """The keys and values of a map, as cells."""
        if not isinstance(self.value, dict):
            self.refuse("expected a map")
        places = {key: self.value.where_of(key) for key in self.value}
        return [(self.holding(key, place), self.holding(self.value[key], place)) for key, place in places.items()]


class Text(NamedTuple):
    ja: str
    en: str


def number(low=0, high=LARGEST):
    def read(cell):
        value = cell.value
        if isinstance(value, str):
            if value not in constants():
                raise unknown(cell.where, "constant", value, constants())
            value = constants()[value]
        if type(value) is not int:
            cell.refuse("expected a whole number")
        if not low <= value <= high:
            cell.refuse(f"{value} is outside {low} to {high}")
        return value

    return read


BYTE = number(0, 255)
SIGNED_BYTE = number(-128, 127)
SIGNED = number(-LARGEST - 1)
PERCENT = number(0, 100)


def tenths(cell):
    if type(cell.value) not in (int, float):
        cell.refuse("expected a number")
    return SIGNED(cell.holding(round(cell.value * 10)))


def boolean(cell):
    if not isinstance(cell.value, bool):
        cell.refuse("expected true or false")
    return int(cell.value)


def word(cell):
    if not isinstance(cell.value, str) or not cell.value:
        cell.refuse("expected a name")
    return cell.value


def text(most_bytes=LARGEST):
    def read(cell):
        if cell.value == "":
            return Text("", "")
        if not is_translation(cell.value):
            cell.refuse("expected a text in both languages: {ja: ..., en: ...}")
        check_translation(cell.value)
        both = Text(*("" if cell.value[side] is None else str(cell.value[side]) for side in Text._fields))
        if any(len(side.encode()) > most_bytes for side in both):
            cell.refuse(f"longer than {most_bytes} bytes")
        return both

    return read


TEXT = text()


def choice(*in_order, **numbered):
    """One of a few words, or the number that it stands for."""
    values = {name: place for place, name in enumerate(in_order)} | numbered

    def read(cell):
        if type(cell.value) is int and cell.value in values.values():
            return cell.value
        if not isinstance(cell.value, str) or cell.value not in values:
            cell.refuse(f"expected one of {', '.join(values)}")
        return values[cell.value]

    return read


def flag(cell):
    """An event flag by name or number; 0 is none."""
    if isinstance(cell.value, str):
        cell = cell.holding(cell.data.context.flags.number(cell.value, cell.where))
    return number(0, FLAG_COUNT - 1)(cell)


def condition(cell):
    """A flag that must be set or, written "not NAME", clear; 0 always holds."""
    if isinstance(cell.value, str) and cell.value.startswith("not "):
        name = cell.value.removeprefix("not ")
        return -flag(cell.holding(int(name) if name.isdigit() else name))
    return flag(cell)


QUEST_FLAG = number(0, FAMILY_SIZE - 1)


def row_of(*tables, none=None):
    """The id of a row of one of the tables, given as its id or its key. `none` is accepted without a row."""

    def read(cell):
        if none is not None and cell.value == none:
            return none
        keys = {key: row for table in tables for key, row in cell.data.keys[table].items()}
        if isinstance(cell.value, str) and cell.value not in constants():
            if cell.value not in keys:
                raise unknown(cell.where, f"row of {' or '.join(tables)}", cell.value, keys)
            return keys[cell.value]
        wanted = number()(cell)
        if not any(wanted in cell.data.ids[table] for table in tables):
            cell.refuse(f"{' or '.join(tables)} has no row {wanted}")
        return wanted

    return read


def list_of(kind, most=LARGEST, least=0):
    def read(cell):
        if not isinstance(cell.value, list):
            cell.refuse("expected a list")
        if not least <= len(cell.value) <= most:
            cell.refuse(f"expected {most if least == most else f'{least} to {most}'} entries, not {len(cell.value)}")
        return [kind(cell.holding(each)) for each in cell.value]

    return read


def map_of(key_kind, value_kind, most=LARGEST):
    def read(cell):
        entries = cell.entries()
        if len(entries) > most:
            cell.refuse(f"at most {most} entries fit")
        return {key_kind(key): value_kind(value) for key, value in entries}

    return read


def span(kind):
    """[least, most]."""

    def read(cell):
        low, high = list_of(kind, 2, 2)(cell)
        if low > high:
            cell.refuse(f"{low} is more than {high}")
        return low, high

    return read


def record(**columns):
    """A map of named columns. A column is a kind, or (kind, default) when it may be left out."""

    def read(cell):
        given = {key.value: value for key, value in cell.entries()}
        for name, value in given.items():
            if name not in columns:
                raise unknown(value.where, "column", name, columns)
        row = SimpleNamespace(where=cell.where)
        for name, column in columns.items():
            kind, *default = column if isinstance(column, tuple) else (column,)
            if name in given:
                setattr(row, name, kind(given[name]))
            elif not default:
                cell.refuse(f"missing column '{name}'")
            else:
                setattr(row, name, None if default[0] is None else kind(cell.holding(located(cell.where, default[0]))))
        return row

    return read


def one_of(**variants):
    """A record whose shape depends on which of these columns it has; the row's `variant` names that column."""

    def read(cell):
        names = [key.value for key, _ in cell.entries() if key.value in variants]
        if len(names) != 1:
            cell.refuse(f"expected exactly one of {', '.join(variants)}")
        row = variants[names[0]](cell)
        row.variant = names[0]
        return row

    return read


class Table(NamedTuple):
    """`ids` is the kind of the `id` column, and None where rows are numbered in reading order."""

    row: object
    ids: object = None
    most: int = LARGEST
    needs: tuple = ()


class Data:
    """All tables, as attributes: lists of rows, each with its `id` and `where`. Tables with ids are sorted by them."""

    def __init__(self, context, tables, pieces):
        """Each of `pieces` is a table's name, some of its rows and where they were written."""
        self.context = context
        self.ids = {name: {} for name in tables}
        self.keys = {name: {} for name in tables}
        self._cells = {name: {} for name in tables}
        # Every id and key is known before any row is read, so that rows may refer to later ones.
        for name, rows, where in pieces:
            with context.attempt():
                self._collect(name, Cell(rows or [], where, self), tables)
        for name, table in tables.items():
            setattr(self, name, self._rows(name, table))

    def _collect(self, name, rows, tables):
        if name not in tables:
            raise unknown(rows.where, "table", name, tables)
        for cell in list_of(lambda each: each)(rows):
            with self.context.attempt():
                self._enrol(name, tables[name], cell)

    def _enrol(self, name, table, cell):
        columns = {key.value: value for key, value in cell.entries()}
        ids, keys = self.ids[name], self.keys[name]
        if table.ids and "id" not in columns:
            cell.refuse("missing column 'id'")
        row_id = table.ids(columns["id"]) if table.ids else len(ids)
        if row_id in ids:
            cell.refuse(f"{name} already has a row {row_id}, at {ids[row_id]}")
        if len(ids) == table.most:
            cell.refuse(f"{name} holds at most {table.most} rows")
        ids[row_id] = cell.where
        if "key" in columns and keys.setdefault(word(columns["key"]), row_id) != row_id:
            cell.refuse(f"{name} already has the key '{columns['key'].value}'")
        # What is left is the business of the table's own columns.
        cell.value.pop("key", None)
        if table.ids:
            del cell.value["id"]
        self._cells[name][row_id] = cell

    def _rows(self, name, table):
        missing = [str(row_id) for row_id in table.needs if row_id not in self.ids[name]]
        if missing:
            self.context.report(ContentError(Where(f"content/data/{name}.yaml"), f"needs rows {', '.join(missing)}"))
        rows = []
        for row_id, cell in sorted(self._cells[name].items()):
            with self.context.attempt():
                row = table.row(cell)
                row.id = row_id
                rows.append(row)
        return rows
