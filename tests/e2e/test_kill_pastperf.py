"""PASTPERF killed (SIGKILL) again and again while it writes its result
files: afterwards each result file is either the old one or the new one,
whole — never a mix of the two, nor a part of either.

PASTPERF reads its keys from standard input when that is no terminal, so
each run gets a whole race on a pipe. Half the runs are killed after a
random time within a whole run; the other half after a random time within
the writing itself, counted from the moment its first temporary file
appears. (The random delays are what this test is about; nothing here
waits a fixed time for a program to reach a state.)"""

import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from furlex_e2e import make_race_folder, program

RUNS = 120
NAMES = ('"ALYSHEBA","BET TWICE","SHERLUCK","EASY GOER","SUNDAY SILENCE",'
         '"RUN FAST","BIG RED","OLD, TIRED","","LAST ONE","5/12/26","AP/3/ALW"\r\n')
AVERAGES = '"BIG RED",1.25\r\n"ZZEND",1.3\r\n'
RESULT_FILES = ["ELEDATA", "DATA", "CHTLATE.DAT", "DATASAV", "SPEEDATA", "ADATA"]
OLD = {name: '"%s OF AN EARLIER RACE"\r\n' % name for name in RESULT_FILES}


def race_keys():
    """Today's distance, the key after the caps-lock notice, then four
    horses; the input ends at the change-data menu, after the writing."""
    keys = "8\r "
    last_race = "126\r1.5\r3\r8\r120\r0\r2\r3\r1\r1\r"
    keys += last_race + "N\rY\r"          # RUN FAST: not in the database
    keys += last_race + "Y\r"             # BIG RED: found, no question
    keys += last_race + "Y\r"             # OLD, TIRED: enter the earlier races
    for _ in range(2):
        keys += "2\r-1\r1.6\r4\r8\r118\rY\r"
    keys += "Y\r"
    keys += last_race + "N\rY\r"          # LAST ONE
    return keys.encode()


def temporary_files(folder):
    return [name for name in os.listdir(folder) if name.startswith(".")]


class KillPastperfTest(unittest.TestCase):
    def setUp(self):
        self.folder = make_race_folder("1", {"NAMES": NAMES, "AVERAGES.TXT": AVERAGES})
        self.base = tempfile.mkdtemp(prefix="furlex-kill-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.base, ignore_errors=True)

    def fresh_folder(self, index):
        folder = os.path.join(self.base, "race%d" % index)
        shutil.copytree(self.folder, folder)
        for name, content in OLD.items():
            with open(os.path.join(folder, name), "w", newline="") as f:
                f.write(content)
        return folder

    def start(self, folder):
        process = subprocess.Popen([program("PASTPERF")], cwd=folder, stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        process.stdin.write(race_keys())
        process.stdin.close()
        return process

    def read_results(self, folder):
        results = {}
        for name in RESULT_FILES:
            with open(os.path.join(folder, name), newline="") as f:
                results[name] = f.read()
        return results

    def test_every_result_file_is_old_or_new_whole(self):
        # A run to its end gives the new files, and how long a run and its
        # writing take.
        folder = self.fresh_folder(0)
        started = time.monotonic()
        process = self.start(folder)
        first_temporary = None
        while process.poll() is None:
            if first_temporary is None and temporary_files(folder):
                first_temporary = time.monotonic()
        ended = time.monotonic()
        report = process.stderr.read().decode()
        process.stderr.close()
        self.assertEqual(report, "PASTPERF: cannot read the keyboard: end of input\n")
        new = self.read_results(folder)
        for name in RESULT_FILES:
            self.assertNotEqual(new[name], OLD[name], name)
        whole_run = ended - started
        writing = ended - (first_temporary or started)

        outcomes = {"old": 0, "new": 0, "some of each": 0}
        for run in range(1, RUNS + 1):
            folder = self.fresh_folder(run)
            process = self.start(folder)
            if run % 2:
                deadline = time.monotonic() + random.uniform(0, whole_run * 1.2)
            else:
                while not temporary_files(folder) and process.poll() is None:
                    pass
                deadline = time.monotonic() + random.uniform(0, writing)
            while time.monotonic() < deadline and process.poll() is None:
                pass
            process.send_signal(signal.SIGKILL)
            process.wait()
            process.stderr.close()
            results = self.read_results(folder)
            for name in RESULT_FILES:
                self.assertIn(results[name], (OLD[name], new[name]),
                              "run %d: %s is neither the old file nor the new one" % (run, name))
            kinds = {"new" if results[name] == new[name] else "old" for name in RESULT_FILES}
            outcomes["some of each" if len(kinds) == 2 else kinds.pop()] += 1
            shutil.rmtree(folder)
        print("%d runs killed: %s; a whole run took %.1f ms, its writing %.1f ms" % (
            RUNS, outcomes, whole_run * 1000, writing * 1000))


if __name__ == "__main__":
    unittest.main()
