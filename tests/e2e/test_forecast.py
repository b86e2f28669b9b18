"""The forecast in a real terminal: TOOLDESK -> "6" PROGNOS, then "7" RAZAVU
with one weight changed -> PROGNOS with the chances in a new order; FACTORS
read and written back unchanged through RAZAVU; and DARAVIVA asking the
runners of the race, then PROGNOS pricing the user's horses against the
others. The race folder holds a rated race with every element file of that
race (prognos/testdata), and no outside program is on PATH, so FURLEX's own
DARAVIVA, PROGNOS and RAZAVU run."""

import os
import shutil
import unittest

from furlex_e2e import (BIN, SOURCE_DIR, Terminal, items_of, make_race_folder, program,
                        read_file)

TESTDATA = os.path.join(SOURCE_DIR, "prognos", "testdata")
RACE_FILES = ["DATA", "CHTLATE.DAT", "CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT",
              "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS"]
PLAIN_PATH = "/usr/local/bin:/usr/bin:/bin"
FACTOR_NAMES = ["RATING", "STRETCH", "SPEED", "CLASS", "MONEY", "JOCKEY", "LAST", "MARKET",
                "MARGIN"]
HORSE_ROWS = range(5, 11)  # rows 5 to 10, counted from 1
ELEMENT_ROWS = [4, 6, 9, 11, 13, 15]


def fixture(name):
    with open(os.path.join(TESTDATA, name), "rb") as f:
        return f.read()


def forecast(rows):
    """The horse rows of PROGNOS's screen: (slot, name, chance in %); the
    others' row has slot 0 and its text for a name."""
    horses = []
    for row in HORSE_ROWS:
        text = rows[row - 1]
        if text.strip():
            slot = int(text[5:9]) if text[:4].strip() else 0
            horses.append((slot, text[10:28].strip(), float(text[39:44])))
    return horses


