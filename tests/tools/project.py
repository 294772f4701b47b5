"""A throwaway project for the content compiler's tests."""

import os
import tempfile
import textwrap
import unittest
from pathlib import Path
from unittest import mock

from tools.content import tagged
from tools.content.build import STEPS, build


class ProjectTest(unittest.TestCase):
    """Builds a few sources with only the steps named in `steps`."""

    steps = ()

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.root / "cache")))
        self.enterContext(mock.patch("tools.content.build.STEPS", [s for s in STEPS if s.module in self.steps]))

    def errors(self, sources):
        """Writes the sources (None deletes one), named from content/, builds, and gives the errors."""
        for name, text in sources.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                path.unlink()
            else:
                path.write_text(textwrap.dedent(text).lstrip("\n"), encoding="utf-8")
        return build(self.root, self.out)

    def build(self, sources):
        self.assertEqual(self.errors(sources), [])

    def value(self, name):
        return tagged.decode((self.out / name).read_bytes())

    def check_refusals(self, name, cases):
        """Each case is a text for the source `name`, the line to blame and words of the reason."""
        for text, line, reason in cases:
            with self.subTest(text):
                errors = self.errors({name: text})
                self.assertEqual(len(errors), 1, errors)
                self.assertTrue(errors[0].startswith(f"content/{name}:{line}: "), errors[0])
                self.assertIn(reason, errors[0])
