"""The whole loop of FURLEX in a real terminal, on a race folder prepared
from the kit as `make run` prepares it (the user's own files in a
temporary XDG_DATA_HOME), with no outside program on PATH, so the programs
that FURLEX ships in libexec/furlex (DARAVIVA, DBPOST, PROGNOS and
RAZAVU) are the ones started:

RACEGATE -> PASTPERF (one horse) -> DARAVIVA -> TOOLDESK -> PLOTPICK -> the
six charts -> TOOLDESK -> PROGNOS -> TOOLDESK -> quit.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

from furlex_e2e import BIN, SOURCE_DIR, Terminal, items_of, read_file

OUTSIDE = ["DARAVIVA", "PROGNOS", "RAZAVU", "DBPOST"]
PLAIN_PATH = "/usr/local/bin:/usr/bin:/bin"
BLACK_ON_CYAN = "30;46"
PLOTPICK_PROMPT = "Please enter 1,2,3,4,5,6 or 7"
# Chart menu answer, program, title and its place, first row of the horse
# list.
CHARTS = [("1", "CHTPACE", 2, 18, "Speed Data Chart", 2),
          ("2", "CHTLATE", 23, 17, "Stretch Run Data Chart", 2),
          ("3", "CHTGRADE", 23, 24, "CLASS DATA CHART", 3),
          ("4", "CHTPURSE", 22, 17, "Times in Money Data Chart", 3),
          ("5", "CHTRIDER", 22, 12, "Jockey Winning Record Data Chart", 3),
          ("6", "CHTPRIOR", 22, 18, "Finish Last Race Data Chart", 3)]
PRESETS = ["ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE"]
HORSE = "COPPER LANTERN"  # listed in the kit's AVERAGES.TXT


def blank(rows):
    return all(row.strip() == "" for row in rows)


class WholeLoopTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="furlex-loop-")
        self.race = os.path.join(self.root, "race")
        self.stderr = os.path.join(self.root, "stderr")
        self.data_home = os.path.join(self.root, "data")
        subprocess.run(["sh", os.path.join(SOURCE_DIR, "scripts", "prepare_race_folder.sh"),
                        os.path.join(SOURCE_DIR, "kit"), self.race], check=True,
                       env=dict(os.environ, XDG_DATA_HOME=self.data_home,
                                HOME=os.path.join(self.root, "home")))
        for name in OUTSIDE:
            for directory in PLAIN_PATH.split(":"):
                self.assertFalse(os.path.exists(os.path.join(directory, name)),
                                 "a real %s on the test's PATH" % name)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def start(self, name):
        return Terminal("%s 2> %s" % (os.path.join(BIN, name), self.stderr), self.race,
                        env={"PATH": PLAIN_PATH})

    def answer(self, t, row, column, text):
        """Waits for the question form's "? " at row, column and answers."""
        t.wait_text(row, column, "? ")
        t.type(text)

    def set_up_race(self, t):
        t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
        self.assertEqual(t.colours(1, 1), BLACK_ON_CYAN)
        t.key("x")
        t.wait_text(3, 10, "DATE of RACE (MO/DAY/YR): ")
        t.type("6/14/26")
        t.wait_text(5, 10, "TRACK/RACE NUMBER/CLASS:  ")
        t.type("SAMPLE/1/ALW")
        for i, name in enumerate([HORSE, "", "", "", ""]):
            self.answer(t, 17 + i, 20, name)
        t.wait_text(23, 30, "Correct (Y/N)? ")
        t.type("Y")

    def rate_one_horse(self, t):
        t.wait_text(12, 18, "Enter distance of this race in furlongs ")
        t.type("8")
        t.wait_text(12, 20, "<<<< BE SURE CAPS LOCK IS ON >>>>>")
        t.wait_text(20, 25, "HIT ANY KEY TO CONTINUE")
        t.key("x")
        t.wait_text(1, 55, "Weight this race ")
        t.wait_text(2, 5, HORSE[:21])
        t.type("122")
        # The last race: winner speed, post position, distance, weight.
        for column, text in [(12, "1.372"), (35, "4"), (52, "8"), (64, "120")]:
            self.answer(t, 5, column, text)
        # Points of call: 1st, 2nd, 3rd, stretch, finish.
        for column, text in [(9, "3"), (26, "2"), (43, "2"), (59, "1"), (74, "0")]:
            self.answer(t, 7, column, text)
        # The horse is in AVERAGES.TXT: no database question, no 2nd and 3rd
        # race.
        rows = t.wait_text(23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)? ")
        self.assertEqual(rows[7][3:13], "-" * 10)
        self.assertNotIn("NO DATA IN DATABASE", "\n".join(rows))
        t.type("Y")
        t.wait_text(5, 10, "Change past performance data before proceeding (Y/N)?")
        t.type("N")

    def enter_runners(self, t, text):
        """DARAVIVA's question of the runners in the race."""
        t.wait_text(2, 42, ">>> RUNNERS IN THE RACE  <<<")
        self.answer(t, 5, 64, text)

    def enter_elements(self, t, answers):
        """DARAVIVA's screen of HORSE: the six answers, then "Y"."""
        t.wait_text(2, 5, HORSE)
        t.wait_text(2, 26, ">>> HANDICAPPING ELEMENTS  <<<")
        for row, text in zip([4, 6, 9, 11, 13, 15], answers):
            self.answer(t, row, 64, text)
        self.answer(t, 23, 55, "Y")

    def walk_the_charts(self, t, markers):
        """Each chart lists the race's horses; `markers` gives the row of
        slot 6's marker on the charts of DARAVIVA's files."""
        t.wait_text(5, 22, "FURLEX UTILITY MENU")
        self.answer(t, 18, 22, "1")
        for answer, chart, row, column, title, first in CHARTS:
            t.wait_text(19, 10, PLOTPICK_PROMPT)
            self.answer(t, 19, 40, answer)
            t.wait_text(row, column, title)
            rows = t.wait_text(16, 50, "   Return to Chart Menu")
            self.assertEqual(rows[first - 1][49:60], "1  ALYSHEBA", chart)
            self.assertEqual(rows[first + 4][49:52 + len(HORSE)], "6  " + HORSE, chart)
            if chart in markers:
                self.assertEqual(rows[markers[chart] - 1][27:29], "6,", chart + "\n" + t.show())
            t.key("x")
        t.wait_text(19, 10, PLOTPICK_PROMPT)
        self.answer(t, 19, 40, "7")

    def test_the_whole_loop_on_the_kit(self):
        with self.start("RACEGATE") as t:
            self.set_up_race(t)
            self.rate_one_horse(t)

            self.enter_runners(t, "8")
            t.wait_text(2, 26, ">>> HANDICAPPING ELEMENTS  <<<")
            self.assertEqual(t.colours(2, 26), BLACK_ON_CYAN)
            self.enter_elements(t, ["78", "6.4", "4", "22", "3", "9-2"])

            # Speed 78 / 5 rounds to row 16; class 6.4 + 5 to 11; 4 times in
            # the money + 5 is 9; 22 per cent is jockey figure 3, + 7 is 10;
            # 3rd last time + 7 is 10.
            self.walk_the_charts(t, {"CHTPACE": 16, "CHTGRADE": 11, "CHTPURSE": 9,
                                     "CHTRIDER": 10, "CHTPRIOR": 10})

            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "6")
            rows = t.wait_text(25, 21, "HIT ANY KEY TO GO ON TO THE UTILITY MENU")
            self.check_forecast(rows)
            # The odds typed in DARAVIVA are on offer; the seven other
            # runners of the eight are priced together.
            horse = [row for row in rows[4:10] if row[10:28].strip() == HORSE][0]
            self.assertEqual(horse[73:79].strip(), "9-2", t.show())
            self.assertEqual(rows[5][:22], "          the 7 others", t.show())
            t.key("x")

            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "5")
            self.assertEqual(t.wait_exit(timeout=10), 0, t.show())
            t.wait_for(blank)
        self.assertEqual(read_file(self.root, "stderr"), "")

    def test_every_way_out_of_the_utility_menu_to_an_outside_program(self):
        names = ",".join('"%s"' % n for n in PRESETS + [HORSE, "", "", "", "",
                                                         "6/14/26", "SAMPLE/1/ALW"]) + "\r\n"
        for name in ("NAMES", "DATA"):  # a race set up, not yet rated
            with open(os.path.join(self.race, name), "w", newline="") as out:
                out.write(names)
        with self.start("TOOLDESK") as t:
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "7")
            rows = t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
            in_force = [rows[5 + i][46:57].strip() for i in range(9)]
            for i in range(9):  # Enter keeps each value
                t.wait_text(6 + i, 58, "? ")
                t.type("")
            self.answer(t, 23, 16, "Y")
            rows = t.wait_text(1, 32, "FURLEX PREDICTIONS")
            t.wait_text(6, 6, "No predictions yet: the race in DATA has not been rated.")
            t.key("x")
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "2")
            self.enter_runners(t, "")
            self.enter_elements(t, ["", "", "", "", "", ""])
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "4")
            t.wait_text(2, 31, "ADD DATA TO DATABASE")
            t.wait_text(6, 6, "Nothing is posted: the race in DATA has not been rated.")
            t.wait_text(23, 31, "HIT ANY KEY TO QUIT")
            t.key("x")
            self.assertEqual(t.wait_exit(timeout=10), 0, t.show())
            t.wait_for(blank)
        self.assertEqual(read_file(self.root, "stderr"), "")
        # DARAVIVA wrote the six files with the elements not known; nothing
        # was posted to the database.
        self.assertEqual(read_file(self.race, "ODDS"),
                         '2.5,3,10,2,3.5,0,0,0,0,0,"6/14/26","SAMPLE/1/ALW",' +
                         ",".join('"%s"' % n for n in PRESETS + [HORSE, "", "", "", ""]) +
                         "\r\n")
        with open(os.path.join(SOURCE_DIR, "kit", "AVERAGES.TXT"), "rb") as kit:
            self.assertEqual(read_file(self.race, "AVERAGES.TXT").encode("latin-1"), kit.read())
        self.assertFalse(os.path.exists(os.path.join(self.race, "AVERAGES.BAK")))
        # RAZAVU wrote the user's factor values through the race folder's
        # link, which stays a link.
        self.assertTrue(os.path.islink(os.path.join(self.race, "FACTORS")))
        self.assertEqual(read_file(os.path.join(self.data_home, "furlex"), "FACTORS"),
                         read_file(self.race, "FACTORS"))
        factors = items_of(read_file(self.race, "FACTORS"))
        self.assertEqual(factors[0::2], ["RATING", "STRETCH", "SPEED", "CLASS", "MONEY",
                                         "JOCKEY", "LAST", "MARKET", "MARGIN"])
        self.assertEqual(factors[1::2], in_force)

    def check_forecast(self, rows):
        """The forecast as PROGNOS shows it agrees with the race folder: the
        race of DATA, the user's horse (no preset horse) and the others, the
        chances adding up to 100 %, and every element file that is not there
        or is of another race named as left out."""
        data = items_of(read_file(self.race, "DATA"))
        self.assertEqual(data[21:24], ["6/14/26", "SAMPLE/1/ALW", "8"])
        self.assertEqual(rows[1].split(), ["6/14/26", "SAMPLE/1/ALW", "Distance:", "8",
                                           "furlongs"])
        horses = [row for row in rows[4:10] if row[:4].strip()]
        others = [row for row in rows[4:10] if row.strip() and not row[:4].strip()]
        names = [row[10:28].strip() for row in horses]
        self.assertEqual(names, [HORSE], "\n".join(rows))
        self.assertEqual(horses[0][5:9].strip(), "6")
        chances = [float(row[39:44]) for row in horses + others]
        self.assertAlmostEqual(sum(chances), 100, delta=0.1 * len(chances))
        for row in horses:
            rating = data[1 + int(row[5:9]) - 1]
            self.assertEqual(row[29:38].strip(), rating)
            self.assertRegex(row[67:72], r"^(EVEN|\d+-\d+) *$")
        left_out = []
        for name in ["CHTLATE.DAT", "CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT",
                     "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS"]:
            if not os.path.exists(os.path.join(self.race, name)):
                left_out.append(name + " left out: not there")
            elif name != "CHTLATE.DAT":
                items = items_of(read_file(self.race, name))
                if items[10:22] != data[21:23] + data[11:21]:
                    left_out.append(name + " left out: of another race")
        shown = [row.rstrip() for row in rows[14:21] if row.strip()]
        self.assertEqual(len(shown), len(left_out), "\n".join(rows))
        for line, want in zip(shown, left_out):
            self.assertTrue(line.startswith(want), line)
        self.assertTrue(rows[21].startswith("RATING "), rows[21])
        self.assertTrue(rows[22].startswith("MARKET "), rows[22])
        self.assertTrue(rows[23].startswith("* overlay: "), rows[23])


if __name__ == "__main__":
    unittest.main()
