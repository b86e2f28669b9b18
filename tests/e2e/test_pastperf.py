"""PASTPERF in a real terminal: one race from today's distance to the
hand-over to DARAVIVA, whose stand-in (a script on PATH) leaves a mark.
Screens are checked at the key questions, the result files byte for byte
against ratings worked by hand in single precision."""

import math
import os
import shutil
import struct
import tempfile
import unittest
from decimal import Decimal
from fractions import Fraction

from furlex_e2e import Terminal, make_race_folder, program, read_file

PRESETS = ["ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE"]
USER = ["RUN FAST", "", "BIG RED", "OLD, TIRED", ""]
AVERAGES = '"BIG RED",1.25\r\n"OTHER",1.5\r\n"ZZEND",1.3\r\n'
DASHES = "-" * 79
QUESTION = "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?"
MARK = "DARAVIVA.MARK"


# Single precision, one rounding per operation. A sum or product of two
# floats worked in double and rounded once to float is the float result.
def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def _bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def _from_bits(b):
    return struct.unpack("<f", struct.pack("<I", b))[0]


def F(text):
    """The float nearest to the decimal `text` (ties to even)."""
    exact = Fraction(text)
    guess = f32(float(exact))
    best = None
    for b in (_bits(guess) - 1, _bits(guess), _bits(guess) + 1):
        candidate = _from_bits(b & 0xFFFFFFFF)
        if not math.isfinite(candidate):
            continue
        key = (abs(Fraction(candidate) - exact), b & 1)
        if best is None or key < best[0]:
            best = (key, candidate)
    return best[1]


def add(a, b): return f32(a + b)
def sub(a, b): return f32(a - b)
def mul(a, b): return f32(a * b)
def div(a, b): return f32(a / b)


def number_text(x):
    """The shortest plain decimal text that reads back as the float x."""
    if x == 0:
        return "0"
    for digits in range(1, 10):
        text = "%.*g" % (digits, x)
        if F(text) == x:
            return format(Decimal(text), "f")
    raise AssertionError(x)


def figure(time, post_value, weight, stretch, finish, variant):
    lengths_time = div(mul(F(finish), F("0.01")), F("5"))
    stretch_loss = div(mul(sub(F(finish), F(stretch)), F("0.01")), F("5"))
    value = add(lengths_time, F(time))
    value = add(value, stretch_loss)
    value = add(value, F(post_value))
    value = add(value, div(F("12.5"), F(weight)))
    return sub(value, F(variant))


def rating(races, weight_today, running_penalty, tie_break):
    """`races`: (figure, distance adjustment) of the last, 2nd and 3rd race."""
    (f1, a1), (f2, a2), (f3, a3) = races
    value = mul(add(f1, F(a1)), F("0.6"))
    value = add(value, mul(add(f2, F(a2)), F("0.2")))
    value = add(value, mul(add(f3, F(a3)), F("0.2")))
    value = add(value, div(F("12.5"), F(weight_today)))
    value = add(value, F("0"))  # no par penalty at 6 furlongs (par 1.092)
    value = add(value, F(running_penalty))
    return add(value, F(tie_break))


def line(items):
    return ",".join('"%s"' % i if isinstance(i, str) else number_text(i) for i in items) + "\r\n"


def expected_files():
    # RUN FAST: 6 furlongs (adjustment 0.284, variant 0.016), post 3; the
    # earlier races declined, so they are copies of the last.
    f = figure("1.092", "-0.0015", "120", "3", "1", "0.016")
    r6 = rating([(f, "0.284")] * 3, "120", "0.004", "0.003")
    # BIG RED: 6.5 furlongs (0.262, 0.014), post 12; 1.25 from the database.
    f = figure("1.11", "-0.005", "119", "2", "0", "0.014")
    r8 = rating([(f, "0.262"), (F("1.25"), "0.262"), (F("1.25"), "0.262")], "118", "0.0045",
                "0.004")
    # OLD, TIRED: all three races entered.
    r9 = rating([(figure("1.1", "-0.0005", "122", "1", "1", "0.008"), "0.116"),
                 (figure("1.12", "-0.001", "121", "4", "2", "0"), "-0.073"),
                 (figure("1.23", "-0.0025", "126", "0", "0", "0.036"), "-0.108")],
                "126", "0.002", "0.0045")
    presets = [F(t) for t in ("1.542345", "1.542507", "1.555234", "1.541344", "1.543333")]
    total = F("0")
    for r in presets + [r6]:  # slot 7 is the first one not rated
        total = add(total, r)
    average = div(total, F("6"))
    record = line([average] + presets + [r6, 0.0, r8, r9, 0.0] + PRESETS + USER +
                  ["5/12/26", "AP/3/ALW", "6"] + [126.0] * 5 + [120.0, 0.0, 118.0, 126.0, 0.0] +
                  [1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.0, 8.0, 9.0, 0.0])
    assert r9 < presets[3]  # OLD, TIRED beats EASY GOER, the best preset
    return {"ELEDATA": record, "DATA": record, "DATASAV": record, "SPEEDATA": record,
            "CHTLATE.DAT": "-2,-2,1,-2,-1,2,0,2,0.6666667,0\r\n",
            "ADATA": '"OLD, TIRED"\r\n'}


