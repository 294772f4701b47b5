"""Assembles one script into the bytecode of each language."""

from .. import eventfile
from ..errors import ContentError, unknown
from . import text
from .commands import COMMANDS, DEPTH, HANDS_OVER, Banner
from .operands import VARIABLE, VARIABLE_NUMBERS, Flag, Number
from .speakers import MOODS, pose

JUMP, PLAIN_TALK, FACE_ON, FACE_OFF, MESSAGE, TALK, SWITCH = 2, 22, 528, 529, 1001, 1038, 1012
# By the family of the variable, or of the target and the source.
LET_NUMBER = {"t": 12, "p": 13}
JUMP_IF_WITHIN = {"t": 14, "p": 15}
LET_VARIABLE = {"tp": 16, "pt": 17, "tt": 18, "pp": 19}
ADD = {"t": 20, "p": 21}

# The stage scripts of the battles.
BATTLE_FILE = "evt03_btevent"
MOST_BLOCKS = 256
MOST_ANSWERS = 5
# Commands that take no time, so that the window can stay up across them between two talks.
_INSTANT = ("sound", "music", "stop_music", "set", "clear")
_CLOSES_WINDOW = ("close_talk", "message", "label", "goto", "finish", "change", "face", "face_off")
_INDEX = Number("variable", limits=VARIABLE_NUMBERS)
_VALUE = Number("value", size=4)
_ADD_OPERANDS = (_VALUE, Number("min", eventfile.SHORT[0], size=4), Number("max", eventfile.SHORT[-1], size=4))
_MESSAGE_ROWS = Number("rows", text.TALK_ROWS, limits=range(1, 11))


