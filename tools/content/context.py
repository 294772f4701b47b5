"""What every step of the build is handed: the sources, the output folder and a place to report mistakes."""

import os
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from functools import cached_property
from pathlib import Path
from typing import NamedTuple

from . import tagged, yamlfile
from .errors import ContentError, Where
from .flags import Flags
from .storage import write_atomically

GAME_ROOTS = ("content",)
# The tests' scenes, templates, scripts and tables build on the game's, into an asset folder of their own.
SOURCE_ROOTS = GAME_ROOTS + ("tests/content",)
PICTURE_INDEX = "Images/index.val"
TEMPLATE_INDEX = "templates.val"


class Source(NamedTuple):
    """A source file. For content/art/Ui/bone.svg, found under "art", `name` is "Ui/bone"."""

    name: str
    file: str
    path: Path

    @property
    def where(self):
        return Where(self.file)

    def text(self):
        try:
            return self.path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            raise ContentError(self.where, "not UTF-8 text") from None

    def yaml(self):
        return yamlfile.parse(self.text(), self.file)


class Context:
    def __init__(self, repository, out, roots=SOURCE_ROOTS):
        self.repository = Path(repository)
        self.out = out and Path(out)
        self.roots = roots
        self.outputs = set()
        self.errors = []

    def sources(self, folder, suffix=""):
        """The files below `folder` of every source root, in a fixed order."""
        found = []
        for root in self.roots:
            base = self.repository / root / folder
            for path in sorted(base.rglob("*" + suffix)):
                if path.is_file() and not path.name.startswith(".") and "__pycache__" not in path.parts:
                    relative = path.relative_to(base).as_posix()
                    found.append(Source(relative.removesuffix(suffix), f"{root}/{folder}/{relative}", path))
        return found

    def write(self, name, data):
        """Writes one output, named from the output folder."""
        self.outputs.add(name)
        write_atomically(self.out / name, data)

    def report(self, error):
        if str(error) not in self.errors:
            self.errors.append(str(error))

    @contextmanager
    def attempt(self):
        """Reports a ContentError raised in the block and carries on after it."""
        try:
            yield
        except ContentError as error:
            self.report(error)

    def in_parallel(self, work, items):
        """Attempts `work` on every item, for work that waits on outside tools. Gives the successes' results."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            futures = [pool.submit(work, item) for item in items]
        results = []
        for future in futures:
            with self.attempt():
                results.append(future.result())
        return results

    def by_name(self, kind, items):
        """Things with a `name` and a `where`, by name. A second one of a name is refused."""
        found = {}
        for item in items:
            first = found.setdefault(item.name, item)
            if first is not item:
                self.report(ContentError(item, f"{kind} '{item.name}' is already defined at {first.where}"))
        return found

    @cached_property
    def flags(self):
        return Flags(self)

    @cached_property
    def pictures(self):
        """The index that the art step wrote: "Images/<path>" to its measures."""
        return tagged.decode((self.out / PICTURE_INDEX).read_bytes())
