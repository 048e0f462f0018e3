#!/usr/bin/env python3
"""velmora-tty --lines plays as plain lines: commands piped in are answered line by line, the
output is text and line breaks only (with --color too, when it is not a terminal), each log line
is printed once, and the end of input or "exit" saves and exits 0. On a pseudo-terminal --color
colours the lines, and Ctrl+D at the start of a line ends the game as the end of a pipe does;
SIGTERM and a terminal that goes away save and exit 143 and 129.

usage: lines.py VELMORA_TTY WORK_DIR
"""
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import time

TTY, WORK = sys.argv[1], sys.argv[2]
GUARD = 20  # seconds: only against a hang, never a measure
SAVE = "velmora-state-v11.json"
ENV = dict(os.environ, LANG="C.UTF-8", TERM="xterm-256color")
ENV.pop("LANGUAGE", None)
ENV.pop("LC_ALL", None)
ENV.pop("LC_MESSAGES", None)
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def play(data_dir, script, *options):
    """Pipes `script` into the game; returns (exit status, stdout bytes, stderr text)."""
    game = subprocess.run([TTY, "--lines", "--data-dir", data_dir, "--seed", "1",
                           "--no-update-check", *options],
                          input=script, capture_output=True, env=ENV, timeout=GUARD)
    return game.returncode, game.stdout, game.stderr.decode(errors="replace")


def plain_text(out, what):
    """Text and line breaks only: no escape, no other control byte."""
    controls = sorted({b for b in out if (b < 0x20 and b != 0x0A) or b == 0x7F})
    check(not controls, f"{what}: control bytes {controls} in the output")
    check(out.endswith(b"\n"), f"{what}: the output ends with a line break")


def saved(data_dir, what):
    check(os.path.exists(os.path.join(data_dir, SAVE)), f"{what}: the save was written")


def lines_of(out):
    return out.decode().split("\n")


def read_until(master, needle, seen=b""):
    deadline = time.monotonic() + GUARD
    while needle not in seen and time.monotonic() < deadline:
        if select.select([master], [], [], 0.2)[0]:
            try:
                seen += os.read(master, 65536)
            except OSError:
                break
    return seen


def on_terminal(data_dir, *options):
    """The game with a pseudo-terminal as standard input and output (not its controlling
    terminal, so closing it sends no SIGHUP); returns the process and the master side once
    the boot lines are out."""
    master, slave = pty.openpty()
    game = subprocess.Popen([TTY, "--lines", "--data-dir", data_dir, "--no-update-check",
                             *options], stdin=slave, stdout=slave, stderr=slave, env=ENV,
                            close_fds=True)
    os.close(slave)
    return game, master, read_until(master, b"Ctrl+D")


def status_of(game):
    try:
        return game.wait(GUARD)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
        return "still running"


with tempfile.TemporaryDirectory(dir=WORK) as root:
    # A short game from a pipe: the boot lines, then each command's answer after its echo.
    data = os.path.join(root, "pipe")
    status, out, err = play(data, b"help\nplant\nstats\n")
    check(status == 0, f"pipe: exit status {status} ({err.strip()})")
    plain_text(out, "pipe")
    saved(data, "pipe")
    lines = lines_of(out)
    check(lines[0] == "proc-monitor online", f"pipe: the first line is the boot line: {lines[:1]}")
    check(lines.count("proc-monitor online") == 1, "pipe: the boot line is printed once")
    for echo in ("$ help", "$ plant", "$ stats"):
        check(lines.count(echo) == 1, f"pipe: '{echo}' is echoed once")
    help_at, plant_at = lines.index("$ help"), lines.index("$ plant")
    check(any("plant" in line for line in lines[help_at + 1:plant_at]),
          "pipe: help's answer names plant")
    check(plant_at + 1 < lines.index("$ stats"), "pipe: plant answers before stats is run")
    check("Ctrl+D" not in out.decode(), "pipe: no keyboard hint for a script")

    # The same game again gives the same lines: nothing depends on how the pipe was read.
    again = os.path.join(root, "again")
    check(play(again, b"help\nplant\nstats\n")[1].count(b"\n") == out.count(b"\n"),
          "pipe: a second run prints as many lines")

    # --color on a pipe: still not a single escape.
    data = os.path.join(root, "color")
    status, out, _ = play(data, b"help\nplant\n", "--color")
    check(status == 0, f"--color on a pipe: exit status {status}")
    plain_text(out, "--color on a pipe")

    # "exit" ends the game: what follows it is not run. A last line without a break still runs.
    data = os.path.join(root, "exit")
    status, out, _ = play(data, b"stats\nexit\nhelp\n")
    check(status == 0, f"exit: exit status {status}")
    check(b"$ help" not in out, "exit: the line after exit is not run")
    saved(data, "exit")
    status, out, _ = play(os.path.join(root, "unended"), b"help\nstats")
    check(status == 0 and b"$ stats\n" in out, "a last line without a break is run")

    # No input at all: the boot lines, a save and status 0.
    data = os.path.join(root, "empty")
    with open(os.devnull, "rb") as nothing:
        game = subprocess.run([TTY, "--lines", "--data-dir", data, "--no-update-check"],
                              stdin=nothing, capture_output=True, env=ENV, timeout=GUARD)
    check(game.returncode == 0, f"empty input: exit status {game.returncode}")
    check(game.stdout.startswith(b"proc-monitor online\n"), "empty input: the boot lines")
    saved(data, "empty input")

    # On a terminal: the hint, coloured lines with --color, and Ctrl+D ends the game.
    data = os.path.join(root, "terminal")
    game, master, seen = on_terminal(data, "--color")
    check(b"\x1b[" in seen, "terminal with --color: the lines are coloured")
    os.write(master, b"help\n")
    seen = read_until(master, b"$ help")
    os.write(master, b"\x04")
    status = status_of(game)
    read_until(master, b"never")  # drains what is left
    os.close(master)
    check(status == 0, f"terminal, Ctrl+D: exit status {status}")
    saved(data, "terminal, Ctrl+D")

    data = os.path.join(root, "terminal-plain")
    game, master, seen = on_terminal(data)
    os.write(master, b"stats\nexit\n")
    seen += read_until(master, b"$ stats")
    status = status_of(game)
    os.close(master)
    check(status == 0, f"terminal, exit: exit status {status}")
    check(b"\x1b" not in seen, "terminal without --color: no escape byte")

    # A terminal that goes away, and SIGTERM with the pipe still open: saved, 129 and 143.
    data = os.path.join(root, "hang-up")
    game, master, _ = on_terminal(data)
    os.close(master)
    status = status_of(game)
    check(status == 128 + signal.SIGHUP, f"terminal closed: exit status {status}")
    saved(data, "terminal closed")

    data = os.path.join(root, "sigterm")
    game = subprocess.Popen([TTY, "--lines", "--data-dir", data, "--no-update-check"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=ENV)
    first = game.stdout.readline()
    check(first == b"proc-monitor online\n", f"sigterm: the boot line first: {first!r}")
    game.send_signal(signal.SIGTERM)
    status = status_of(game)
    game.stdin.close()
    game.stdout.close()
    check(status == 128 + signal.SIGTERM, f"sigterm: exit status {status}")
    saved(data, "sigterm")

sys.exit(1 if failures else 0)
