"""The values of one block, in the form in which the game's loader reads them."""

from .. import eventfile
from ..errors import Where
from .columns import Text

END = -1
# The columns have checked every value by now, so that no line needs to be named here.
TABLES = Where("content/data")


class Stream:
    def __init__(self):
        self.code = bytearray()

    def put(self, *values):
        """Numbers take two bytes, a Text goes in as Japanese then English, and any other sequence is flattened."""
        for value in values:
            if isinstance(value, int):
                self.code += eventfile.integer(value, 2, TABLES)
            elif isinstance(value, str):
                self.code += eventfile.string(value, TABLES)
            else:
                self.put(*value)

    def put_list(self, records, end=END):
        self.put(records, end)


def padded(values, length, filler=0):
    return [*values, *[filler] * (length - len(values))]


def side(language, *texts):
    """One language of several texts, for records that keep the languages apart."""
    return [each[Text._fields.index(language)] for each in texts]


def grouped(rows, column, always=()):
    """Rows by the value of one column, in reading order."""
    groups = {value: [] for value in always}
    for row in rows:
        groups.setdefault(getattr(row, column), []).append(row)
    return groups
