"""Whole-file writes, and the cache of slow results that all checkouts of one user share."""

import hashlib
import os
import subprocess
import threading
from pathlib import Path

from .errors import ContentError


def write_atomically(path, data):
    """Replaces the file in one step, and leaves it alone (with its time) when it already holds `data`."""
    if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(data)
    draft.replace(path)


def cached(recipe, suffix, make):
    """The cache file for `recipe`, a text that determines the result; `make()` gives the bytes on a miss."""
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    key = hashlib.sha256(recipe.encode()).hexdigest()
    path = home / "fenwol-content" / key[:2] / (key[2:32] + suffix)
    if not path.is_file():
        write_atomically(path, make())
    return path


def run_tool(where, command, stdin=b"", environment=None):
    """Runs an outside converter, with `environment` added to ours, and gives its output. Its failure is blamed on the
    source at `where`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                                env=environment and {**os.environ, **environment})
    except FileNotFoundError:
        raise ContentError(where, f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ContentError(where, f"{command[0]} failed: {complaint}")
    return result.stdout
