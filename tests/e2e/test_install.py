"""`cmake --install` into a temporary prefix: the ten programs in bin/, the
programs outside the ten (FURLEX's PROGNOS and RAZAVU, the stand-ins of
DARAVIVA and DBPOST) in libexec/furlex/, the manual page and the race folder
kit; every
installed program answers --help and --version and refuses anything else;
the installed programs find one another."""

import os
import shutil
import subprocess
import tempfile
import unittest

from furlex_e2e import BIN, SOURCE_DIR, Terminal, make_race_folder, read_file, stand_in

SYSTEM = ["RACEGATE", "PASTPERF", "TOOLDESK", "PLOTPICK", "CHTPACE", "CHTLATE", "CHTGRADE",
          "CHTPURSE", "CHTRIDER", "CHTPRIOR"]
STAND_INS = ["DARAVIVA", "DBPOST"]
# Programs outside the ten that FURLEX builds itself, and what their --help
# says they do.
OUTSIDE = {"PROGNOS": "PROGNOS shows the forecast of the race in the race folder",
           "RAZAVU": "RAZAVU changes the factor values of the forecast, kept in FACTORS"}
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
        folder = "bin" if name in SYSTEM else os.path.join("libexec", "furlex")
        return os.path.join(self.prefix, folder, name)

    def test_the_programs_go_to_bin_and_the_outside_ones_to_libexec(self):
        self.assertEqual(sorted(os.listdir(os.path.join(self.prefix, "bin"))), sorted(SYSTEM))
        self.assertEqual(sorted(os.listdir(os.path.join(self.prefix, "libexec", "furlex"))),
                         sorted(STAND_INS + list(OUTSIDE)))

    def test_every_program_answers_help_and_version_and_refuses_the_rest(self):
        for name in SYSTEM + STAND_INS + list(OUTSIDE):
            with self.subTest(program=name):
                program = self.installed(name)
                self.assertTrue(os.access(program, os.X_OK), program)
                helped = run([program, "--help"])
                self.assertEqual(helped.returncode, 0, helped.stderr)
                self.assertIn("Usage: " + name, helped.stdout.decode())
                self.assertIn("furlex(7)", helped.stdout.decode())
                if name in STAND_INS:
                    self.assertIn("stand-in", helped.stdout.decode())
                if name in OUTSIDE:
                    self.assertIn(OUTSIDE[name], " ".join(helped.stdout.decode().split()))
                    self.assertNotIn("stand-in", helped.stdout.decode())
                version = run([program, "--version"])
                self.assertEqual(version.returncode, 0, version.stderr)
                self.assertEqual(version.stdout.decode(), "%s (FURLEX) 1.0.0\n" % name)
                for refused in (["--bogus"], ["race"], ["--help", "extra"]):
                    result = run([program] + refused)
                    self.assertEqual(result.returncode, 2, refused)
                    self.assertEqual(result.stdout, b"")
                    self.assertTrue(result.stderr.decode().startswith("Usage: " + name),
                                    result.stderr)

    def test_the_manual_page_renders_without_warnings(self):
        page = os.path.join(self.prefix, "share", "man", "man7", "furlex.7")
        self.assertTrue(os.path.isfile(page))
        rendered = run(["man", "-l", page], env=dict(os.environ, MANWIDTH="80"))
        self.assertEqual(rendered.returncode, 0)
        self.assertEqual(rendered.stderr.decode(), "")
        text = rendered.stdout.decode()
        for section in ["NAME", "THE RACE FOLDER", "LINE FORMAT", "FILES", "EXIT STATUS"]:
            self.assertIn("\n" + section + "\n", text)
        for name in SYSTEM + STAND_INS + list(OUTSIDE) + KIT + [
                "NAMES", "DATA", "ELEDATA", "DATASAV", "SPEEDATA", "ADATA", "CHTLATE.DAT",
                "FACTORS", "ODDS"]:
            self.assertIn(name, text)

    def test_the_kit_and_its_script_are_installed(self):
        share = os.path.join(self.prefix, "share", "furlex")
        self.assertEqual(sorted(os.listdir(os.path.join(share, "kit"))), sorted(KIT))
        for name in KIT:
            with open(os.path.join(SOURCE_DIR, "kit", name), "rb") as f:
                self.assertEqual(read_file(os.path.join(share, "kit"), name).encode("latin-1"),
                                 f.read(), name)
        race = os.path.join(tempfile.mkdtemp(prefix="furlex-race-"), "race")
        try:
            result = run(["sh", os.path.join(share, "prepare_race_folder.sh"),
                          os.path.join(share, "kit"), race])
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(sorted(os.listdir(race)), sorted(KIT))
        finally:
            shutil.rmtree(os.path.dirname(race), ignore_errors=True)

    def test_an_installed_stand_in_hands_over_to_the_installed_tooldesk(self):
        folder = make_race_folder("1")
        try:
            with Terminal(self.installed("DARAVIVA"), folder, env={"PATH": PLAIN_PATH}) as t:
                t.wait_text(2, 27, "DARAVIVA  (FURLEX stand-in)")
                t.key("x")
                t.wait_text(5, 22, "FURLEX UTILITY MENU")
                t.type("5")
                self.assertEqual(t.wait_exit(), 0)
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
                for row in range(6, 14):  # Enter keeps each value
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
                for row in range(6, 14):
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
