"""Reads compiled scripts back into their commands, for checks of what the content as a whole makes use of."""

import struct

from .. import eventfile
from . import assembler
from .commands import COMMANDS, Banner
from .operands import Choice, Flag, Label, Number, ScriptName, Template, Unused, Word

STRING = "s"
# The operands of the assembler's own commands, as sizes in bytes or STRING; a switch lists its labels after a count.
_OWN = {
    assembler.JUMP: (1, 2),
    assembler.PLAIN_TALK: (STRING, STRING),
    assembler.TALK: (STRING, STRING),
    assembler.FACE_ON: (STRING, 2),
    assembler.FACE_OFF: (STRING,),
    assembler.MESSAGE: (STRING, 2, 2),
    **{opcode: (2, 4) for opcode in assembler.LET_NUMBER.values()},
    **{opcode: (2, 4, 4, 1) for opcode in assembler.JUMP_IF_WITHIN.values()},
    **{opcode: (2, 2) for opcode in assembler.LET_VARIABLE.values()},
    **{opcode: (2, 4, 4, 4) for opcode in assembler.ADD.values()},
}


def _sizes(operand):
    if isinstance(operand, Number):
        return (operand.size,)
    if isinstance(operand, Choice):
        return (STRING,) if isinstance(next(iter(operand.names.values())), str) else (2,)
    if isinstance(operand, (Word, Template)):
        return (STRING,)
    if isinstance(operand, (Flag, Unused)):
        return (2,)
    if isinstance(operand, Label):
        return (1,)
    if isinstance(operand, ScriptName):
        return (STRING, STRING, 2)
    raise TypeError(f"no layout for {type(operand).__name__}")


LAYOUTS = dict(_OWN)
for _command in COMMANDS.values():
    _layout = tuple(size for operand in _command.operands for size in _sizes(operand))
    LAYOUTS[_command.opcode] = _layout + ((STRING,) if isinstance(_command, Banner) else ())


def commands(code):
    """Each command of an eventer's code, in order, as its opcode and the bytes of its operands."""
    position = 0
    while position < len(code):
        (opcode,) = struct.unpack_from(">h", code, position)
        start = position = position + 2
        if opcode == assembler.SWITCH:
            position += 2 + struct.unpack_from(">h", code, position)[0]
        elif opcode not in LAYOUTS:
            raise ValueError(f"unknown command {opcode} at {position - 2}")
        else:
            for size in LAYOUTS[opcode]:
                position += 2 + struct.unpack_from(">h", code, position)[0] if size == STRING else size
        if position > len(code):
            raise ValueError(f"command {opcode} at {start - 2} runs past the end")
        yield opcode, code[start:position]


def eventers(data):
    """Each eventer of an event file as (name, code)."""
    names = eventfile.names(data)
    directory = 1 + sum(len(name.encode()) + 1 for name in names)
    for place, name in enumerate(names):
        offset, length = struct.unpack_from(">IH", data, directory + 6 * place)
        record = data[directory + offset - 1 :][:length]
        (blocks,) = struct.unpack_from(">h", record)
        yield name, record[2 + 2 * blocks :]
