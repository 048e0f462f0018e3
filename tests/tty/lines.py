#!/usr/bin/env python3
"""velmora-tty --lines plays as plain lines: commands piped in are answered line by line, the
output is text and line breaks only (with --color too, when it is not a terminal), each log line
is printed once, and the end of input or "exit" saves and exits 0; a reader that goes away (its
end of the pipe closed) has it save and exit 141. On a pseudo-terminal --color colours the
lines, and Ctrl+D at the start of a line ends the game as the end of a pipe does; SIGTERM and a
terminal that goes away save and exit 143 and 129. There each key is read as typed: Up recalls
the line run before, the terminal does not echo what the game echoes, and its settings are as
they were once the game is stopped or gone. A resize redraws the typed row to the new width.

usage: lines.py VELMORA_TTY WORK_DIR
"""
import fcntl
import json
import os
import pty
import select
import signal
import re
import struct
import subprocess
import sys
import tempfile
import termios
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


def read_count(master, needle, count, seen=b""):
    """What the master side reads until `needle` was seen `count` times (or the guard ran
    out), after `seen`."""
    deadline = time.monotonic() + GUARD
    while seen.count(needle) < count and time.monotonic() < deadline:
        if select.select([master], [], [], 0.2)[0]:
            try:
                seen += os.read(master, 65536)
            except OSError:
                break
    return seen


def read_until(master, needle, seen=b""):
    return read_count(master, needle, 1, seen)


def on_terminal(data_dir, *options, env=ENV, keep_slave=False):
    """The game with a pseudo-terminal as standard input and output (not its controlling
    terminal, so closing it sends no SIGHUP) in a process group of its own (so it can stop);
    returns the process, the master side once the boot lines are out, and what was read, with
    the slave side and its settings before the game started as well when asked to keep it."""
    master, slave = pty.openpty()
    before = termios.tcgetattr(slave)
    game = subprocess.Popen([TTY, "--lines", "--data-dir", data_dir, "--no-update-check",
                             *options], stdin=slave, stdout=slave, stderr=slave, env=env,
                            close_fds=True, process_group=0)
    if keep_slave:
        return game, master, slave, before, read_until(master, b"Ctrl+D")
    os.close(slave)
    return game, master, read_until(master, b"Ctrl+D")


def wait_for_modes(slave, wanted):
    """The terminal's settings once they are `wanted` (or when the guard runs out)."""
    deadline = time.monotonic() + GUARD
    modes = termios.tcgetattr(slave)
    while modes != wanted and time.monotonic() < deadline:
        time.sleep(0.05)
        modes = termios.tcgetattr(slave)
    return modes


