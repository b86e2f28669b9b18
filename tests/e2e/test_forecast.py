"""The forecast in a real terminal: TOOLDESK -> "6" PROGNOS, then "7" RAZAVU
with one weight changed -> PROGNOS with the chances in a new order; and
FACTORS read and written back unchanged through RAZAVU. The race folder holds
a rated race with every element file of that race (prognos/testdata), and
no outside program is on PATH, so FURLEX's own PROGNOS and RAZAVU run."""

import os
import shutil
import unittest

from furlex_e2e import (BIN, SOURCE_DIR, Terminal, items_of, make_race_folder, program,
                        read_file)

TESTDATA = os.path.join(SOURCE_DIR, "prognos", "testdata")
RACE_FILES = ["DATA", "CHTLATE.DAT", "CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT",
              "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS"]
PLAIN_PATH = "/usr/local/bin:/usr/bin:/bin"
FACTOR_NAMES = ["RATING", "STRETCH", "SPEED", "CLASS", "MONEY", "JOCKEY", "LAST", "MARGIN"]
HORSE_ROWS = range(5, 15)  # rows 5 to 14, counted from 1


def fixture(name):
    with open(os.path.join(TESTDATA, name), "rb") as f:
        return f.read()


def forecast(rows):
    """The horse rows of PROGNOS's screen: (slot, name, chance in %)."""
    horses = []
    for row in HORSE_ROWS:
        text = rows[row - 1]
        if text.strip():
            horses.append((int(text[5:9]), text[10:28].strip(), float(text[39:44])))
    return horses


class ForecastTest(unittest.TestCase):
    def setUp(self):
        files = {name: fixture(name) for name in RACE_FILES}
        # The rating alone to begin with.
        files["FACTORS"] = ('"RATING",10\r\n"STRETCH",0\r\n"SPEED",0\r\n"CLASS",0\r\n'
                            '"MONEY",0\r\n"JOCKEY",0\r\n"LAST",0\r\n"MARGIN",20\r\n')
        self.folder = make_race_folder("1", files)
        self.data = items_of(read_file(self.folder, "DATA"))
        self.speed = [float(v) for v in items_of(read_file(self.folder, "CHTPACE.DAT"))[:10]]
        self.rating = [float(v) for v in self.data[1:11]]

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, name):
        """Starts one of the ten programs, or PROGNOS or RAZAVU from
        libexec/furlex."""
        path = program(name)
        if name in ("PROGNOS", "RAZAVU"):
            path = os.path.join(BIN, "..", "libexec", "furlex", name)
        return Terminal(path, self.folder, env={"PATH": PLAIN_PATH})

    def answer(self, t, row, column, text):
        t.wait_text(row, column, "? ")
        t.type(text)

    def razavu(self, t, answers):
        """Answers RAZAVU's eight questions and confirms."""
        t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
        for i, answer in enumerate(answers):
            self.answer(t, 6 + i, 58, answer)
        self.answer(t, 23, 16, "Y")

    def check_forecast(self, rows):
        """The forecast shows every rated horse of DATA once, best chance
        first, the chances adding up to 100 %."""
        horses = forecast(rows)
        rated = [(k + 1, self.data[11 + k]) for k in range(10)
                 if float(self.data[1 + k]) != 0 and float(self.data[34 + k]) != 0]
        self.assertEqual(sorted((slot, name) for slot, name, _ in horses),
                         sorted((slot, name[:18].strip()) for slot, name in rated))
        chances = [h[2] for h in horses]
        self.assertEqual(chances, sorted(chances, reverse=True))
        self.assertAlmostEqual(sum(chances), 100, delta=0.1 * len(chances))
        return horses

    def test_a_changed_weight_changes_the_order_of_the_chances(self):
        with self.start("TOOLDESK") as t:
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "6")
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            self.assertEqual(rows[0].strip(), "FURLEX PREDICTIONS")
            self.assertEqual(rows[1][:21], "6/14/26     SAMPLE/1/")
            before = self.check_forecast(rows)
            # The rating alone: the best (lowest) rating first.
            self.assertEqual([h[0] for h in before],
                             sorted((h[0] for h in before), key=lambda s: self.rating[s - 1]))
            t.key("x")

            # Speed alone instead: the order of the speed figures.
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "7")
            self.razavu(t, ["0", "", "10", "", "", "", "", ""])
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            after = self.check_forecast(rows)
            self.assertNotEqual([h[0] for h in after], [h[0] for h in before], t.show())
            self.assertEqual([h[0] for h in after],
                             sorted((h[0] for h in after), key=lambda s: -self.speed[s - 1]))
            self.assertTrue(rows[22].startswith("RATING 0  STRETCH 0  SPEED 10  CLASS 0"),
                            t.show())
            t.key("x")

            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "5")
            self.assertEqual(t.wait_exit(), 0, t.show())
        factors = items_of(read_file(self.folder, "FACTORS"))
        self.assertEqual(factors[0::2], FACTOR_NAMES)
        self.assertEqual(factors[1::2], ["0", "0", "10", "0", "0", "0", "0", "20"])

    def test_factors_read_and_written_back_unchanged(self):
        kept = ('"RATING",0.123457\r\n"STRETCH",9.99999\r\n"SPEED",0\r\n"CLASS",1e-07\r\n'
                '"MONEY",7\r\n"JOCKEY",0.3\r\n"LAST",4.04\r\n"MARGIN",99.5\r\n')
        written = kept.replace("1e-07", "0.0000001")  # the same float, as FURLEX writes it
        with open(os.path.join(self.folder, "FACTORS"), "w", newline="") as out:
            out.write(kept)
        with self.start("RAZAVU") as t:
            rows = t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
            self.assertEqual([rows[5 + i][46:57].strip() for i in range(8)],
                             ["0.123457", "9.99999", "0", "0.0000001", "7", "0.3", "4.04",
                              "99.5"])
            self.razavu(t, [""] * 8)
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            self.check_forecast(rows)
            self.assertEqual(rows[23][:58],
                             "* overlay: a bet at the odds on offer expects to gain 99.5")
        self.assertEqual(read_file(self.folder, "FACTORS"), written)

        # Written once by FURLEX, the file comes back byte for byte.
        with self.start("RAZAVU") as t:
            self.razavu(t, [""] * 8)
            t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
        self.assertEqual(read_file(self.folder, "FACTORS"), written)


if __name__ == "__main__":
    unittest.main()
