"""The set-up that ./play and ./check share, as a user who is not root meets it."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).parents[2]


class SetupTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder.chmod(0o755)
        # Only what the set-up needs before it would install or build.
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for tool in ("basename", "cat", "dpkg-query", "find", "ln", "mkdir", "sed"):
            (self.bin / tool).symlink_to(f"/usr/bin/{tool}")

    def run_setup(self, call):
        """Runs a function of the set-up as ./play would, as a user who is not root."""
        # Root plays such a user, one who may still read the checkout wherever root keeps it.
        user = ["/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                "--inh-caps=+dac_read_search", "--ambient-caps=+dac_read_search"] if os.geteuid() == 0 else []
        script = f"set -euo pipefail; source {REPOSITORY}/tools/setup.sh; {call}"
        return subprocess.run(user + ["/bin/bash", "-c", script, "./play"], cwd=self.folder,
                              env={"PATH": str(self.bin)}, capture_output=True, text=True)

    def test_where_root_cannot_be_had_it_gives_the_one_command_to_run_as_root(self):
        (self.folder / "packages.txt").write_text("# Missing, and one that is there\nfenwol-not-a-package\nbash\n")
        refusing = self.folder / "sudo"
        refusing.write_text("#!/bin/sh\necho 'This user may not run sudo.' >&2\nexit 1\n")
        refusing.chmod(0o755)
        for sudo, why in ((None, "there is no sudo here"), (refusing, "they could not be installed through sudo")):
            with self.subTest(why):
                if sudo:
                    (self.bin / "sudo").symlink_to(sudo)
                ran = self.run_setup("install_packages")
                self.assertEqual(ran.returncode, 1, ran.stderr)
                self.assertIn(f"./play needs packages that are not installed, and {why}.", ran.stderr)
                self.assertIn("\n    apt-get update && apt-get install -y --no-install-recommends fenwol-not-a-package\n",
                              ran.stderr)

    def test_a_build_folder_with_files_of_another_user_is_named_with_how_to_remove_it(self):
        self.folder.chmod(0o777)
        others = os.path.relpath("/usr/share", self.folder)
        ran = self.run_setup(f"build release {others}")
        self.assertEqual(ran.returncode, 1, ran.stderr)
        self.assertIn(f"{others}/ holds files that are not yours", ran.stderr)
        self.assertIn(f"\n    rm -rf {self.folder}/{others}\n", ran.stderr)
        # One's own goes on to be built, here with no cmake to do it.
        ran = self.run_setup("mkdir build; build release build")
        self.assertNotIn("not yours", ran.stderr)
        self.assertIn("cmake: command not found", ran.stderr)

    def test_a_build_folder_that_is_a_link_is_judged_by_what_it_leads_to(self):
        self.folder.chmod(0o777)
        # Made by root, to a folder of the user's own: the link's owner does not matter.
        self.run_setup("mkdir elsewhere")
        (self.folder / "build").symlink_to("elsewhere")
        ran = self.run_setup("build release build")
        self.assertNotIn("not yours", ran.stderr)
        self.assertIn("cmake: command not found", ran.stderr)
        # The user's own link, to files of another user.
        ran = self.run_setup("ln -s /usr/share shared; build release shared")
        self.assertEqual(ran.returncode, 1, ran.stderr)
        self.assertIn("shared/ holds files that are not yours", ran.stderr)
