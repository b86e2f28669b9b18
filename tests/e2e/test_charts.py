"""The utility menu, the chart menu and the six charts in a real terminal."""

import os
import shutil
import tempfile
import time
import unittest

from furlex_e2e import (COLUMNS, ROWS, SOURCE_DIR, Terminal, make_race_folder, program,
                        read_file, stand_in)

TESTDATA = os.path.join(SOURCE_DIR, "charts", "testdata")
CHARTS = [("1", "CHTPACE"), ("2", "CHTLATE"), ("3", "CHTGRADE"),
          ("4", "CHTPURSE"), ("5", "CHTRIDER"), ("6", "CHTPRIOR")]
BLACK_ON_CYAN = "30;46"
PLOTPICK_PROMPT = "Please enter 1,2,3,4,5,6 or 7"


def fixture(name):
    with open(os.path.join(TESTDATA, name), "rb") as f:
        return f.read()


def golden(chart):
    """The chart's expected screen: 25 rows, trailing blanks dropped."""
    rows = fixture(chart + ".screen").decode().split("\n")
    assert rows[-1] == "" and len(rows) == ROWS + 1, chart + ".screen must hold 25 rows"
    return rows[:ROWS]


def chart_folder(display):
    files = {"NAMES": fixture("NAMES")}
    for _, chart in CHARTS:
        files[chart + ".DAT"] = fixture(chart + ".DAT")
    return make_race_folder(display, files)


class ChartsTest(unittest.TestCase):
    def setUp(self):
        self.folder = chart_folder("1")
        self.scratch = tempfile.mkdtemp(prefix="furlex-e2e-scratch-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def assert_colours(self, t, expected):
        """Every cell of the screen shows `expected`. The text a test waits
        for can be on screen before the rest of the frame is: the map is
        read again until it is whole and right, or for at most a second."""
        deadline = time.monotonic() + 1
        grid = t.colour_map()
        while time.monotonic() < deadline and (
                len(grid) != ROWS or any(len(row) != COLUMNS or any(c != expected for c in row)
                                         for row in grid)):
            time.sleep(0.02)
            grid = t.colour_map()
        wrong = [(r + 1, c + 1, colour) for r, row in enumerate(grid)
                 for c, colour in enumerate(row) if colour != expected]
        self.assertEqual(len(grid), ROWS)
        self.assertTrue(all(len(row) == COLUMNS for row in grid), "a row is not 80 cells wide")
        self.assertEqual(wrong, [], "cells not %r; the screen:\n%s" % (expected, t.show()))

    def test_from_the_utility_menu_through_every_chart_and_out(self):
        stty = os.path.join(self.scratch, "stty")
        command = "%s; s=$?; stty -a > %s; (exit $s)" % (program("TOOLDESK"), stty)
        with Terminal(command, self.folder) as t:
            t.wait_text(18, 15, "Select:")
            self.assert_colours(t, BLACK_ON_CYAN)
            t.type("1")
            for answer, chart in CHARTS:
                t.wait_text(19, 10, PLOTPICK_PROMPT)
                t.wait_text(23, 40, "Written by the FURLEX team")
                t.type(answer)
                t.wait_screen(golden(chart))
                self.assert_colours(t, BLACK_ON_CYAN)
                t.key("x")
            t.wait_text(19, 10, PLOTPICK_PROMPT)
            # A rejected answer vanishes and the question stands again.
            t.type("01", enter=False)
            t.wait_text(19, 40, "? 01")
            t.key("Enter")
            t.wait_for(lambda rows: rows[18][39:].rstrip() == "?")
            t.type("7")
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            t.type("5")
            self.assertEqual(t.wait_exit(), 0)
            t.wait_for(lambda rows: all(row.strip() == "" for row in rows))
        # The terminal is left as the shell wants it.
        modes = " %s " % read_file(self.scratch, "stty").replace("\n", " ")
        for mode in ["icanon", "echo", "icrnl"]:
            self.assertIn(" %s " % mode, modes)
            self.assertNotIn(" -%s " % mode, modes)

    def test_a_chart_started_alone_keeps_the_terminal_colours_under_display_2(self):
        folder = chart_folder("2")
        try:
            with Terminal(program("CHTGRADE"), folder) as t:
                t.wait_screen(golden("CHTGRADE"))
                self.assert_colours(t, "")
                t.key("Enter")
                t.wait_text(19, 10, PLOTPICK_PROMPT)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_a_bad_chart_file_is_reported_by_name(self):
        with open(os.path.join(self.folder, "CHTPURSE.DAT"), "wb") as out:
            out.write(b"1,2,x\r\n")
        errors = os.path.join(self.scratch, "stderr")
        with Terminal("%s 2> %s" % (program("CHTPURSE"), errors), self.folder) as t:
            self.assertEqual(t.wait_exit(), 1)
        self.assertEqual(read_file(self.scratch, "stderr"),
                         "CHTPURSE: cannot read CHTPURSE.DAT: item 3 is not a number\n")

    def test_the_utility_menu_hands_over_to_an_outside_program_on_path(self):
        standins = os.path.join(self.scratch, "standins")
        os.mkdir(standins)
        stand_in(standins, "PROGNOS", 'echo "$0 $(pwd -P)" > PROGNOS.ran')
        env = {"PATH": standins + ":" + os.environ.get("PATH", "")}
        with Terminal(program("TOOLDESK"), self.folder, env=env) as t:
            t.wait_text(18, 15, "Select:")
            t.type("6")
            self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(read_file(self.folder, "PROGNOS.ran"),
                         "%s %s\n" % (os.path.join(standins, "PROGNOS"),
                                       os.path.realpath(self.folder)))

    def test_a_missing_outside_program_is_reported(self):
        # A copy of the program stands alone, so no stand-in beside it or in
        # its ../libexec/furlex can be found; PATH holds no DBPOST either.
        alone = os.path.join(self.scratch, "bin")
        os.mkdir(alone)
        shutil.copy2(program("TOOLDESK"), alone)
        errors = os.path.join(self.scratch, "stderr")
        env = {"PATH": "/usr/bin:/bin"}
        with Terminal("%s 2> %s" % (os.path.join(alone, "TOOLDESK"), errors), self.folder,
                      env=env) as t:
            t.wait_text(18, 15, "Select:")
            t.type("4")
            self.assertEqual(t.wait_exit(), 1)
        self.assertEqual(read_file(self.scratch, "stderr"),
                         "TOOLDESK: cannot start DBPOST: not found\n")


if __name__ == "__main__":
    unittest.main()