class ForecastTest(unittest.TestCase):
    def setUp(self):
        files = {name: fixture(name) for name in RACE_FILES}
        # The rating alone to begin with.
        files["FACTORS"] = ('"RATING",10\r\n"STRETCH",0\r\n"SPEED",0\r\n"CLASS",0\r\n'
                            '"MONEY",0\r\n"JOCKEY",0\r\n"LAST",0\r\n"MARKET",0\r\n'
                            '"MARGIN",20\r\n')
        self.folder = make_race_folder("1", files)
        self.data = items_of(read_file(self.folder, "DATA"))
        self.speed = [float(v) for v in items_of(read_file(self.folder, "CHTPACE.DAT"))[:10]]
        self.rating = [float(v) for v in self.data[1:11]]

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, name):
        """Starts one of the ten programs, or DARAVIVA, PROGNOS or RAZAVU
        from libexec/furlex."""
        path = program(name)
        if name in ("DARAVIVA", "PROGNOS", "RAZAVU"):
            path = os.path.join(BIN, "..", "libexec", "furlex", name)
        return Terminal(path, self.folder, env={"PATH": PLAIN_PATH})

    def answer(self, t, row, column, text):
        t.wait_text(row, column, "? ")
        t.type(text)

    def razavu(self, t, answers):
        """Answers RAZAVU's nine questions and confirms."""
        t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
        for i, answer in enumerate(answers):
            self.answer(t, 6 + i, 58, answer)
        self.answer(t, 23, 16, "Y")

    def check_forecast(self, rows, others=None):
        """The forecast shows every horse of the user's own in DATA once
        (slots 6 to 10; no preset horse), best chance first, and `others`,
        when given, in a row of their own; the chances add up to 100 %."""
        shown = forecast(rows)
        horses = [h for h in shown if h[0] != 0]
        users = [(k + 1, self.data[11 + k]) for k in range(5, 10) if self.data[11 + k]]
        self.assertEqual(sorted((slot, name) for slot, name, _ in horses),
                         sorted((slot, name[:18].strip()) for slot, name in users))
        chances = [h[2] for h in horses]
        self.assertEqual(chances, sorted(chances, reverse=True))
        if others is None:
            self.assertEqual(len(shown), len(horses))
        else:
            self.assertEqual(shown[-1][:2], (0, others))
        self.assertAlmostEqual(sum(h[2] for h in shown), 100, delta=0.1 * len(shown))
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
            self.razavu(t, ["0", "", "10", "", "", "", "", "", ""])
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            after = self.check_forecast(rows)
            self.assertNotEqual([h[0] for h in after], [h[0] for h in before], t.show())
            self.assertEqual([h[0] for h in after],
                             sorted((h[0] for h in after), key=lambda s: -self.speed[s - 1]))
            self.assertTrue(rows[21].startswith("RATING 0  STRETCH 0  SPEED 10  CLASS 0"),
                            t.show())
            t.key("x")

            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "5")
            self.assertEqual(t.wait_exit(), 0, t.show())
        factors = items_of(read_file(self.folder, "FACTORS"))
        self.assertEqual(factors[0::2], FACTOR_NAMES)
        self.assertEqual(factors[1::2], ["0", "0", "10", "0", "0", "0", "0", "0", "20"])

    def test_factors_read_and_written_back_unchanged(self):
        kept = ('"RATING",0.123457\r\n"STRETCH",9.99999\r\n"SPEED",0\r\n"CLASS",1e-07\r\n'
                '"MONEY",7\r\n"JOCKEY",0.3\r\n"LAST",4.04\r\n"MARKET",-2.5\r\n'
                '"MARGIN",99.5\r\n')
        written = kept.replace("1e-07", "0.0000001")  # the same float, as FURLEX writes it
        with open(os.path.join(self.folder, "FACTORS"), "w", newline="") as out:
            out.write(kept)
        with self.start("RAZAVU") as t:
            rows = t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
            self.assertEqual([rows[5 + i][46:57].strip() for i in range(9)],
                             ["0.123457", "9.99999", "0", "0.0000001", "7", "0.3", "4.04",
                              "-2.5", "99.5"])
            self.razavu(t, [""] * 9)
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            self.check_forecast(rows)
            self.assertEqual(rows[23][:58],
                             "* overlay: a bet at the odds on offer expects to gain 99.5")
        self.assertEqual(read_file(self.folder, "FACTORS"), written)

        # Written once by FURLEX, the file comes back byte for byte.
        with self.start("RAZAVU") as t:
            self.razavu(t, [""] * 9)
            t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
        self.assertEqual(read_file(self.folder, "FACTORS"), written)

    def test_the_runners_asked_in_daraviva_price_the_users_horses_against_the_rest(self):
        # The race as set up: NAMES holds DATA's names, date and race.
        names = self.data[11:23]
        with open(os.path.join(self.folder, "NAMES"), "w", newline="") as out:
            out.write(",".join('"%s"' % text for text in names) + "\r\n")
        with self.start("TOOLDESK") as t:
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "2")
            t.wait_text(2, 42, ">>> RUNNERS IN THE RACE  <<<")
            self.answer(t, 5, 64, "10")
            # The four horses of the user's own, their elements as the
            # race's chart files hold them, each at 6-1 on offer.
            for name in ["COPPER LANTERN", "MIDNIGHT TALLY", "RIVER OF SALT", "THISTLE CROWN"]:
                t.wait_text(2, 5, name)
                for row, text in zip(ELEMENT_ROWS, ["80", "5", "3", "12", "2", "6-1"]):
                    self.answer(t, row, 64, text)
                self.answer(t, 23, 55, "Y")
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "6")
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            horses = self.check_forecast(rows, others="the 6 others")
            # Alike but for their ratings, which alone weigh: the best rating
            # first, each offered at 6-1.
            self.assertEqual([h[0] for h in horses],
                             sorted((h[0] for h in horses), key=lambda s: self.rating[s - 1]))
            for row in rows[4:8]:
                self.assertEqual(row[73:79].strip(), "6-1", t.show())
            self.assertEqual(rows[11].strip(), "", "the runners are known")
            t.key("x")
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "5")
            self.assertEqual(t.wait_exit(), 0, t.show())
        elements = items_of(read_file(self.folder, "ELEMENTS"))
        self.assertEqual(len(elements), 38)
        self.assertEqual(elements[37], "10")


if __name__ == "__main__":
    unittest.main()
