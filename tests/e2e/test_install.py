"""`cmake --install` into a temporary prefix: the ten programs and CARDLOAD in bin/,
DARAVIVA, DBPOST, PROGNOS and RAZAVU in libexec/furlex/, the manual page and
the race folder kit; every installed program answers --help and --version
and refuses anything else; the installed programs find one another; the
installed preparing script links a race folder to the user's own database."""

import os
import shutil
import subprocess
import tempfile
import unittest

from furlex_e2e import BIN, SOURCE_DIR, Terminal, make_race_folder, read_file, stand_in

SYSTEM = ["RACEGATE", "PASTPERF", "TOOLDESK", "PLOTPICK", "CHTPACE", "CHTLATE", "CHTGRADE",
          "CHTPURSE", "CHTRIDER", "CHTPRIOR"]
# Beside the ten in bin/: the program that loads a race from a
# past-performance file. It takes arguments of its own.
LOADERS = ["CARDLOAD"]
# Real programs FURLEX ships for the names outside the ten; what some of
# their --help says they do.
COMPANIONS = ["DARAVIVA", "DBPOST", "PROGNOS", "RAZAVU"]
ABOUT = {"DARAVIVA": "Then the handicapping elements of each horse of your own",
         "DBPOST": "to the horse database AVERAGES.TXT",
         "PROGNOS": "The forecast of the race in DATA",
         "RAZAVU": "Changes the factor values of the forecast, kept in FACTORS"}
KIT = ["DISPLAY", "AVERAGES.TXT", "CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT",
       "CHTRIDER.DAT", "CHTPRIOR.DAT"]
