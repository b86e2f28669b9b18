"""A real program that fails on a file, in a real terminal: it prints its
error report naming the file, leaves the terminal in line mode with echo,
leaves no temporary file, and every file it did not write whole is as it
was. The failures are real ones: a missing database (found before anything
is asked), a file name taken by a non-empty directory (so the rename over it
fails), and a write refused by `ulimit -f 0` with SIGXFSZ ignored.
(Permissions would not do: the tests may run as root.) RAZAVU and DARAVIVA
check the files they write before they ask anything, so a disk that refuses
them ends them at once."""

import os
import shutil
import tempfile
import unittest

from furlex_e2e import BIN, SOURCE_DIR, Terminal, make_race_folder, program, read_file

NAMES = ('"ALYSHEBA","BET TWICE","SHERLUCK","EASY GOER","SUNDAY SILENCE",'
         '"RUN FAST","","","","","5/12/26","AP/3/ALW"\r\n')
OLD_DATA = '"RESULTS OF AN EARLIER RACE"\r\n'
RACE_ENTRY = ["6/1/26", "BEL/9/G1", "BIG RED", "", "", "", "", "Y"]
HORSE = ["126", "1.5", "3", "8", "120", "0", "2", "3", "1", "1"]


def snapshot(folder):
    """Every entry of the folder: a file's bytes, or None for a directory."""
    entries = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        entries[name] = None if os.path.isdir(path) else read_file(folder, name)
    return entries


class FileFaultTest(unittest.TestCase):
    def setUp(self):
        self.folder = make_race_folder("1", {"NAMES": NAMES, "DATA": OLD_DATA})
        # Beside the race folder, so that the folder holds only its own files.
        self.scratch = tempfile.mkdtemp(prefix="furlex-e2e-scratch-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run_failing(self, command, drive, report):
        """Runs `command` in the race folder, `drive`s it, waits for the
        error report on the screen; returns the exit status and what
        `stty -a` says of the terminal afterwards."""
        stty = os.path.join(self.scratch, "stty")
        with Terminal("%s; s=$?; stty -a > %s; (exit $s)" % (command, stty), self.folder) as t:
            drive(t)
            t.wait_for(report)
            status = t.wait_exit()
            self.last_screen = t.screen()
            t.wait_for(lambda rows: os.path.exists(stty) and os.path.getsize(stty) > 0)
        with open(stty) as f:
            return status, f.read()

    def assert_line_mode_with_echo(self, modes):
        words = " " + modes.replace("\n", " ").replace(";", " ") + " "
        for mode in ["icanon", "echo", "icrnl"]:
            self.assertIn(" %s " % mode, words)
            self.assertNotIn(" -%s " % mode, words)

    def assert_no_temporary_file(self):
        left = [name for name in os.listdir(self.folder) if name.startswith(".")]
        self.assertEqual(left, [])

    def test_a_missing_database_ends_pastperf_before_anything_is_asked(self):
        os.remove(os.path.join(self.folder, "AVERAGES.TXT"))
        before = snapshot(self.folder)
        status, modes = self.run_failing(
            program("PASTPERF"), lambda t: None,
            "PASTPERF: cannot start: this folder lacks AVERAGES.TXT")
        self.assertEqual(status, 1)
        self.assert_line_mode_with_echo(modes)
        self.assertEqual(snapshot(self.folder), before)
        # It ended with nothing typed: nothing was asked, so no typing is
        # lost. The report says how a race folder is prepared from this build.
        rows = self.last_screen
        self.assertEqual(rows[1].rstrip(),
                         "To make this folder a race folder, copy in the files of the kit:")
        script = os.path.join(os.path.realpath(SOURCE_DIR), "scripts", "prepare_race_folder.sh")
        self.assertTrue(rows[2].startswith("  sh " + script), rows[2])

    def racegate_failing_on(self, command, report):
        def drive(t):
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            t.key("x")
            t.wait_text(3, 10, "DATE of RACE (MO/DAY/YR): ")
            for answer in RACE_ENTRY:
                t.type(answer)

        status, modes = self.run_failing(command, drive, report)
        self.assertEqual(status, 1)
        self.assert_line_mode_with_echo(modes)
        self.assert_no_temporary_file()

    def test_a_result_name_taken_by_a_directory_fails_the_rename(self):
        occupied = os.path.join(self.folder, "NAMES")
        os.remove(occupied)
        os.mkdir(occupied)
        with open(os.path.join(occupied, "KEEP"), "w") as f:
            f.write("kept")
        before = snapshot(self.folder)
        self.racegate_failing_on(program("RACEGATE"), "RACEGATE: cannot write NAMES: ")
        after = snapshot(self.folder)
        # DATA, written before NAMES, is whole; the rest as it was.
        self.assertEqual(after.pop("DATA"),
                         '"ALYSHEBA","BET TWICE","SHERLUCK","EASY GOER","SUNDAY SILENCE",'
                         '"BIG RED","","","","","6/1/26","BEL/9/G1"\r\n')
        before.pop("DATA")
        self.assertEqual(after, before)
        self.assertEqual(read_file(occupied, "KEEP"), "kept")

    def test_a_write_the_file_size_limit_refuses_changes_nothing(self):
        before = snapshot(self.folder)
        self.racegate_failing_on("(trap '' XFSZ; ulimit -f 0; exec %s)" % program("RACEGATE"),
                                 "RACEGATE: cannot write DATA: File too large")
        self.assertEqual(snapshot(self.folder), before)

    def test_a_file_the_disk_refuses_ends_razavu_and_daraviva_before_anything_is_asked(self):
        # The race has a horse of the user's own, so DARAVIVA writes ELEMENTS.
        for name, report in [("RAZAVU", "RAZAVU: cannot write FACTORS: File too large"),
                             ("DARAVIVA", "DARAVIVA: cannot write ELEMENTS: File too large")]:
            with self.subTest(name):
                before = snapshot(self.folder)
                path = os.path.join(BIN, "..", "libexec", "furlex", name)
                status, modes = self.run_failing(
                    "(trap '' XFSZ; ulimit -f 0; exec %s)" % path, lambda t: None, report)
                self.assertEqual(status, 1)
                self.assert_line_mode_with_echo(modes)
                self.assertEqual(snapshot(self.folder), before)
                self.assert_no_temporary_file()


if __name__ == "__main__":
    unittest.main()