class Script:
    """`world` knows what lies outside the script: flags, speakers, templates and the other scripts."""

    def __init__(self, name, file, header, constants, world):
        self.name = name
        self.file = file
        self.where = header.where
        self.constants = constants
        self.world = world
        self._lines = header.body
        self._code = {language: bytearray() for language in text.LANGUAGES}
        # Where each block starts, by language; None until it is placed. Block 0 is the script's start.
        self._blocks = [dict.fromkeys(text.LANGUAGES, 0)]
        self._labels = {}
        self._faces = []
        self._unfinished = None
        # Whether the talk window is sure to be up here, and whether it was left up by an `open` talk.
        self._window_up = self._window_left_open = False

    def assemble(self):
        """The script as an Eventer for each language."""
        self._survey(self._lines)
        self._body(self._lines)
        self._command("finish", [], self)
        return {
            language: eventfile.Eventer(
                self.name, self.where, bytes(code), tuple(block[language] if block else 0 for block in self._blocks)
            )
            for language, code in self._code.items()
        }

    def block_of(self, label, where):
        if label not in self._labels:
            raise unknown(where, "label", label, self._labels)
        return self._labels[label]

    def _survey(self, lines):
        """Notes the labels and faces ahead of the code that refers to them."""
        for line in lines:
            with self.world.context.attempt():
                head, *rest = line.words
                if head in self.world.speakers:
                    face = self.world.speakers[head].face
                    if face and face not in self._faces:
                        self._faces.append(face)
                elif head == "label":
                    if len(rest) != 1 or rest[0] in self._labels:
                        raise ContentError(line, "a label needs one name of its own")
                    self._labels[rest[0]] = self._new_block(line)
                if head in ("label", "if", "elif", "else"):
                    self._survey(line.body)

    # Statements

    def _body(self, lines):
        pending = list(lines)
        while pending:
            line = pending.pop(0)
            with self.world.context.attempt():
                if line.words[0] == "if":
                    branches = [line]
                    while pending and branches[-1].words[0] != "else" and pending[0].words[0] in ("elif", "else"):
                        branches.append(pending.pop(0))
                    self._branches(branches)
                elif "if" in line.words:
                    split = line.words.index("if")
                    after = self._skip_unless(line.words[split + 1 :], line)
                    self._statement(line.words[:split], line, [])
                    self._place(after)
                else:
                    self._statement(line.words, line, pending)

    def _branches(self, branches):
        self._window_up = False
        end = self._new_block(branches[0]) if len(branches) > 1 else None
        for line in branches:
            head, *condition = line.words
            if not line.body or line.text or (head == "else" and condition):
                raise ContentError(line, f"'{head}' needs its lines indented below it")
            after = end if head == "else" else self._skip_unless(condition, line)
            self._body(line.body)
            if line is not branches[-1]:
                self._jump(end)
            self._place(after)
        if end:
            self._place(end)

    def _statement(self, words, line, following):
        head, *rest = words
        if head in self.world.speakers:
            return self._talk(self.world.speakers[head], rest, line, following)
        own = {
            "label": self._label,
            "goto": self._goto,
            "wait_until": self._wait_until,
            "let": self._let,
            "add": self._add,
            "face": self._face,
            "face_off": self._face_off,
            "message": self._message,
            "choose": self._choose,
        }
        if head not in own and head not in COMMANDS:
            raise unknown(line, "command or speaker", head, [*own, *COMMANDS, *self.world.speakers])
        if head not in _INSTANT and (head in _CLOSES_WINDOW or not self._window_left_open):
            self._window_up = False
        takes_text = head == "message" or isinstance(COMMANDS.get(head), Banner)
        if not takes_text and (line.text or (line.body and head != "label")):
            raise ContentError(line, f"'{head}' takes no text and no indented lines")
        return own[head](rest, line) if head in own else self._command(head, rest, line)

    def _command(self, name, words, line):
        command = COMMANDS[name]
        waits = command.wait and "nowait" not in words
        words = [word for word in words if not (command.wait and word == "nowait")]
        operands = self._encode(command.operands, words, line)
        if isinstance(command, Banner):
            if len(line.pages()) != 1:
                raise ContentError(line, f"write {name}: 日本語 | English")
            operands.append(self._string(text.split_languages(*line.pages()[0]), line))
        if name in ("finish", "change"):
            self._remove_faces()
            self._unfinished = None
        elif name in HANDS_OVER:
            self._unfinished = name
        self._emit(command.opcode, *operands)
        if waits:
            self._emit(COMMANDS[command.wait].opcode)

    def _encode(self, operands, words, line):
        given = _bind(operands, words, line)
        return [operand.encode(given.get(operand.name), self, line) for operand in operands]

    def _label(self, words, line):
        unfinished, self._unfinished = self._unfinished, None
        if words:
            self._place(self.block_of(words[0], line))
        self._body(line.body)
        if unfinished:
            raise ContentError(line, f"the script must 'finish' after '{unfinished}', before the next label")

    def _goto(self, words, line):
        block = self.block_of(" ".join(words), line)
        # A loop gives up a frame each time round: while skipping, nothing else in it may.
        if self._blocks[block]:
            self._emit(COMMANDS["next_frame"].opcode)
        self._jump(block)

    def _choose(self, words, line):
        """Waits for the answer of the panel that `prefab` put up, and goes to the label of that number."""
        if not 1 <= len(words) <= MOST_ANSWERS:
            raise ContentError(line, f"write: choose LABEL..., 1 to {MOST_ANSWERS} labels in the order of the answers")
        self._emit(SWITCH, _short(len(words)), *(bytes([self.block_of(word, line)]) for word in words))

    def _wait_until(self, words, line):
        again, test = self._new_block(line), self._new_block(line)
        self._jump(test)
        self._place(again)
        self._emit(COMMANDS["next_frame"].opcode)
        self._place(test)
        self._jump_unless(words, again, line)

    def _let(self, words, line):
        if len(words) != 3 or words[1] != "=":
            raise ContentError(line, "write: let t[0] = 5, or let t[0] = p[1]")
        family, index = self._variable(words[0], line)
        if VARIABLE.fullmatch(words[2]):
            source_family, source_index = self._variable(words[2], line)
            self._emit(LET_VARIABLE[family + source_family], index, source_index)
        else:
            self._emit(LET_NUMBER[family], index, _VALUE.encode(words[2], self, line))

    def _add(self, words, line):
        family, index = self._variable(words[0] if words else "", line)
        self._emit(ADD[family], index, *self._encode(_ADD_OPERANDS, words[1:], line))

    def _variable(self, word, line):
        variable = VARIABLE.fullmatch(word)
        if not variable:
            raise ContentError(line, f"'{word}' is no variable: they are t[0] to t[31] and p[0] to p[31]")
        return variable[1], _INDEX.encode(variable[2], self, line)

    # Talk

    def _talk(self, speaker, words, line, following):
        more = "more" in words
        words = [word for word in words if word != "more"]
        if more and set(words) - {"open"}:
            raise ContentError(line, "'more' goes on in the window that is up, with its face and side")
        if more and not self._window_up:
            raise ContentError(line, "'more' needs the window of a talk just before it, or of an 'open' one")
        self._window_left_open = "open" in words
        if self._window_left_open:
            words, ending = [word for word in words if word != "open"], ""
        else:
            ending = text.WAIT if self._talk_comes_next(following) else text.WAIT + text.CLOSE
        self._window_up = ending != text.WAIT + text.CLOSE
        number = pose(words, line, self._moods(speaker, line))
        marker = f"<face{number}>{speaker.face}" if speaker.face and not more else ""
        if not speaker.face:
            self._remove_faces()
        title = {language: each + marker for language, each in speaker.title.items()}
        markup = self._string(text.talk(_pages(line), ending), line)
        self._emit(PLAIN_TALK if more else TALK, self._string(title, line), markup)

    def _talk_comes_next(self, following):
        line = next((line for line in following if line.words[0] not in _INSTANT), None)
        return line is not None and line.words[0] in self.world.speakers and "if" not in line.words

    def _message(self, words, line):
        given = _bind((_MESSAGE_ROWS, DEPTH), words, line)
        rows = _MESSAGE_ROWS.value(given["rows"], self, line)
        # The window centres every row but a page's first.
        markup = self._string(text.talk(_pages(line), text.WAIT + text.CLOSE, rows, opening=text.CENTRE), line)
        self._emit(MESSAGE, markup, DEPTH.encode(given["z"], self, line), _short(rows))

    def _moods(self, speaker, line):
        """How many moods the speaker's face has. Whoever has a name on the plate shows a face, but in battle, where the
        window shows the name alone and the speaker stands on the stage."""
        if speaker.face:
            return self.world.moods_of(speaker.face, line)
        if any(speaker.title.values()) and self.file != BATTLE_FILE:
            raise ContentError(line, f"'{speaker.name}' has a name but no face: give it one in speakers.yaml")
        return len(MOODS)

    def _face(self, words, line):
        face = self._face_of(words[:1], line)
        number = pose(words[1:], line, self.world.moods_of(face, line))
        self._emit(FACE_ON, eventfile.string(face, line), _short(number))

    def _face_off(self, words, line):
        self._emit(FACE_OFF, eventfile.string(self._face_of(words, line), line))

    def _face_of(self, words, line):
        faces = {name: speaker.face for name, speaker in self.world.speakers.items() if speaker.face}
        name = " ".join(words)
        if name not in faces:
            raise unknown(line, "speaker with a face", name, faces)
        return faces[name]

    def _remove_faces(self):
        """Only the face that is showing, if any, is affected."""
        for face in self._faces:
            self._emit(FACE_OFF, eventfile.string(face, self))

    def _string(self, texts, line):
        if texts["ja"] != texts["en"] and not self.world.has_english(self.file):
            raise ContentError(line, f"{self.file} has no English form: 'change' to a script in another file to talk")
        return {language: eventfile.string(each, line) for language, each in texts.items()}

    # Conditions

    def _skip_unless(self, words, line):
        """Emits a test and gives the block, yet to be placed, at which the script goes on when it fails."""
        after = self._new_block(line)
        self._jump_unless(words, after, line)
        return after

    def _jump_unless(self, words, block, line):
        first, *others = _split(words, "or")
        if not others:
            for term in _split(first, "and"):
                self._jump_unless_term(term, block, line)
            return
        holds = self._new_block(line)
        second_chance = self._skip_unless(first, line)
        self._jump(holds)
        self._place(second_chance)
        self._jump_unless(words[len(first) + 1 :], block, line)
        self._place(holds)

    def _jump_unless_term(self, words, block, line):
        negated = words[:1] == ["not"]
        match words[negated:]:
            case [flag]:
                number = Flag("flag").value(flag, self, line)
                self._jump(block, number if negated else -number)
            case [variable, "is", span]:
                family, index = self._variable(variable, line)
                low, _, high = span.partition("..")
                bounds = [_VALUE.encode(word, self, line) for word in (low, high or low)]
                target = block if negated else self._new_block(line)
                self._emit(JUMP_IF_WITHIN[family], index, *bounds, bytes([target]))
                if not negated:
                    self._jump(block)
                    self._place(target)
            case _:
                raise ContentError(line, "a condition is FLAG, not FLAG or t[0] is 1..3, joined by 'and' or 'or'")

    # Code

    def _new_block(self, line):
        if len(self._blocks) == MOST_BLOCKS:
            raise ContentError(line, f"'{self.name}' has more than {MOST_BLOCKS} labels and branches: split it")
        self._blocks.append(None)
        return len(self._blocks) - 1

    def _place(self, block):
        self._blocks[block] = {language: len(code) for language, code in self._code.items()}

    def _jump(self, block, flag=0):
        self._emit(JUMP, bytes([block]), _short(flag))

    def _emit(self, opcode, *operands):
        """An operand is bytes, or bytes by language."""
        for language, code in self._code.items():
            code += _short(opcode)
            for operand in operands:
                code += operand[language] if isinstance(operand, dict) else operand


def _short(value):
    return value.to_bytes(2, "big", signed=True)


def _split(words, separator):
    groups = [[]]
    for word in words:
        if word == separator:
            groups.append([])
        else:
            groups[-1].append(word)
    return groups


def _pages(line):
    if not line.pages():
        raise ContentError(line, "nothing is said: write 日本語 | English after a colon, or on indented lines")
    return line.pages()


def _bind(operands, words, line):
    """Each operand's word by name. Words come in order or as name=value."""
    operands = [operand for operand in operands if operand.name]
    usage = " ".join(each.name if each.default is None else f"[{each.name}={each.default}]" for each in operands)
    given = dict(word.split("=", 1) for word in words if "=" in word)
    free = [operand.name for operand in operands if operand.name not in given]
    in_order = [word for word in words if "=" not in word]
    bound = {operand.name: operand.default for operand in operands} | given | dict(zip(free, in_order))
    if len(bound) > len(operands) or len(in_order) > len(free) or None in bound.values():
        raise ContentError(line, f"'{line.words[0]}' takes {usage or 'no operands'}")
    return bound