# A PATH on which no program of FURLEX or outside it stands.
PLAIN_PATH = "/usr/local/bin:/usr/bin:/bin"


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, stdin=subprocess.DEVNULL, timeout=60,
                          **kwargs)


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="furlex-prefix-")
        build = os.path.normpath(os.path.join(BIN, ".."))
        result = run(["cmake", "--install", build, "--prefix", cls.prefix])
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stdout.decode() +
                                 result.stderr.decode())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def installed(self, name):
        folder = "bin" if name in SYSTEM + LOADERS else os.path.join("libexec", "furlex")
        return os.path.join(self.prefix, folder, name)

    def test_the_programs_go_to_bin_and_the_outside_ones_to_libexec(self):
        self.assertEqual(sorted(os.listdir(os.path.join(self.prefix, "bin"))),
                         sorted(SYSTEM + LOADERS))
        self.assertEqual(sorted(os.listdir(os.path.join(self.prefix, "libexec", "furlex"))),
                         sorted(COMPANIONS))

    def test_every_program_answers_help_and_version_and_refuses_the_rest(self):
        for name in SYSTEM + COMPANIONS + LOADERS:
            with self.subTest(program=name):
                program = self.installed(name)
                self.assertTrue(os.access(program, os.X_OK), program)
                helped = run([program, "--help"])
                self.assertEqual(helped.returncode, 0, helped.stderr)
                self.assertIn("Usage: " + name, helped.stdout.decode())
                self.assertIn("furlex(7)", helped.stdout.decode())
                self.assertIn("A race begins with RACEGATE", helped.stdout.decode())
                self.assertEqual(run([program, "-h"]).stdout, helped.stdout)
                if name in COMPANIONS:
                    self.assertNotIn("stand-in", helped.stdout.decode())
                    self.assertIn("FURLEX ships this %s." % name, helped.stdout.decode())
                if name in ABOUT:
                    self.assertIn(ABOUT[name], " ".join(helped.stdout.decode().split()))
                version = run([program, "--version"])
                self.assertEqual(version.returncode, 0, version.stderr)
                self.assertEqual(version.stdout.decode(), "%s (FURLEX) 1.0.0\n" % name)
                # CARDLOAD takes a file's name where the others take nothing.
                refusals = [["--bogus"], ["--help", "extra"]]
                if name not in LOADERS:
                    refusals.append(["race"])
                for refused in refusals:
                    result = run([program] + refused)
                    self.assertEqual(result.returncode, 2, refused)
                    self.assertEqual(result.stdout, b"")
                    # The argument refused is named, then the usage line.
                    lines = result.stderr.decode().splitlines()
                    self.assertEqual(len(lines), 2, result.stderr)
                    self.assertTrue(lines[0].startswith(name + ": "), result.stderr)
                    self.assertIn('"%s"' % refused[-1], lines[0])
                    self.assertTrue(lines[1].startswith("Usage: " + name), result.stderr)

    def test_the_manual_page_renders_without_warnings(self):
        page = os.path.join(self.prefix, "share", "man", "man7", "furlex.7")
        self.assertTrue(os.path.isfile(page))
        rendered = run(["man", "-l", page], env=dict(os.environ, MANWIDTH="80"))
        self.assertEqual(rendered.returncode, 0)
        self.assertEqual(rendered.stderr.decode(), "")
        text = rendered.stdout.decode()
        for section in ["NAME", "THE RACE FOLDER", "LINE FORMAT", "FILES", "EXIT STATUS"]:
            self.assertIn("\n" + section + "\n", text)
        for name in SYSTEM + COMPANIONS + KIT + [
                "NAMES", "DATA", "ELEDATA", "DATASAV", "SPEEDATA", "ADATA", "CHTLATE.DAT", "ODDS",
                "ELEMENTS", "AVERAGES.BAK", "FACTORS", "XDG_DATA_HOME"]:
            self.assertIn(name, text)

    def test_the_kit_and_its_script_are_installed(self):
        share = os.path.join(self.prefix, "share", "furlex")
        self.assertEqual(sorted(os.listdir(os.path.join(share, "kit"))), sorted(KIT))
        for name in KIT:
            with open(os.path.join(SOURCE_DIR, "kit", name), "rb") as f:
                self.assertEqual(read_file(os.path.join(share, "kit"), name).encode("latin-1"),
                                 f.read(), name)
        root = tempfile.mkdtemp(prefix="furlex-race-")
        race = os.path.join(root, "race")
        data = os.path.join(root, "data")
        try:
            result = run(["sh", os.path.join(share, "prepare_race_folder.sh"),
                          os.path.join(share, "kit"), race],
                         env=dict(os.environ, XDG_DATA_HOME=data, HOME=os.path.join(root, "home")))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(sorted(os.listdir(race)), sorted(KIT + ["FACTORS"]))
            # The database is the user's own, made from the kit's; the race
            # folder links to it, and to factor values not there yet.
            database = os.path.join(data, "furlex", "AVERAGES.TXT")
            self.assertEqual(os.readlink(os.path.join(race, "AVERAGES.TXT")), database)
            self.assertEqual(os.readlink(os.path.join(race, "FACTORS")),
                             os.path.join(data, "furlex", "FACTORS"))
            self.assertEqual(os.listdir(os.path.join(data, "furlex")), ["AVERAGES.TXT"])
            with open(os.path.join(share, "kit", "AVERAGES.TXT"), "rb") as f:
                self.assertEqual(read_file(os.path.join(data, "furlex"), "AVERAGES.TXT"),
                                 f.read().decode("latin-1"))
            self.assertFalse(os.path.exists(os.path.join(root, "home")))
        finally:
            shutil.rmtree(root, ignore_errors=True)

    def test_an_installed_program_in_a_folder_that_is_no_race_folder_says_how_to_prepare_it(self):
        root = tempfile.mkdtemp(prefix="furlex-empty-")
        folder = os.path.join(root, "race")
        os.mkdir(folder)
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(root, "data"),
                   HOME=os.path.join(root, "home"))
        try:
            result = run([self.installed("RACEGATE")], cwd=folder)
            self.assertEqual(result.returncode, 1)
            share = os.path.join(self.prefix, "share", "furlex")
            prepare = "sh %s/prepare_race_folder.sh %s/kit ." % (share, share)
            self.assertEqual(result.stderr.decode(),
                             "RACEGATE: cannot start: this folder lacks DISPLAY and AVERAGES.TXT\n"
                             "To make this folder a race folder, copy in the files of the kit:\n"
                             "  %s\n" % prepare)
            subprocess.run(prepare, shell=True, cwd=folder, env=env, check=True)
            self.assertEqual(sorted(os.listdir(folder)), sorted(KIT + ["FACTORS"]))
            result = run([self.installed("PASTPERF")], cwd=folder)
            self.assertEqual(result.stderr.decode(), "PASTPERF: cannot open NAMES: no such file\n")
        finally:
            shutil.rmtree(root, ignore_errors=True)

    def test_the_installed_daraviva_hands_over_to_the_installed_tooldesk(self):
        # A race of the five preset horses alone: DARAVIVA writes its files
        # at once and goes on.
        names = ",".join('"%s"' % n for n in ["ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER",
                                                "SUNDAY SILENCE", "", "", "", "", "", "6/14/26",
                                                "AP/3"]) + "\r\n"
        folder = make_race_folder("1", {"NAMES": names})
        try:
            with Terminal(self.installed("DARAVIVA"), folder, env={"PATH": PLAIN_PATH}) as t:
                t.wait_text(5, 22, "FURLEX UTILITY MENU")
                t.type("5")
                self.assertEqual(t.wait_exit(), 0)
            self.assertTrue(read_file(folder, "ODDS").startswith("2.5,3,10,2,3.5,0,0,0,0,0,"))
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_a_users_own_program_on_path_comes_before_furlexs(self):
        folder = make_race_folder("1")
        real = tempfile.mkdtemp(prefix="furlex-real-")
        try:
            stand_in(real, "PROGNOS", "echo the real PROGNOS > PROGNOS.RAN")
            with Terminal(self.installed("RAZAVU"), folder,
                          env={"PATH": real + ":" + PLAIN_PATH}) as t:
                t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
                for row in range(6, 15):  # Enter keeps each value
                    t.wait_text(row, 58, "? ")
                    t.type("")
                t.wait_text(23, 16, "? ")
                t.type("Y")
                self.assertEqual(t.wait_exit(), 0)
            self.assertEqual(read_file(folder, "PROGNOS.RAN"), "the real PROGNOS\n")
            self.assertTrue(read_file(folder, "FACTORS").startswith('"RATING",'))
        finally:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.rmtree(real, ignore_errors=True)

    def test_installed_razavu_hands_over_to_the_installed_prognos(self):
        folder = make_race_folder("1", {"DATA": '"A","B","C","D","E","","","","","",'
                                                '"6/14/26","SAMPLE/1/ALW"\r\n'})
        try:
            with Terminal(self.installed("RAZAVU"), folder, env={"PATH": PLAIN_PATH}) as t:
                t.wait_text(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST")
                for row in range(6, 15):
                    t.wait_text(row, 58, "? ")
                    t.type("")
                t.wait_text(23, 16, "? ")
                t.type("Y")
                t.wait_text(6, 6, "No predictions yet: the race in DATA has not been rated.")
                t.key("x")
                t.wait_text(5, 22, "FURLEX UTILITY MENU")
                t.type("5")
                self.assertEqual(t.wait_exit(), 0)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
