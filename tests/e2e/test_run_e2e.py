"""The check that every end-to-end test leaves nothing behind (run_e2e.py,
which runs each of them): it passes a test that cleans up after itself, and
fails one that leaves a file in its temporary folder or changes the
checkout, naming what was left; its temporary folder is gone either way."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_e2e.py")


class RunE2ETest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="furlex-e2e-check-")
        # A checkout of its own, with a build tree in it.
        self.checkout = os.path.join(self.work, "checkout")
        os.makedirs(os.path.join(self.checkout, "build"))
        for name in ("README", os.path.join("build", "CMakeCache.txt")):
            with open(os.path.join(self.checkout, name), "w") as out:
                out.write("kept\n")
        with open(os.path.join(self.checkout, "helper.py"), "w") as out:
            out.write("VALUE = 1\n")
        # The system's temporary folder as the runner sees it.
        self.tmp = os.path.join(self.work, "tmp")
        os.mkdir(self.tmp)

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def run_test(self, body):
        test = os.path.join(self.work, "test_case.py")
        with open(test, "w") as out:
            out.write("import os, sys, tempfile\n" + body + "\n")
        environment = dict(os.environ, TMPDIR=self.tmp, FURLEX_SOURCE_DIR=self.checkout)
        return subprocess.run([sys.executable, RUNNER, test], env=environment,
                              capture_output=True, timeout=60)

    def test_what_a_test_leaves_fails_it(self):
        cases = [
            # (test body, exit status, words of the report)
            ("import shutil\nshutil.rmtree(tempfile.mkdtemp(prefix='gone-'))", 0, []),
            ("tempfile.mkstemp(prefix='left-', suffix='.stty')", 1,
             ["left in the temporary folder", "left-"]),
            ("os.makedirs(os.path.join(tempfile.mkdtemp(prefix='deep-'), 'a'))", 1,
             ["deep-", "/a\n"]),
            ("open(os.path.join(os.environ['FURLEX_SOURCE_DIR'], 'NEW'), 'w').close()", 1,
             ["changed the checkout", "NEW"]),
            ("open(os.path.join(os.environ['FURLEX_SOURCE_DIR'], 'README'), 'a').write('x')", 1,
             ["changed the checkout", "README"]),
            ("os.remove(os.path.join(os.environ['FURLEX_SOURCE_DIR'], 'README'))", 1,
             ["changed the checkout", "README"]),
            # A build tree is no part of the checkout's files.
            ("open(os.path.join(os.environ['FURLEX_SOURCE_DIR'], 'build', 'x'), 'w').close()", 0,
             []),
            # No byte-code files beside an imported module.
            ("sys.path.insert(0, os.environ['FURLEX_SOURCE_DIR'])\nimport helper", 0, []),
            # The test's own failure is its status.
            ("sys.exit(3)", 3, []),
        ]
        for body, status, words in cases:
            with self.subTest(body=body):
                result = self.run_test(body)
                report = result.stderr.decode()
                self.assertEqual(result.returncode, status, report)
                for word in words:
                    self.assertIn(word, report)
                if not words:
                    self.assertEqual(report, "")
                # The runner's own temporary folder is gone.
                self.assertEqual(os.listdir(self.tmp), [])
                for name in ("NEW", "build/x"):
                    path = os.path.join(self.checkout, name)
                    if os.path.exists(path):
                        os.remove(path)
                with open(os.path.join(self.checkout, "README"), "w") as out:
                    out.write("kept\n")
                # No byte-code file was written into the checkout.
                self.assertNotIn("__pycache__", os.listdir(self.checkout))


if __name__ == "__main__":
    unittest.main()
