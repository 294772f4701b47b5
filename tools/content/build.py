"""Runs the steps whose sources changed, and removes what they no longer make."""

import fcntl
import hashlib
import importlib
import json
import os
from pathlib import Path
from typing import NamedTuple

from .context import GAME_ROOTS, PICTURE_INDEX, SOURCE_ROOTS, TEMPLATE_INDEX, Context
from .storage import write_atomically

PACKAGE = Path(__file__).parent
STATE_FILE = ".state.json"


class Step(NamedTuple):
    """A module with a `build(context)`, the source folders it reads and the earlier outputs it reads."""

    module: str
    folders: tuple
    needs: tuple = ()


STEPS = (
    Step("files", ("files",)),
    Step("flags", ("flags",)),
    Step("art", ("art",)),
    Step("templates", ("scenes", "prefabs", "parts", "flags"), (PICTURE_INDEX,)),
    Step("scripts", ("scripts", "flags"), (TEMPLATE_INDEX,)),
    Step("master", ("data", "data_samples", "flags", "scripts"), (PICTURE_INDEX, TEMPLATE_INDEX)),
    Step("sound", ("sound",)),
)


def build(repository, out, with_tests=False):
    """Brings `out` up to date and gives every error in the content, as "file:line: reason". The game's own assets
    are built from content/ alone; `with_tests` adds tests/content/."""
    repository, out = Path(repository).resolve(), Path(out)
    roots = SOURCE_ROOTS if with_tests else GAME_ROOTS
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        before = _read_state(out)
        state = {step.module: _update(step, repository, out, roots, before.get(step.module)) for step in STEPS}
        for name in _outputs(before) - _outputs(state):
            (out / name).unlink(missing_ok=True)
            _remove_empty_folders((out / name).parent, out)
        write_atomically(out / STATE_FILE, json.dumps(state).encode())
    return list(dict.fromkeys(error for record in state.values() for error in record["errors"]))


def _remove_empty_folders(folder, out):
    while folder != out and folder.is_dir() and not any(folder.iterdir()):
        folder.rmdir()
        folder = folder.parent


def _update(step, repository, out, roots, record):
    stamp = _stamp(step, repository, out, roots)
    # A failed step runs again, since its cause may lie outside the sources: a missing tool, a full disk.
    if record and record["stamp"] == stamp and not record["errors"]:
        if all(os.path.exists(f"{out}/{name}") for name in record["outputs"]):
            return record
    context = Context(repository, out, roots)
    with context.attempt():
        importlib.import_module(f"{__package__}.{step.module}").build(context)
    return {"stamp": stamp, "outputs": sorted(context.outputs), "errors": context.errors}


def _stamp(step, repository, out, roots):
    """Changes whenever something that the step reads does, the compiler itself included."""
    folders = [PACKAGE] + [repository / root / folder for root in roots for folder in step.folders]
    paths = [path for folder in folders for path in _files(folder)] + [str(out / name) for name in step.needs]
    # Prefab generators may import the art's libraries.
    if "prefabs" in step.folders:
        paths += [path for root in roots for path in _files(repository / root / "art") if path.endswith(".py")]
    digest = hashlib.sha256()
    for path in sorted(paths):
        status = os.stat(path)
        digest.update(f"{path} {status.st_mtime_ns} {status.st_size}\n".encode())
    return digest.hexdigest()


def _files(folder):
    for parent, _, names in os.walk(folder):
        if not parent.endswith("__pycache__"):
            yield from (f"{parent}/{name}" for name in names if not name.startswith("."))


def _read_state(out):
    try:
        return json.loads((out / STATE_FILE).read_bytes())
    except (OSError, ValueError):
        return {}


def _outputs(state):
    return {name for record in state.values() for name in record["outputs"]}
