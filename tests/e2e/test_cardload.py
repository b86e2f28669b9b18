"""CARDLOAD in a real terminal: a small card of the test's own, a race picked
on CARDLOAD's screen, its horses taken as offered, then TOOLDESK, the chart
menu and the speed chart showing the loaded horses, and the forecast pricing
them; and CARDLOAD without a screen, its report of a race not on the card."""

import os
import shutil
import subprocess
import tempfile
import unittest

from furlex_e2e import SOURCE_DIR, Terminal, make_race_folder, program, read_file

FIELDS = 1435


def horse_line(race, number, name, morning_line, races=3):
    """One horse's line in the past-performance layout: a mile today, its
    past races at six furlongs."""
    fields = [""] * FIELDS

    def put(field, value):
        fields[field - 1] = value

    def text(field, value):
        put(field, '"%s"' % value)

    text(1, "AQU"), put(2, "20251228"), put(3, str(race)), put(6, "1760"), text(7, "D")
    text(11, "Alw 50000"), put(35, "40"), put(36, "8"), text(43, str(number))
    put(44, morning_line), text(45, name), put(51, "121")
    put(98, "2"), put(99, "3"), put(100, "1")
    for k in range(1, races + 1):
        at = k - 1
        put(256 + at, "202511%02d" % (20 - k)), text(276 + at, "AQU"), put(296 + at, "5")
        put(316 + at, "1320"), put(346 + at, "8"), put(356 + at, str(number)), put(506 + at, "120")
        put(516 + at, "3.40"), text(536 + at, "Alw50000n1x"), put(616 + at, str(k + 1))
        put(666 + at, "1.5"), put(686 + at, "2"), put(726 + at, "1"), put(746 + at, "0.5")
        put(846 + at, str(80 + number)), put(1036 + at, "70.%02d" % (10 * number))
    return ",".join(fields) + "\r\n"


CARD = (horse_line(1, 1, "OTHER RACE", "2.00") +
        horse_line(2, 1, "NORTHERN MIST", "5.00") +
        horse_line(2, 2, "QUICK SILVER", "2.50") +
        horse_line(2, 3, "ONE START ONLY", "0.80", races=1) +
        horse_line(2, 4, "BLUE MOUNTAIN", "8.00"))
LOADED = ["NORTHERN MIST", "QUICK SILVER", "BLUE MOUNTAIN"]


class CardloadTest(unittest.TestCase):
    def setUp(self):
        kit = os.path.join(SOURCE_DIR, "kit")
        files = {}
        for name in ("CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT",
                     "CHTPRIOR.DAT"):
            with open(os.path.join(kit, name), "rb") as f:
                files[name] = f.read()
        self.folder = make_race_folder("1", files)
        self.scratch = tempfile.mkdtemp(prefix="furlex-e2e-card-")
        self.card = os.path.join(self.scratch, "card.csv")
        with open(self.card, "wb") as out:
            out.write(CARD.encode("latin-1"))

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def test_a_race_picked_on_the_screen_reaches_the_speed_chart(self):
        with Terminal("%s %s" % (program("CARDLOAD"), self.card), self.folder) as t:
            t.wait_text(22, 3, "Race number (Q to quit)? ")
            t.wait_for("2     8.00 f        dirt         Alw 50000                  4")
            t.type("7")
            t.wait_text(24, 3, 'There is no race "7" on this card')
            t.type("2")
            t.wait_for("Up to five program numbers (Enter: 1,2,4; R: races)? ")
            rows = t.screen()
            self.assertIn("3    ONE START ONLY      4-5", rows[5])
            self.assertIn("no: no race 2, not in the database", rows[5])
            t.type("3")
            t.wait_text(24, 3, "3 cannot be rated: no race 2, not in the database.")
            t.type("")
            t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
            for name in LOADED:
                t.wait_for(name)
            t.key("x")
            t.wait_text(18, 15, "Select:")
            t.type("1")
            t.wait_text(19, 10, "Please enter 1,2,3,4,5,6 or 7")
            t.type("1")
            t.wait_text(2, 18, "Speed Data Chart")
            rows = t.screen()
            for slot, name in enumerate(LOADED, start=6):
                self.assertEqual(rows[slot][49:49 + 3 + len(name)], "%-2d %s" % (slot, name),
                                 t.show())
            t.wait_for("AQU/2/Alw 50000")
            t.wait_for("12/28/25")
            t.key("x")
            t.wait_text(19, 10, "Please enter 1,2,3,4,5,6 or 7")
            t.type("7")
            # Priced: the loaded horses against the one other runner, every
            # file of the same race.
            t.wait_text(18, 15, "Select:")
            t.type("6")
            t.wait_for("FURLEX PREDICTIONS")
            rows = t.wait_for("the 1 other")
            for name in LOADED:
                self.assertTrue(any(name in row for row in rows), t.show())
            self.assertFalse(any("left out" in row for row in rows), t.show())
            t.key("x")
            t.wait_text(18, 15, "Select:")
            t.type("5")
            self.assertEqual(t.wait_exit(), 0)
        data = read_file(self.folder, "DATA")
        for name in LOADED:
            self.assertIn('"%s"' % name, data)
        self.assertIn('"12/28/25","AQU/2/Alw 50000","8.00"', data)

    def test_without_a_screen_a_race_not_on_the_card_is_one_line(self):
        before = sorted(os.listdir(self.folder))
        result = subprocess.run([program("CARDLOAD"), self.card, "--race", "9"], cwd=self.folder,
                                capture_output=True, stdin=subprocess.DEVNULL, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(),
                         "CARDLOAD: %s: field 3 (race number): no race 9 on this card "
                         "(races 1, 2)\n" % self.card)
        self.assertEqual(sorted(os.listdir(self.folder)), before)
        rated = subprocess.run([program("CARDLOAD"), self.card, "--race", "2", "--horses", "4,2"],
                               cwd=self.folder, capture_output=True, stdin=subprocess.DEVNULL,
                               timeout=60)
        self.assertEqual(rated.returncode, 0, rated.stderr)
        lines = rated.stdout.decode().splitlines()
        self.assertEqual([line[:22] for line in lines],
                         ["2   QUICK SILVER      ", "4   BLUE MOUNTAIN     "])

    def test_a_folder_not_prepared_gets_the_advice_on_either_way(self):
        empty = tempfile.mkdtemp(prefix="furlex-e2e-empty-", dir=self.scratch)
        report = "CARDLOAD: cannot start: this folder lacks DISPLAY and AVERAGES.TXT"
        result = subprocess.run([program("CARDLOAD"), self.card, "--race", "2"], cwd=empty,
                                capture_output=True, stdin=subprocess.DEVNULL, timeout=60)
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines()
        self.assertEqual(lines[0], report)
        self.assertIn("prepare_race_folder.sh", lines[2])
        with Terminal("%s %s" % (program("CARDLOAD"), self.card), empty) as t:
            self.assertEqual(t.wait_exit(), 1)
            t.wait_for(report)
            t.wait_for("prepare_race_folder.sh")
        self.assertEqual(os.listdir(empty), [])


if __name__ == "__main__":
    unittest.main()
