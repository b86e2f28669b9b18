"""Drives the real FURLEX programs in a real terminal for end-to-end tests.

A Terminal runs one command in its own tmux server (a private socket, so
tests never touch the user's tmux) in an 80 x 25 window, types keys into it
and reads the screen back. Reads poll until the screen shows what the test
waits for or a deadline passes; a failure prints the whole screen.
"""

import os
import shlex
import shutil
import subprocess
import tempfile
import time

BIN = os.environ.get("FURLEX_BIN_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "bin")
SOURCE_DIR = os.environ.get("FURLEX_SOURCE_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..")

ROWS, COLUMNS = 25, 80


class ScreenMismatch(AssertionError):
    pass


# The smallest horse database: its end record alone.
EMPTY_AVERAGES = '"ZZEND",0\r\n'


def make_race_folder(display="1", files=None):
    """A new temporary race folder holding DISPLAY, the smallest horse
    database (AVERAGES.TXT, which RACEGATE and PASTPERF check for) and any
    `files` given as {name: content}; content is written as bytes exactly as
    given, and None leaves a file out."""
    folder = tempfile.mkdtemp(prefix="furlex-e2e-")
    contents = {"DISPLAY": '"%s"\r\n' % display, "AVERAGES.TXT": EMPTY_AVERAGES}
    contents.update(files or {})
    for name, content in contents.items():
        if content is None:
            continue
        with open(os.path.join(folder, name), "wb") as out:
            out.write(content.encode() if isinstance(content, str) else content)
    return folder


def read_file(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read().decode("latin-1")


def stand_in(directory, name, script_body):
    """Writes an executable shell script `name` into `directory`."""
    path = os.path.join(directory, name)
    with open(path, "w") as out:
        out.write("#!/bin/sh\n" + script_body + "\n")
    os.chmod(path, 0o755)
    return path


class Terminal:
    """One command in an 80 x 25 tmux window (or `size`, as columns and
    rows), on a private tmux server whose socket lives in a temporary folder
    of its own, removed with it."""

    def __init__(self, command, cwd, env=None, size=(COLUMNS, ROWS)):
        scratch = tempfile.mkdtemp(prefix="furlex-st-")
        self.socket = os.path.join(scratch, "tmux")
        self.status_file = os.path.join(scratch, "status")
        environment = dict(os.environ)
        environment.update(env or {})
        environment["TERM"] = "xterm-256color"
        # The command's exit status lands in a file; the window then stays
        # open so its last screen can still be read.
        # The shell outlives an interrupt of the command (a trap, unlike an
        # ignored signal, is not passed on to the command).
        wrapped = "trap true INT; %s; echo $? > %s; sleep 600" % (
            command, shlex.quote(self.status_file))
        columns, rows = size
        self._tmux("new-session", "-d", "-x", str(columns), "-y", str(rows), "-c", cwd,
                   "-s", "e2e", "sh", "-c", wrapped, env=environment)
        self._tmux("set-option", "-t", "e2e", "status", "off")
        self._tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))

    def _tmux(self, *args, env=None):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null"] + list(args),
                              check=True, capture_output=True, env=env).stdout.decode("latin-1")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(os.path.dirname(self.status_file), ignore_errors=True)

    # Reading the screen.
    def screen(self):
        text = self._tmux("capture-pane", "-p", "-t", "e2e")
        rows = text.split("\n")[:ROWS]
        rows = [row[:COLUMNS] for row in rows]
        rows += [""] * (ROWS - len(rows))
        return [row.ljust(COLUMNS)[:COLUMNS] for row in rows]

    def show(self):
        return "\n".join("%2d|%s|" % (i + 1, row) for i, row in enumerate(self.screen()))

    def wait_for(self, expected, timeout=10):
        """Waits until `expected` (a text anywhere on the screen, or a
        predicate on the list of rows) holds; returns the screen."""
        deadline = time.monotonic() + timeout
        while True:
            rows = self.screen()
            ok = expected(rows) if callable(expected) else any(expected in r for r in rows)
            if ok:
                return rows
            if time.monotonic() > deadline:
                raise ScreenMismatch("waited for %r; the screen:\n%s" % (expected, self.show()))
            time.sleep(0.02)

    def wait_text(self, row, column, text, timeout=10):
        """Waits until `text` stands at row, column (both from 1)."""
        return self.wait_for(
            lambda rows: rows[row - 1][column - 1:column - 1 + len(text)] == text, timeout)

    def wait_screen(self, expected_rows, timeout=10):
        """Waits until the whole screen equals `expected_rows` (trailing
        blanks of each row ignored)."""
        want = [r.rstrip() for r in expected_rows] + [""] * (ROWS - len(expected_rows))
        try:
            return self.wait_for(lambda rows: [r.rstrip() for r in rows] == want, timeout)
        except ScreenMismatch as mismatch:
            raise ScreenMismatch("%s\nexpected:\n%s" % (mismatch, "\n".join(
                "%2d|%s|" % (i + 1, r.ljust(COLUMNS)) for i, r in enumerate(want))))

    def colour_map(self):
        """The colours of every cell, as rows of "FG;BG" SGR numbers (e.g.
        "30;46" for black on cyan; "" for the terminal's default)."""
        # tmux sends a colour only where it changes, carried across rows;
        # -N keeps the trailing blank cells.
        text = self._tmux("capture-pane", "-p", "-e", "-N", "-t", "e2e")
        fg, bg = "", ""
        result = []
        for line in text.split("\n")[:ROWS]:
            cells, i = [], 0
            while i < len(line):
                if line[i] == "\x1b":
                    end = line.index("m", i)
                    for p in (line[i + 2:end] or "0").split(";"):
                        n = int(p or 0)
                        if n == 0:
                            fg, bg = "", ""
                        elif 30 <= n <= 37 or 90 <= n <= 97:
                            fg = str(n)
                        elif n == 39:
                            fg = ""
                        elif 40 <= n <= 47 or 100 <= n <= 107:
                            bg = str(n)
                        elif n == 49:
                            bg = ""
                    i = end + 1
                    continue
                cells.append(";".join(x for x in (fg, bg) if x))
                i += 1
            result.append(cells)
        return result

    def colours(self, row, column):
        """The colours at row, column (from 1), as colour_map gives them."""
        cells = self.colour_map()[row - 1]
        return cells[column - 1] if column <= len(cells) else ""

    def resize(self, columns, rows):
        self._tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))

    # Typing.
    def type(self, text, enter=True):
        if text:
            self._tmux("send-keys", "-t", "e2e", "-l", text)
        if enter:
            self._tmux("send-keys", "-t", "e2e", "Enter")

    def key(self, name):
        self._tmux("send-keys", "-t", "e2e", name)

    # The end.
    def exit_status(self):
        try:
            with open(self.status_file) as f:
                return int(f.read().strip())
        except (FileNotFoundError, ValueError):
            return None

    def wait_exit(self, timeout=10):
        deadline = time.monotonic() + timeout
        while self.exit_status() is None:
            if time.monotonic() > deadline:
                raise ScreenMismatch("the program did not end; the screen:\n" + self.show())
            time.sleep(0.02)
        return self.exit_status()


def program(name):
    return os.path.join(BIN, name)


def items_of(text):
    """The items of a data file's text, as FURLEX reads them: separated by
    commas and line ends, texts in double quotes ("" inside is one quote),
    blanks before an item dropped."""
    items, i, n = [], 0, len(text)
    while True:
        while i < n and text[i] in " \r\n":
            i += 1
        if i >= n:
            return items
        if text[i] == '"':
            j, item = i + 1, ""
            while j < n:
                if text[j] == '"' and text[j + 1:j + 2] == '"':
                    item, j = item + '"', j + 2
                elif text[j] == '"':
                    break
                else:
                    item, j = item + text[j], j + 1
            i = j + 1
            while i < n and text[i] not in ",\r\n":
                i += 1
        else:
            j = i
            while j < n and text[j] not in ",\r\n":
                j += 1
            item, i = text[i:j], j
        items.append(item)
        if i < n and text[i] == ",":
            i += 1
