"""Runs one end-to-end test file and checks that it leaves nothing behind.

    run_e2e.py TEST_FILE

The test runs with a temporary folder of its own (TMPDIR, which Python's
tempfile and the programs it starts use), made in the system's temporary
folder, and with HOME in it (XDG_DATA_HOME unset); at the end that folder
must be empty, and the checkout
(FURLEX_SOURCE_DIR) must hold the same files, of the same size and time, as
before: build trees in it (directories holding CMakeCache.txt) and .git
excepted. Python writes no byte-code files. The run fails, naming what was
left, when either is not so; the temporary folder is removed in any case.
Each test having a folder of its own, tests running side by side (ctest -j)
cannot be blamed for each other's files.
"""

import os
import shutil
import subprocess
import sys
import tempfile


def checkout_files(root):
    """{relative path: (size, modification time)} of every file under root,
    and of every directory (size -1)."""
    found = {}
    for directory, subdirectories, files in os.walk(root):
        kept = []
        for name in subdirectories:
            path = os.path.join(directory, name)
            if name == ".git" or os.path.exists(os.path.join(path, "CMakeCache.txt")):
                continue
            kept.append(name)
            found[os.path.relpath(path, root)] = (-1, 0)
        subdirectories[:] = kept
        for name in files:
            path = os.path.join(directory, name)
            try:
                info = os.lstat(path)
            except FileNotFoundError:
                continue
            found[os.path.relpath(path, root)] = (info.st_size, info.st_mtime_ns)
    return found


def left_in(folder):
    """Every path under folder, relative to it."""
    left = []
    for directory, subdirectories, files in os.walk(folder):
        for name in subdirectories + files:
            left.append(os.path.relpath(os.path.join(directory, name), folder))
    return sorted(left)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: run_e2e.py TEST_FILE\n")
        return 2
    test = sys.argv[1]
    checkout = os.environ.get("FURLEX_SOURCE_DIR") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..")
    private = tempfile.mkdtemp(prefix="furlex-e2e-run-")
    try:
        before = checkout_files(checkout)
        # The user's home and data folder lie in the temporary folder too
        # (and are not made): a test that writes there without saying where
        # leaves it behind, and the user's own are never touched.
        environment = dict(os.environ, TMPDIR=private, PYTHONDONTWRITEBYTECODE="1",
                           HOME=os.path.join(private, "home"))
        environment.pop("XDG_DATA_HOME", None)
        status = subprocess.run([sys.executable, test], env=environment).returncode
        left = left_in(private)
        after = checkout_files(checkout)
    finally:
        shutil.rmtree(private, ignore_errors=True)
    changed = sorted(path for path in set(before) | set(after)
                     if before.get(path) != after.get(path))
    if left:
        sys.stderr.write("%s left in the temporary folder:\n  %s\n" % (
            os.path.basename(test), "\n  ".join(left)))
    if changed:
        sys.stderr.write("%s changed the checkout (%s):\n  %s\n" % (
            os.path.basename(test), checkout, "\n  ".join(changed)))
    if status == 0 and (left or changed):
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
