"""The prepare step (scripts/prepare_race_folder.sh) cut short and run again:
it never leaves part of a file under its name, the next run removes what a
killed one left and copies an empty kit file anew, and a file of the user's
own is kept.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

from furlex_e2e import SOURCE_DIR

KIT = os.path.join(SOURCE_DIR, "kit")
SCRIPT = os.path.join(SOURCE_DIR, "scripts", "prepare_race_folder.sh")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return path


def gone_pid():
    """The id of a process that has ended."""
    child = subprocess.Popen(["true"])
    child.wait()
    return child.pid


class PrepareTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="furlex-prepare-")
        self.race = os.path.join(self.root, "race")
        self.shared = os.path.join(self.root, "data", "furlex")
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.root, "data"),
                        HOME=os.path.join(self.root, "home"))

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def prepare(self, env=None):
        return subprocess.run(["sh", SCRIPT, KIT, self.race], env=env or self.env,
                              stderr=subprocess.DEVNULL)

    def test_a_step_killed_while_copying_leaves_no_part_of_a_file_and_the_next_mends_it(self):
        # A cp that has written two bytes when its prepare step is killed.
        fake = write(os.path.join(self.root, "bin", "cp"),
                     b'#!/bin/sh\nhead -c 2 "$1" > "$2"\nkill -9 $PPID\nexit 1\n')
        os.chmod(fake, 0o755)
        killed = dict(self.env, PATH=os.path.dirname(fake) + ":" + os.environ["PATH"])
        self.assertEqual(self.prepare(killed).returncode, -9)
        left = os.listdir(self.race)
        self.assertEqual(len(left), 1)
        self.assertRegex(left[0], r"^\.[A-Z.]+\.new\.[0-9]+$")  # no kit name

        self.assertEqual(self.prepare().returncode, 0)
        for name in os.listdir(KIT):
            if name != "AVERAGES.TXT":
                self.assertEqual(read(os.path.join(self.race, name)),
                                 read(os.path.join(KIT, name)), name)
        self.assertEqual(sorted(os.listdir(self.race)), sorted(os.listdir(KIT) + ["FACTORS"]))

    def test_leftovers_of_gone_or_old_steps_go_and_empty_kit_files_are_copied_anew(self):
        gone, running = gone_pid(), os.getpid()
        write(os.path.join(self.race, "DISPLAY"), b"")
        write(os.path.join(self.race, "CHTPACE.DAT"), b"")
        write(os.path.join(self.race, "CHTGRADE.DAT"), b"mine\r\n")
        write(os.path.join(self.shared, "AVERAGES.TXT"), b"")
        kept = [".CHTPACE.DAT.new.%d" % running,  # its step still runs
                ".CHTPACE.DAT.new.x%d" % gone,  # no name of the prepare step's
                ".NAMES.new.%d" % gone]  # no kit file's
        for name in kept:
            write(os.path.join(self.race, name), b"part")
        write(os.path.join(self.race, ".DISPLAY.new.%d" % gone), b"pa")
        old = write(os.path.join(self.race, ".CHTPRIOR.DAT.new.%d" % running), b"part")
        os.utime(old, (os.path.getmtime(old) - 120,) * 2)
        write(os.path.join(self.shared, ".AVERAGES.TXT.new.%d" % gone), b"part")

        self.assertEqual(self.prepare().returncode, 0)
        self.assertEqual(sorted(os.listdir(self.race)),
                         sorted(os.listdir(KIT) + ["FACTORS"] + kept))
        for name in ["DISPLAY", "CHTPACE.DAT", "AVERAGES.TXT"]:
            self.assertEqual(read(os.path.join(self.race, name)), read(os.path.join(KIT, name)))
        self.assertEqual(read(os.path.join(self.race, "CHTGRADE.DAT")), b"mine\r\n")
        self.assertEqual(os.listdir(self.shared), ["AVERAGES.TXT"])

    def test_a_link_to_a_database_that_is_gone_leads_to_the_users_database(self):
        first = dict(self.env, XDG_DATA_HOME=os.path.join(self.root, "a"))
        self.assertEqual(self.prepare(first).returncode, 0)
        shutil.rmtree(os.path.join(self.root, "a"))
        self.assertEqual(self.prepare().returncode, 0)
        for name in ["AVERAGES.TXT", "FACTORS"]:
            self.assertEqual(os.readlink(os.path.join(self.race, name)),
                             os.path.join(self.shared, name))
        self.assertEqual(read(os.path.join(self.race, "AVERAGES.TXT")),
                         read(os.path.join(KIT, "AVERAGES.TXT")))

        # A link that leads somewhere stays; a FACTORS that leads nowhere is
        # led to the user's FACTORS (not written yet), and then stays.
        other = write(os.path.join(self.root, "mine", "AVERAGES.TXT"), b'"ZZEND",1\r\n')
        os.remove(os.path.join(self.race, "AVERAGES.TXT"))
        os.symlink(other, os.path.join(self.race, "AVERAGES.TXT"))
        self.assertEqual(self.prepare(first).returncode, 0)
        self.assertEqual(os.readlink(os.path.join(self.race, "AVERAGES.TXT")), other)
        self.assertEqual(os.readlink(os.path.join(self.race, "FACTORS")),
                         os.path.join(self.root, "a", "furlex", "FACTORS"))
        self.assertEqual(self.prepare(first).returncode, 0)
        self.assertEqual(os.readlink(os.path.join(self.race, "FACTORS")),
                         os.path.join(self.root, "a", "furlex", "FACTORS"))


if __name__ == "__main__":
    unittest.main()
