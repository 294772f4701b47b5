"""What ./check tells of the tests that did not run, read from the results that ctest wrote."""

import subprocess
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).parents[2]

# A test program that skipped one test, Python's tests run as ctest runs them with one skip, a test that ctest was
# told had skipped with no reason in its output, one that failed and one that could not start.
RESULTS = """<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="Linux" tests="6" failures="1" skipped="4">
  <testcase name="control" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/>
    <system-out>[ RUN ] FullDisk.Keeps
Skipped FullDisk.Keeps: No small disk: no user namespace
</system-out></testcase>
  <testcase name="tools" status="notrun"><skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
    <system-out>test_builds (tests.tools.test_setup.SetupTest.test_builds) ... ok
test_fonts (tests.tools.test_fonts.FontTest.test_fonts) ... skipped 'no font here'
OK (skipped=1)
</system-out></testcase>
  <testcase name="other" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/><system-out></system-out></testcase>
  <testcase name="online" status="fail"><failure message=""/><system-out></system-out></testcase>
  <testcase name="gone" status="notrun"><skipped message="Unable to find executable"/></testcase>
  <testcase name="album" status="run"><system-out>Skipped nothing</system-out></testcase>
</testsuite>
"""


class WhyTheyDidNotRunTest(unittest.TestCase):
    def test_each_skip_is_named_with_its_reason_and_the_last_line_counts_them(self):
        script = (REPOSITORY / "check").read_text().split("<<'PYTHON'\n")[1].split("\nPYTHON\n")[0]
        with tempfile.NamedTemporaryFile("w", suffix=".xml") as results:
            results.write(RESULTS)
            results.flush()
            ran = subprocess.run(["/usr/bin/python3", "-", results.name], input=script, capture_output=True,
                                 text=True, check=True)
        self.assertEqual(ran.stdout.splitlines(), [
            "", "Why they did not run:", "\tcontrol: FullDisk.Keeps: No small disk: no user namespace",
            "\ttools: tests.tools.test_fonts.FontTest.test_fonts: no font here", "\tother: SKIP_RETURN_CODE=77",
            "\tgone: Unable to find executable", "", "1 passed, 2 failed, 3 skipped"])
