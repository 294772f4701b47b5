"""Runs the Python files among the content that yield whole families of pictures or templates."""

import multiprocessing
import runpy
import sys
import traceback

from .context import SOURCE_ROOTS
from .errors import ContentError, Where


def generate(context, folder, function):
    """Yields (where, name, value) for each pair that `function()` yields in any generator below `folder`."""
    sources = [each for each in context.sources(folder, ".py") if not _is_library(each.path)]
    if not sources:
        return
    libraries = [str(context.repository / root / each) for each in (folder, "art") for root in context.roots]
    jobs = [(source, function, libraries, context.repository) for source in sources]
    # A process each, so that libraries of one name in two folders never meet.
    with multiprocessing.get_context("fork").Pool(maxtasksperchild=1) as pool:
        results = pool.starmap(_run, jobs, chunksize=1)
    for source, result in zip(sources, results):
        if isinstance(result, ContentError):
            context.report(result)
        else:
            yield from ((source.where, name, value) for name, value in result)


def _is_library(path):
    return path.name.startswith("_") or path.parent.name.startswith("_")


def _run(source, function, libraries, repository):
    sys.dont_write_bytecode = True
    sys.path[:0] = [str(source.path.parent), *libraries]
    try:
        module = runpy.run_path(str(source.path))
        if function not in module:
            return ContentError(source, f"no {function}() here (a library's name starts with '_')")
        return [(name, value) for name, value in module[function]()]
    except Exception as error:
        return ContentError(_blame(error, source, repository), f"{type(error).__name__}: {error}")


def _blame(error, source, repository):
    """The innermost line of content that the failure passed through."""
    places = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError):
        places.append((error.filename or "", error.lineno))
    for file, line in reversed(places):
        file = file.removeprefix(f"{repository}/")
        if file.startswith(SOURCE_ROOTS):
            return Where(file, line)
    return source.where
