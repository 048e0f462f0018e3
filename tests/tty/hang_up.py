#!/usr/bin/env python3
"""velmora-tty leaves when its terminal does: a pseudo-terminal closed without a signal, a
SIGTERM and a SIGHUP each end the game with its save written and its folder free, and a
standard input that is not a terminal is refused.

usage: hang_up.py VELMORA_TTY VELMORA_SIM WORK_DIR
"""
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import time

TTY, SIM, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
GUARD = 20  # seconds: only against a hang, never a measure
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def start(data_dir):
    """The game on a fresh pseudo-terminal that is not its controlling terminal, so closing
    the terminal sends no SIGHUP. Returns the process and the master side, once it drew."""
    master, slave = pty.openpty()
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    env.pop("LANGUAGE", None)
    game = subprocess.Popen([TTY, "--no-update-check", "--data-dir", data_dir], stdin=slave, stdout=slave,
                            stderr=slave, env=env, close_fds=True)
    os.close(slave)
    seen = b""
    deadline = time.monotonic() + GUARD
    while b"proc-monitor" not in seen and time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.5)
        if ready:
            try:
                seen += os.read(master, 65536)
            except OSError:
                break
    check(b"proc-monitor" in seen, "the game drew its screen")
    return game, master


def drain(master):
    """Keeps reading so the game never blocks on a full terminal."""
    try:
        while select.select([master], [], [], 0)[0]:
            os.read(master, 65536)
    except OSError:
        pass


def ends_with(game, status, what):
    try:
        code = game.wait(GUARD)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
        code = "still running"
    check(code == status, f"{what}: exit status {code}, expected {status}")


def folder_is_free(data_dir, what):
    sim = subprocess.run([SIM, "--data-dir", data_dir], input="@lang\n", text=True,
                         capture_output=True, timeout=GUARD)
    check(sim.returncode == 0, f"{what}: the save folder is free ({sim.stderr.strip()})")
    check(os.path.exists(os.path.join(data_dir, "velmora-state-v11.json")),
          f"{what}: the save was written")


with tempfile.TemporaryDirectory(dir=WORK) as root:
    # The terminal closes and no signal comes.
    data = os.path.join(root, "hang-up")
    game, master = start(data)
    os.close(master)
    ends_with(game, 128 + signal.SIGHUP, "terminal closed")
    folder_is_free(data, "terminal closed")

    for sig in (signal.SIGTERM, signal.SIGHUP):
        data = os.path.join(root, sig.name)
        game, master = start(data)
        drain(master)
        game.send_signal(sig)
        deadline = time.monotonic() + GUARD
        while game.poll() is None and time.monotonic() < deadline:
            drain(master)
            time.sleep(0.05)
        ends_with(game, 128 + sig, sig.name)
        os.close(master)
        folder_is_free(data, sig.name)

    refused = subprocess.run([TTY, "--data-dir", os.path.join(root, "none")],
                             stdin=subprocess.DEVNULL, capture_output=True, text=True,
                             timeout=GUARD)
    check(refused.returncode == 2, f"not a terminal: status {refused.returncode}")
    check("must be a terminal" in refused.stderr, "not a terminal: said on stderr")
    check(refused.stdout == "", "not a terminal: nothing written to stdout")

sys.exit(1 if failures else 0)