def key_mode(modes):
    """Whether the settings read keys one by one without echo, with signals kept."""
    lflag = modes[3]
    return not lflag & termios.ICANON and not lflag & termios.ECHO and lflag & termios.ISIG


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

    # Without --color nothing is coloured; the typed row is redrawn in place with the terminal's
    # own strings (a carriage return and clear to the end of the line), never a colour.
    data = os.path.join(root, "terminal-plain")
    game, master, seen = on_terminal(data)
    os.write(master, b"stats\nexit\n")
    seen += read_until(master, b"$ stats")
    status = status_of(game)
    os.close(master)
    check(status == 0, f"terminal, exit: exit status {status}")
    check(not re.search(rb"\x1b\[[0-9;]*m", seen), "terminal without --color: no colour")
    check(b"\r\x1b[Kpm ~/jobs $ stats" in seen, "terminal: the row is redrawn as typed")

    # A resize redraws the typed row to fit the new width, the caret's end in sight.
    data = os.path.join(root, "resize")
    game, master, slave, _, seen = on_terminal(data, keep_slave=True)
    os.write(master, b"x" * 60)
    read_until(master, b"x" * 60)
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 30, 0, 0))
    game.send_signal(signal.SIGWINCH)
    seen = read_until(master, b"\r\x1b[Kpm ~/jobs $ ")
    row = seen.rsplit(b"\r\x1b[K", 1)[-1].split(b"\x1b", 1)[0].split(b"\b", 1)[0]
    check(row.startswith(b"pm ~/jobs $ x") and len(row) < 30,
          f"resize: the row is drawn again within 30 columns: {row!r}")
    os.write(master, b"\x15exit\r")
    status = status_of(game)
    os.close(master)
    os.close(slave)
    check(status == 0, f"resize, exit: exit status {status}")

    # A terminal whose description cannot redraw a row keeps its own line mode: no escape.
    data = os.path.join(root, "terminal-dumb")
    game, master, seen = on_terminal(data, env=dict(ENV, TERM="dumb"))
    os.write(master, b"stats\nexit\n")
    seen += read_until(master, b"$ stats")
    status = status_of(game)
    os.close(master)
    check(status == 0, f"dumb terminal, exit: exit status {status}")
    check(b"\x1b" not in seen, "dumb terminal: no escape byte")

    # Keys as typed: the line, Enter, then Up and Enter run it twice, each echoed once by the
    # game and never by the terminal. The terminal's settings are the game's own while it plays,
    # the ones found while it is stopped, the game's again once continued, and the ones found
    # after it ends, by Ctrl+D or by SIGTERM.
    for ending in ("Ctrl+D", "SIGTERM"):
        data = os.path.join(root, "typed-" + ending)
        game, master, slave, before, seen = on_terminal(data, keep_slave=True)
        playing = termios.tcgetattr(slave)
        check(not key_mode(before) and key_mode(playing),
              f"{ending}: keys are read one by one while it plays")
        os.write(master, b"plant carrot\r")
        seen = read_count(master, b"$ plant carrot\r\n", 1, seen)
        os.write(master, b"\x1b[A")
        seen = read_until(master, b"\x1b[Kpm ~/jobs $ plant carrot", seen)
        os.write(master, b"\r")
        seen = read_count(master, b"$ plant carrot\r\n", 2, seen)
        check(seen.count(b"$ plant carrot\r\n") == 2,
              f"{ending}: Up and Enter run the line again ({seen.count(b'$ plant carrot')})")
        check(b"plant carrot\r\n" not in seen.replace(b"$ plant carrot\r\n", b""),
              f"{ending}: the terminal does not echo the typed line")
        game.send_signal(signal.SIGTSTP)
        _, stopped = os.waitpid(game.pid, os.WUNTRACED)
        check(os.WIFSTOPPED(stopped), f"{ending}: Ctrl+Z stops the game")
        check(termios.tcgetattr(slave) == before, f"{ending}: stopped, the settings found are back")
        game.send_signal(signal.SIGCONT)
        check(wait_for_modes(slave, playing) == playing,
              f"{ending}: continued, keys are read one by one again")
        if ending == "Ctrl+D":
            os.write(master, b"\x04")
        else:
            game.send_signal(signal.SIGTERM)
        status = status_of(game)
        read_until(master, b"never")  # drains what is left
        expected = 0 if ending == "Ctrl+D" else 128 + signal.SIGTERM
        check(status == expected, f"{ending}: exit status {status}")
        check(termios.tcgetattr(slave) == before, f"{ending}: the settings found are back")
        os.close(master)
        os.close(slave)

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

    # A reader that goes away (its end of the pipe closed): the next line written fails, and the
    # game saves and exits 141, as SIGPIPE would end it, leaving a save that reads back.
    data = os.path.join(root, "reader-gone")
    game = subprocess.Popen([TTY, "--lines", "--data-dir", data, "--no-update-check"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=ENV)
    game.stdout.close()
    try:
        game.stdin.write(b"help\nplant\nhelp\n")
        game.stdin.close()
    except BrokenPipeError:
        pass  # it had already gone: what it did is checked below
    status = status_of(game)
    check(status == 128 + signal.SIGPIPE, f"reader gone: exit status {status}")
    try:
        with open(os.path.join(data, SAVE), encoding="utf-8") as save:
            readable = isinstance(json.load(save).get("game-state"), dict)
    except (OSError, ValueError) as error:
        readable = False
        print("reader gone:", error)
    check(readable, "reader gone: the save reads back with its game")

sys.exit(1 if failures else 0)
