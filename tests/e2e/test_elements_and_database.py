"""The user's own race on every chart, and a horse database that learns, in
a real terminal. Race folders are prepared as `make run` prepares them, the
user's own files in a temporary XDG_DATA_HOME, with no outside program on
PATH, so the DARAVIVA and DBPOST that FURLEX ships are the ones started.

1. A race typed with two horses of the user's own: RACEGATE -> PASTPERF ->
   DARAVIVA (their elements) -> TOOLDESK -> every chart shows the race, the
   two horses and their values -> DBPOST posts them to the user's database.
2. A horse posted from a first race folder is found by PASTPERF in a second
   race folder that shares the database: no database question, and no 2nd
   and 3rd race screens.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

from furlex_e2e import BIN, SOURCE_DIR, Terminal, read_file

PLAIN_PATH = "/usr/local/bin:/usr/bin:/bin"
PLOTPICK_PROMPT = "Please enter 1,2,3,4,5,6 or 7"
DATE, TRACK = "7/04/26", "BEL/5/STK"
HORSES = ["IRON GATE", "QUIET HARBOR"]  # not in the kit's database
# The elements typed for each horse, in the order asked.
ELEMENTS = {"IRON GATE": ["95", "7", "4", "22", "1", "5-2"],
            "QUIET HARBOR": ["70", "3", "9", "9", "7", "12-1"]}
ELEMENT_ROWS = [4, 6, 9, 11, 13, 15]
# Chart menu answer, program, title and its place, first row of the horse
# list, where the date and the track/race/class text stand, and the marker
# rows of slots 6 and 7 for the elements above (None: not DARAVIVA's file).
CHARTS = [
    ("1", "CHTPACE", 2, 18, "Speed Data Chart", 2, (22, 60), (21, 60), (19, 14)),
    ("2", "CHTLATE", 23, 17, "Stretch Run Data Chart", 2, (22, 55), (23, 55), None),
    ("3", "CHTGRADE", 23, 24, "CLASS DATA CHART", 3, (21, 50), (22, 50), (12, 8)),
    ("4", "CHTPURSE", 22, 17, "Times in Money Data Chart", 3, (21, 50), (22, 50), (9, 11)),
    ("5", "CHTRIDER", 22, 12, "Jockey Winning Record Data Chart", 3, (21, 55), (22, 55),
     (10, 15)),
    ("6", "CHTPRIOR", 22, 18, "Finish Last Race Data Chart", 3, (21, 55), (22, 55), (8, 12)),
]
KIT_NAMES = ["COPPER LANTERN", "MIDNIGHT TALLY", "RIVER OF SALT", "THISTLE CROWN",
             "WINTER LEDGER"]


def listed(slot, name):
    """DBPOST's row of a horse new to the database, up to its new value."""
    return "%-6d%-30s  new" % (slot, name)


class ElementsAndDatabaseTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="furlex-db-")
        self.data_home = os.path.join(self.root, "data")
        self.database = os.path.join(self.data_home, "furlex", "AVERAGES.TXT")
        self.stderr = os.path.join(self.root, "stderr")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def prepare(self, name):
        race = os.path.join(self.root, name)
        subprocess.run(["sh", os.path.join(SOURCE_DIR, "scripts", "prepare_race_folder.sh"),
                        os.path.join(SOURCE_DIR, "kit"), race], check=True,
                       env=dict(os.environ, XDG_DATA_HOME=self.data_home,
                                HOME=os.path.join(self.root, "home")))
        return race

    def start(self, race):
        return Terminal("%s 2>> %s" % (os.path.join(BIN, "RACEGATE"), self.stderr), race,
                        env={"PATH": PLAIN_PATH})

    def answer(self, t, row, column, text):
        """Waits for the question form's "? " at row, column and answers."""
        t.wait_text(row, column, "? ")
        t.type(text)

    def set_up_race(self, t, horses):
        t.wait_text(20, 28, "HIT ANY KEY TO CONTINUE")
        t.key("x")
        t.wait_text(3, 10, "DATE of RACE (MO/DAY/YR): ")
        t.type(DATE)
        t.wait_text(5, 10, "TRACK/RACE NUMBER/CLASS:  ")
        t.type(TRACK)
        for i, name in enumerate((horses + [""] * 5)[:5]):
            self.answer(t, 17 + i, 20, name)
        self.answer(t, 23, 43, "Y")
        t.wait_text(12, 18, "Enter distance of this race in furlongs ")
        t.type("8")
        t.wait_text(20, 25, "HIT ANY KEY TO CONTINUE")
        t.key("x")

    def enter_last_race(self, t, name):
        t.wait_text(1, 55, "Weight this race ")
        t.wait_text(2, 5, name)
        t.type("122")
        for column, text in [(12, "1.372"), (35, "4"), (52, "8"), (64, "120")]:
            self.answer(t, 5, column, text)
        for column, text in [(9, "3"), (26, "2"), (43, "2"), (59, "1"), (74, "0")]:
            self.answer(t, 7, column, text)

    def rate_new_horse(self, t, name):
        """A horse the database does not know: its earlier races declined."""
        self.enter_last_race(t, name)
        t.wait_text(8, 4, "NO DATA IN DATABASE FOR THIS HORSE.")
        self.answer(t, 8, 74, "N")
        self.answer(t, 23, 55, "Y")

    def enter_runners(self, t, text):
        t.wait_text(2, 42, ">>> RUNNERS IN THE RACE  <<<")
        self.answer(t, 5, 64, text)

    def enter_elements(self, t, name, answers):
        t.wait_text(2, 5, name)
        t.wait_text(2, 26, ">>> HANDICAPPING ELEMENTS  <<<")
        for row, text in zip(ELEMENT_ROWS, answers):
            self.answer(t, row, 64, text)
        self.answer(t, 23, 55, "Y")

    def post(self, t):
        """TOOLDESK's "4": DBPOST's screen, then its key."""
        t.wait_text(5, 22, "FURLEX UTILITY MENU")
        self.answer(t, 18, 22, "4")
        t.wait_text(2, 31, "ADD DATA TO DATABASE")
        rows = t.wait_text(23, 31, "HIT ANY KEY TO QUIT")
        t.key("x")
        self.assertEqual(t.wait_exit(timeout=10), 0, t.show())
        return rows

    def check_chart(self, t, chart, first, date_at, track_at, markers):
        rows = t.wait_text(16, 50, "   Return to Chart Menu")
        screen = "\n".join(rows)
        self.assertEqual(rows[first + 4][49:52 + len(HORSES[0])], "6  " + HORSES[0], screen)
        self.assertEqual(rows[first + 5][49:52 + len(HORSES[1])], "7  " + HORSES[1], screen)
        for (row, column), text in [(date_at, DATE), (track_at, TRACK)]:
            self.assertEqual(rows[row - 1][column - 1:column - 1 + len(text)], text, screen)
        for kit_text in KIT_NAMES + ["6/14/26", "SAMPLE/1/ALW"]:
            self.assertNotIn(kit_text, screen)
        if markers:
            self.assertEqual(rows[markers[0] - 1][27:29], "6,", chart + "\n" + screen)
            self.assertEqual(rows[markers[1] - 1][29:31], "7,", chart + "\n" + screen)

    def test_a_typed_race_reaches_every_chart_and_the_database(self):
        race = self.prepare("race")
        with self.start(race) as t:
            self.set_up_race(t, HORSES)
            for name in HORSES:
                self.rate_new_horse(t, name)
            t.wait_text(5, 10, "Change past performance data before proceeding (Y/N)?")
            t.type("N")
            self.enter_runners(t, "11")
            for name in HORSES:
                self.enter_elements(t, name, ELEMENTS[name])

            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "1")
            for answer, chart, row, column, title, first, date_at, track_at, markers in CHARTS:
                t.wait_text(19, 10, PLOTPICK_PROMPT)
                self.answer(t, 19, 40, answer)
                t.wait_text(row, column, title)
                self.check_chart(t, chart, first, date_at, track_at, markers)
                t.key("x")
            t.wait_text(19, 10, PLOTPICK_PROMPT)
            self.answer(t, 19, 40, "7")

            rows = self.post(t)
            self.assertEqual(rows[5][5:64],
                             "Slot  Horse                           Old value   New value")
            self.assertEqual(rows[6][5:50].rstrip(), listed(6, "IRON GATE"))
            self.assertEqual(rows[7][5:50].rstrip(), listed(7, "QUIET HARBOR"))
        self.assertEqual(read_file(self.root, "stderr"), "")

        # The two horses are in the user's database, before ZZEND; the race
        # folder's AVERAGES.TXT is still a link to it; the file as it was is
        # AVERAGES.BAK.
        self.assertEqual(os.readlink(os.path.join(race, "AVERAGES.TXT")), self.database)
        lines = read_file(os.path.dirname(self.database), "AVERAGES.TXT").split("\r\n")
        self.assertTrue(lines[-4].startswith('"IRON GATE",'), lines[-4:])
        self.assertTrue(lines[-3].startswith('"QUIET HARBOR",'), lines[-4:])
        self.assertEqual(lines[-2:], ['"ZZEND",1.4', ""])
        with open(os.path.join(SOURCE_DIR, "kit", "AVERAGES.TXT"), "rb") as kit:
            self.assertEqual(read_file(race, "AVERAGES.BAK").encode("latin-1"), kit.read())
        for name in ("CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT",
                     "CHTPRIOR.DAT", "ODDS", "ELEMENTS"):
            self.assertFalse(os.path.islink(os.path.join(race, name)), name)
        self.assertTrue(read_file(race, "ODDS").startswith("2.5,3,10,2,3.5,2.5,12,0,0,0,"))
        self.assertTrue(read_file(race, "ELEMENTS").endswith(',"11"\r\n'))

    def test_a_horse_posted_from_one_race_folder_is_known_in_the_next(self):
        first = self.prepare("first")
        with self.start(first) as t:
            self.set_up_race(t, HORSES[:1])
            self.rate_new_horse(t, HORSES[0])
            t.wait_text(5, 10, "Change past performance data before proceeding (Y/N)?")
            t.type("N")
            self.enter_runners(t, "")
            self.enter_elements(t, HORSES[0], [""] * 6)
            rows = self.post(t)
            self.assertEqual(rows[6][5:50].rstrip(), listed(6, "IRON GATE"))

        second = self.prepare("second")
        self.assertEqual(os.readlink(os.path.join(second, "AVERAGES.TXT")), self.database)
        with self.start(second) as t:
            self.set_up_race(t, HORSES[:1])
            self.enter_last_race(t, HORSES[0])
            rows = t.wait_text(23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)? ")
            self.assertEqual(rows[7][:79], "-" * 79)
            for row in rows[8:22]:  # no question, no 2nd and 3rd race screens
                self.assertEqual(row.strip(), "", "\n".join(rows))
            t.type("Y")
            t.wait_text(5, 10, "Change past performance data before proceeding (Y/N)?")
            t.type("N")
            self.enter_runners(t, "")
            self.enter_elements(t, HORSES[0], [""] * 6)
            t.wait_text(5, 22, "FURLEX UTILITY MENU")
            self.answer(t, 18, 22, "5")
            self.assertEqual(t.wait_exit(timeout=10), 0, t.show())
        self.assertEqual(read_file(self.root, "stderr"), "")


if __name__ == "__main__":
    unittest.main()
