"""RACEGATE in a real terminal: the race typed, "N" once, then "Y"."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from furlex_e2e import SOURCE_DIR, Terminal, make_race_folder, program, read_file

NAMES_LINE = ('"ALYSHEBA","BET TWICE","SHERLUCK","EASY GOER","SUNDAY SILENCE",'
              '"RUN, FAST","","BIG RED","","LAST ONE","5/12/26","AP/3/ALW 20,000"\r\n')


class RacegateTest(unittest.TestCase):
    def setUp(self):
        self.folder = make_race_folder("1")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_race_entry_writes_names_and_data_and_hands_over(self):
        with Terminal(program("RACEGATE"), self.folder) as t:
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            self.assertEqual(t.screen()[2][14:40], "Welcome to the............")
            self.assertEqual(t.colours(1, 1), "30;46")
            t.key("x")
            t.wait_text(1, 5, "CAPS LOCK SHOULD BE ON!")
            t.wait_text(3, 10, "DATE of RACE (MO/DAY/YR): ")
            for answer in ["1/1/26", "XX/1", "A", "B", "C", "D", "E"]:
                t.type(answer)
            t.wait_text(23, 30, "Correct (Y/N)? ")
            t.type("N")
            # The second pass: no Caps Lock line, every entry asked afresh.
            t.wait_for(lambda rows: rows[0].strip() == "" and
                       rows[2][9:35] == "DATE of RACE (MO/DAY/YR): " and rows[2][35:].strip() == "")
            for answer in ["5/12/26", "AP/3/ALW 20,000", "RUN, FAST", "", "BIG RED", "", "LAST ONE"]:
                t.type(answer)
            rows = t.wait_text(23, 30, "Correct (Y/N)? ")
            self.assertEqual(rows[11][18:29], "1. ALYSHEBA")
            self.assertEqual(rows[16][18:30], " ? RUN, FAST")
            self.assertEqual(rows[17].rstrip(), "                   ?")
            t.type("Y")
            # PASTPERF follows in the same terminal with its first question.
            t.wait_text(12, 18, "Enter distance of this race in furlongs ")
        self.assertEqual(read_file(self.folder, "NAMES"), NAMES_LINE)
        self.assertEqual(read_file(self.folder, "DATA"), NAMES_LINE)

    def test_a_small_window_asks_for_a_larger_one_until_resized(self):
        with Terminal(program("RACEGATE"), self.folder) as t:
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            t.resize(70, 20)
            t.wait_text(1, 1, "Please make this window at least 80 x 25.")
            t.resize(100, 30)  # larger than needed: the screen at the top left
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            t.key("x")
            t.wait_text(1, 5, "CAPS LOCK SHOULD BE ON!")

    def test_a_key_typed_while_the_window_is_too_small_is_not_taken(self):
        with Terminal(program("RACEGATE"), self.folder) as t:
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            t.key("x")
            t.wait_text(3, 10, "DATE of RACE (MO/DAY/YR): ")
            t.resize(70, 20)
            t.wait_text(1, 1, "Please make this window at least 80 x 25.")
            t.type("3", enter=False)  # unseen: it would have started the date
            time.sleep(0.3)
            t.type("3", enter=True)
            time.sleep(0.3)
            t.resize(80, 25)
            rows = t.wait_text(3, 10, "DATE of RACE (MO/DAY/YR): ")
            self.assertEqual(rows[2][35:].strip(), "")
            for answer in ["5/12/26", "AP/3/ALW 20,000", "RUN, FAST", "", "BIG RED", "",
                           "LAST ONE"]:
                t.type(answer)
            t.wait_text(23, 30, "Correct (Y/N)? ")
            t.type("Y")
            t.wait_text(12, 18, "Enter distance of this race in furlongs ")
        self.assertEqual(read_file(self.folder, "NAMES"), NAMES_LINE)

    def test_started_in_a_small_window_the_welcome_waits_for_a_key_typed_after_it_shows(self):
        with Terminal(program("RACEGATE"), self.folder, size=(70, 20)) as t:
            t.wait_text(1, 1, "Please make this window at least 80 x 25.")
            t.key("x")  # typed before the welcome screen was ever seen
            time.sleep(0.3)
            t.key("y")
            time.sleep(0.3)
            t.resize(80, 25)
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            time.sleep(0.5)
            self.assertEqual(t.screen()[19][27:50], "HIT ANY KEY TO CONTINUE")
            t.key("z")
            t.wait_text(1, 5, "CAPS LOCK SHOULD BE ON!")

    def _stty_after(self, keys_before, send):
        """Runs RACEGATE, does `send` once the welcome screen is up, and
        returns what `stty -a` says of the terminal afterwards."""
        stty = os.path.join(self.folder, "stty.out")
        with Terminal("%s; s=$?; stty -a > %s; (exit $s)" % (program("RACEGATE"), stty),
                      self.folder) as t:
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            for key in keys_before:
                t.key(key)
            send(t)
            status = t.wait_exit()
            t.wait_for(lambda rows: os.path.exists(stty) and os.path.getsize(stty) > 0)
            return status, read_file(self.folder, "stty.out")

    def test_an_interrupt_leaves_a_usable_terminal(self):
        status, modes = self._stty_after(["x"], lambda t: t.key("C-c"))
        self.assertNotEqual(status, 0)
        for mode in ["icanon", "echo", "icrnl"]:
            self.assertIn(" %s" % mode, " " + modes.replace("\n", " "))
            self.assertNotIn(" -%s " % mode, " " + modes.replace("\n", " ") + " ")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "NAMES")))

    def test_a_closed_input_ends_with_an_error_report(self):
        result = subprocess.run([program("RACEGATE")], cwd=self.folder, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=20)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "RACEGATE: cannot read the keyboard: end of input\n")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "NAMES")))

    def test_a_folder_that_is_no_race_folder_is_reported_with_the_way_to_prepare_one(self):
        for name in ("DISPLAY", "AVERAGES.TXT"):
            os.remove(os.path.join(self.folder, name))
        result = subprocess.run([program("RACEGATE")], cwd=self.folder, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=20)
        self.assertEqual(result.returncode, 1)
        source = os.path.realpath(SOURCE_DIR)
        prepare = "sh %s/scripts/prepare_race_folder.sh %s/kit ." % (source, source)
        self.assertEqual(result.stderr.decode(),
                         "RACEGATE: cannot start: this folder lacks DISPLAY and AVERAGES.TXT\n"
                         "To make this folder a race folder, copy in the files of the kit:\n"
                         "  %s\n"
                         "or make run in the FURLEX checkout, which prepares race/ there and\n"
                         "starts RACEGATE in it:\n"
                         "  cd %s && make run\n" % (prepare, source))
        self.assertEqual(os.listdir(self.folder), [])
        # The command given does it: RACEGATE then starts (and here meets
        # the end of its input at the welcome screen). The user's files go
        # to a home of this test's own.
        home = tempfile.mkdtemp(prefix="furlex-home-")
        self.addCleanup(shutil.rmtree, home, True)
        subprocess.run(prepare, shell=True, cwd=self.folder, check=True,
                       env=dict(os.environ, HOME=home,
                                XDG_DATA_HOME=os.path.join(home, ".local", "share")))
        self.assertEqual(os.readlink(os.path.join(self.folder, "AVERAGES.TXT")),
                         os.path.join(home, ".local", "share", "furlex", "AVERAGES.TXT"))
        result = subprocess.run([program("RACEGATE")], cwd=self.folder, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=20)
        self.assertEqual(result.stderr.decode(),
                         "RACEGATE: cannot read the keyboard: end of input\n")


if __name__ == "__main__":
    unittest.main()