def screen_of(placed):
    rows = [" " * 80 for _ in range(25)]
    for row, column, text in placed:
        r = rows[row - 1]
        rows[row - 1] = r[:column - 1] + text + r[column - 1 + len(text):]
    return rows


def entry_frame(name):
    return [(2, 5, name), (2, 26, ">>> LAST RACE  <<<"), (4, 9, "   Winner Speed"),
            (4, 31, "Post Position"), (4, 50, "Distance"), (4, 64, "Weight")]


class PastperfTest(unittest.TestCase):
    def setUp(self):
        names = line(PRESETS + USER + ["5/12/26", "AP/3/ALW"])
        self.folder = make_race_folder("1", {"NAMES": names, "DATA": names,
                                             "AVERAGES.TXT": AVERAGES})
        self.outside = tempfile.mkdtemp(prefix="furlex-daraviva-")
        path = os.path.join(self.outside, "DARAVIVA")
        with open(path, "w") as out:
            out.write("#!/bin/sh\necho \"DARAVIVA started in $(pwd)\" > %s\n" % MARK)
        os.chmod(path, 0o755)
        self.env = {"PATH": self.outside + ":" + os.environ.get("PATH", "/usr/bin:/bin")}

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.outside, ignore_errors=True)

    def answer(self, t, row, column, text):
        """Waits for the question form's "? " at row, column and answers."""
        t.wait_text(row, column, "? ")
        t.type(text)

    def last_race(self, t, name, weight_today, answers, calls):
        t.wait_screen(screen_of([(1, 55, "Weight this race")] + entry_frame(name)))
        t.type(weight_today)
        for column, text in zip((12, 35, 52, 64), answers):
            self.answer(t, 5, column, text)
        t.wait_text(6, 1, "Points of Call/Lengths behind:")
        for (label_column, label, column), text in zip(
                ((1, "1st Call", 9), (18, "2nd Call", 26), (35, "3rd Call", 43),
                 (52, "Stretch", 59), (68, "Finish", 74)), calls):
            t.wait_text(7, label_column, label)
            self.answer(t, 7, column, text)

    def earlier_race(self, t, first_row, lengths, answers):
        t.wait_text(first_row + 1, 1, "Lengths finished behind winner")
        self.answer(t, first_row + 1, 32, lengths[0])
        self.answer(t, first_row + 1, 73, lengths[1])
        for column, text in zip((12, 35, 52, 64), answers):
            self.answer(t, first_row + 3, column, text)
        self.answer(t, first_row + 5, 33, "Y")

    def confirm_horse(self, t):
        rows = t.wait_text(23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)? ")
        t.type("Y")
        return rows

    def test_one_race_from_the_distance_to_daraviva(self):
        with Terminal(program("PASTPERF"), self.folder, env=self.env) as t:
            t.wait_screen(screen_of([(12, 18, "Enter distance of this race in furlongs")]))
            self.assertEqual(t.colours(12, 18), "30;46")
            t.type("6")
            t.wait_screen(screen_of([(12, 20, "<<<< BE SURE CAPS LOCK IS ON >>>>>"),
                                     (20, 25, "HIT ANY KEY TO CONTINUE")]))
            t.key("x")

            # RUN FAST: not in the database; its earlier races declined.
            self.last_race(t, "RUN FAST", "120", ["1.092", "3", "6", "120"],
                           ["0", "2", "2", "3", "1"])
            t.wait_text(8, 4, QUESTION)
            self.answer(t, 8, 74, "N")
            rows = self.confirm_horse(t)
            self.assertEqual([r.rstrip() for r in rows], [r.rstrip() for r in screen_of(
                [(1, 55, "Weight this race 120")] + entry_frame("RUN FAST") +
                [(5, 12, "? 1.092"), (5, 35, "? 3"), (5, 52, "? 6"), (5, 64, "? 120"),
                 (6, 1, "Points of Call/Lengths behind:"),
                 (7, 1, "1st Call? 0"), (7, 18, "2nd Call? 2"), (7, 35, "3rd Call? 2"),
                 (7, 52, "Stretch? 3"), (7, 68, "Finish? 1"),
                 (8, 1, DASHES), (8, 4, QUESTION + " N"),
                 (23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)?")])])

            # BIG RED: in the database; the entry ends at the separator.
            self.last_race(t, "BIG RED", "118", ["1.11", "12", "6.5", "119"],
                           ["5", "4", "3", "2", "0"])
            rows = self.confirm_horse(t)
            self.assertEqual(rows[7], DASHES + " ")
            self.assertTrue(all(r.strip() == "" for r in rows[8:22]))

            # OLD, TIRED: all three races.
            self.last_race(t, "OLD, TIRED", "126", ["1.1", "1", "7", "122"],
                           ["1", "1", "1", "1", "1"])
            self.answer(t, 8, 74, "Y")
            t.wait_text(10, 22, ">>> 2nd FROM LAST RACE  <<<")
            self.earlier_race(t, 10, ["2", "4"], ["1.12", "2", "8.5", "121"])
            t.wait_text(16, 22, ">>> 3rd FROM LAST RACE  <<<")
            self.earlier_race(t, 16, ["0", "0"], ["1.23", "5", "9", "126"])
            rows = self.confirm_horse(t)
            self.assertEqual(rows[14][1:35], "DATA FOR 2ND RACE CORRECT (Y/N)? Y")
            self.assertEqual(rows[20][1:35], "DATA FOR 3RD RACE CORRECT (Y/N)? Y")

            # The change-data menu, then DARAVIVA.
            t.wait_text(5, 10, "Change past performance data before proceeding (Y/N)? ")
            t.type("Y")
            rows = t.wait_text(20, 23, "SELECT ? ")
            self.assertEqual([r.rstrip() for r in rows[6:18]], [
                "                   1. ALYSHEBA",
                "                   2. BET TWICE",
                "                   3. SHERLUCK",
                "                   4. EASY GOER",
                "                   5. SUNDAY SILENCE",
                "                   6. RUN FAST",
                "                   7. NOT IN RACE!",
                "                   8. BIG RED",
                "                   9. OLD, TIRED",
                "                  10. NOT IN RACE!",
                "                  11. RACE DISTANCE (REENTER PERFORMANCE & DARAVIVA DATA)",
                "                  12. DO NOT CHANGE ANY DATA - CONTINUE TO DARAVIVA"])
            t.type("12")
            self.assertEqual(t.wait_exit(), 0)

        self.assertEqual(read_file(self.folder, MARK).strip(),
                         "DARAVIVA started in " + os.path.realpath(self.folder))
        for name, content in expected_files().items():
            self.assertEqual(read_file(self.folder, name), content, name)


    def test_a_refused_answer_is_erased_before_it_is_asked_again(self):
        def blank_after(rows, row, column, shown):
            """Whether `shown` stands at row, column with blanks after it."""
            text = rows[row - 1][column - 1:]
            return text.startswith(shown) and text[len(shown):].strip() == ""

        with Terminal(program("PASTPERF"), self.folder, env=self.env) as t:
            t.wait_text(12, 18, "Enter distance of this race in furlongs ")
            t.type("6 1/2")  # a fraction: 6.5 furlongs, within 1 to 13
            t.wait_text(20, 25, "HIT ANY KEY TO CONTINUE")
            t.key("x")
            t.wait_text(1, 55, "Weight this race ")
            for refused in ("abc", "1"):
                t.type(refused, enter=False)
                t.wait_for(lambda rows: blank_after(rows, 1, 55, "Weight this race " + refused))
                t.key("Enter")
                # Asked again: the refused answer is gone from the screen.
                t.wait_for(lambda rows: blank_after(rows, 1, 55, "Weight this race"))
            t.type("126")
            t.wait_for(lambda rows: rows[4][11:13] == "? ")
            self.assertTrue(blank_after(t.screen(), 1, 55, "Weight this race 126"))
            for refused, taken, column, next_column in (("fast", "1.4", 12, 35),
                                                        ("abc", "3", 35, 52),
                                                        ("1e9", "8", 52, 64)):
                t.type(refused, enter=False)
                t.wait_for(lambda rows: blank_after(rows, 5, column, "? " + refused))
                t.key("Enter")
                t.wait_for(lambda rows: blank_after(rows, 5, column, "?"))
                t.type(taken)
                # The screen shows the answer taken and nothing of the one
                # refused (it showed "1.4t" and "8e9").
                rows = t.wait_text(5, next_column, "? ")
                self.assertEqual(rows[4][column - 1:next_column - 1].rstrip(), "? " + taken)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "ELEDATA")))

if __name__ == "__main__":
    unittest.main()
