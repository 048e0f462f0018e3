#!/usr/bin/env python3
"""The fault table of the saves, played through the programs themselves on a real disk.

Each row sets up a save folder as a player's bad day would leave it, runs velmora-sim on it
and checks the line said at start, the exit status with its standard-error line, and that no
game is lost. Where the row is about how a session ends, velmora-tty --lines and the window
(velmora --smoke under QT_QPA_PLATFORM=offscreen) are run on the same folder too.

usage: save_faults.py VELMORA_SIM VELMORA_TTY VELMORA_OR_EMPTY WORK_DIR
"""
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile

SIM, TTY, APP, WORK = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
SAVE = "velmora-state-v11.json"
NOW = 1_700_000_000_000
HOUR = 3_600_000
DAY = 24 * HOUR
GUARD = 30  # seconds: a start that hangs fails instead of blocking the suite
ENV = dict(os.environ, TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def folder(name):
    path = os.path.join(WORK, "save-faults", name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def sim(data_dir, script, now=NOW, *options):
    """Runs velmora-sim on `script`: (exit status, its log lines as [style, text], stderr)."""
    run = subprocess.run([SIM, "--data-dir", data_dir, "--now", str(now), "--seed", "1", *options],
                         input=script.encode(), capture_output=True, env=ENV, timeout=GUARD)
    rows = [line.split("\t") for line in run.stdout.decode().splitlines()]
    return run.returncode, rows, run.stderr.decode()


def said(rows, style, text):
    return [style, text] in rows


def state_of(rows):
    return json.loads(next(row[1] for row in rows if row[0] == "state"))


def game_in(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["game-state"]


def save_with(path, credits, **members):
    """Writes a save holding a game made by velmora-sim, with `credits` as its mark."""
    scratch = folder("scratch")
    status, rows, err = sim(scratch, "@state\n")
    check(status == 0, f"scratch game: {status} {err}")
    game = state_of(rows)
    game["credits"] = credits
    game.update(members)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"game-state": game, "meta": {"locale": "en"}}, f)
    return game


def unsaved_exit(data_dir, save_path, error, rows_and_status):
    """The session ends as unsaved in every program: status 1 and the one stderr line."""
    status, _, err = rows_and_status
    line = f"the last changes could not be saved: {save_path} — {error}"
    check(status == 1, f"{data_dir}: velmora-sim exit status {status}")
    check(err == f"velmora-sim: {line}\n", f"{data_dir}: velmora-sim stderr {err!r}")
    tty = subprocess.run([TTY, "--lines", "--data-dir", data_dir, "--no-update-check"],
                         input=b"buy grass\n", capture_output=True, env=ENV, timeout=GUARD)
    check(tty.returncode == 1, f"{data_dir}: velmora-tty exit status {tty.returncode}")
    check(tty.stderr.decode() == f"velmora-tty: {line}\n",
          f"{data_dir}: velmora-tty stderr {tty.stderr!r}")
    if APP:
        app = subprocess.run([APP, "--smoke", "--data-dir", data_dir], capture_output=True,
                             env=ENV, timeout=GUARD)
        check(app.returncode == 1, f"{data_dir}: velmora exit status {app.returncode}")
        check(f"velmora: {line}\n" in app.stderr.decode(),
              f"{data_dir}: velmora stderr {app.stderr!r}")


def folder_as_save():
    d = folder("folder-as-save")
    save = os.path.join(d, SAVE)
    os.makedirs(os.path.join(save, "inside"))
    result = sim(d, "buy grass\n")
    check(said(result[1], "error", f"the save {save} is a folder: this session is kept in memory "
               "only"), "folder as save: the start line")
    unsaved_exit(d, save, "kept in memory only (Is a directory)", result)
    check(os.listdir(save) == ["inside"], "folder as save: the folder is left as it was")


def data_dir_is_a_file():
    d = os.path.join(folder("data-dir-file"), "not-a-folder")
    with open(d, "w") as f:
        f.write("a file\n")
    result = sim(d, "buy grass\n")
    check(said(result[1], "error", f"the save folder {d} cannot be made (Not a directory): this "
               "session is kept in memory only"), "data dir is a file: the start line")
    unsaved_exit(d, d, "kept in memory only (Not a directory)", result)
    with open(d) as f:
        check(f.read() == "a file\n", "data dir is a file: the file is left as it was")


def unreadable_save():
    """A save owned by another user, mode 0600, in a folder this player owns."""
    if os.geteuid() != 0 or not shutil.which("setpriv"):
        print("unreadable save: skipped (needs root to make a save another user cannot read)")
        return
    as_nobody = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
    if subprocess.run(as_nobody + [SIM, "--version"], capture_output=True).returncode != 0:
        print("unreadable save: skipped (another user cannot run this build of velmora-sim)")
        return
    # Under /tmp, so that the other user can reach the folder whatever the work folder's mode.
    top = tempfile.mkdtemp(prefix="velmora-unreadable-")
    os.chmod(top, 0o755)
    d = os.path.join(top, "save")
    os.makedirs(d)
    save = os.path.join(d, SAVE)
    save_with(save, 4321)
    os.chmod(save, 0o600)
    os.chown(d, 65534, 65534)
    before = open(save, "rb").read()
    run = subprocess.run(as_nobody + [SIM, "--data-dir", d, "--now", str(NOW)],
                         input=b"buy grass\n", capture_output=True, env=ENV, timeout=GUARD)
    rows = [line.split("\t") for line in run.stdout.decode().splitlines()]
    check(said(rows, "error", f"save left untouched: {save} — it can neither be used nor kept "
               "aside (Permission denied) · progress in this session will not be saved"),
          f"unreadable save: the start line {rows[:4]}")
    check(run.returncode == 1, f"unreadable save: exit status {run.returncode}")
    check("kept in memory only (Permission denied)" in run.stderr.decode(),
          f"unreadable save: stderr {run.stderr!r}")
    check(open(save, "rb").read() == before, "unreadable save: the file is left as it was")
    shutil.rmtree(top, ignore_errors=True)


def symlinked_save():
    d = folder("symlinked")
    synced = folder("synced")
    target = os.path.join(synced, "farm.json")
    save_with(target, 777)
    os.chmod(target, 0o600)
    os.symlink(target, os.path.join(d, SAVE))
    status, rows, err = sim(d, "buy grass\n")
    check(status == 0, f"symlinked save: exit status {status} {err}")
    check(os.path.islink(os.path.join(d, SAVE)), "symlinked save: the link stays a link")
    check(game_in(target)["credits"] < 777, "symlinked save: the purchase reached the file")
    check(stat.S_IMODE(os.stat(target).st_mode) == 0o600, "symlinked save: the mode stays 0600")
    check(sorted(os.listdir(synced)) == ["farm.json"], "symlinked save: no file left beside it")
    backups = os.path.join(d, "backups")
    check(os.path.isdir(backups) and not os.path.islink(backups) and os.listdir(backups),
          "symlinked save: the backup is in the real backups folder beside the link")

    dangling = folder("dangling")
    save = os.path.join(dangling, SAVE)
    os.symlink(os.path.join(dangling, "gone", "farm.json"), save)
    result = sim(dangling, "buy grass\n")
    check(said(result[1], "error", f"the save {save} is a link that cannot be written through "
               "(No such file or directory): this session is kept in memory only"),
          f"dangling link: the start line {result[1][:4]}")
    unsaved_exit(dangling, save, "kept in memory only (No such file or directory)", result)


def fifo_save():
    d = folder("fifo")
    save = os.path.join(d, SAVE)
    os.mkfifo(save)
    status, rows, err = sim(d, "buy grass\n")  # the guard fails a start that waits on the FIFO
    check(status == 0, f"fifo: exit status {status} {err}")
    kept = [row for row in rows if row[1].startswith("the save could not be read and no backup")]
    check(len(kept) == 1 and kept[0][0] == "error", f"fifo: the kept-aside line {rows[:4]}")
    check(stat.S_ISREG(os.lstat(save).st_mode), "fifo: a new game is saved in its place")
    asides = [n for n in os.listdir(d) if ".corrupt-" in n]
    check(len(asides) == 1 and stat.S_ISFIFO(os.lstat(os.path.join(d, asides[0])).st_mode),
          "fifo: the FIFO itself is kept aside")


def damaged_save_kept_aside():
    d = folder("damaged")
    save = os.path.join(d, SAVE)
    with open(save, "w") as f:
        f.write('{"game-state": {"credits": 12, "slo')
    status, rows, err = sim(d, "@lang\n")
    aside = f"{save}.corrupt-{NOW}"
    check(said(rows, "error", "the save could not be read and no backup could: a new game "
               f"started · the old file is kept as {aside}"), f"damaged: the line {rows[:4]}")
    check(status == 0, f"damaged: exit status {status} {err}")
    check(open(aside).read() == '{"game-state": {"credits": 12, "slo', "damaged: kept whole")


def flipped_key():
    d = folder("flipped-key")
    save = os.path.join(d, SAVE)
    game = save_with(save, 4321)
    with open(save, encoding="utf-8") as f:
        text = f.read()
    with open(save, "w", encoding="utf-8") as f:
        f.write(text.replace('"kitchen"', '"kitchan"'))
    status, rows, err = sim(d, "@state\n")
    aside = f"{save}.corrupt-{NOW}"
    check(said(rows, "error", "parts of the save could not be read: kitchen; the file is kept as "
               f"{aside}"), f"flipped key: the line {rows[:4]}")
    check(status == 0, f"flipped key: exit status {status} {err}")
    check(state_of(rows)["credits"] == game["credits"], "flipped key: the rest of the game reads")
    check("kitchan" in open(aside).read(), "flipped key: the file is kept as it was")


def backups_of(d):
    names = os.listdir(os.path.join(d, "backups"))
    return sorted(names, key=lambda n: int(n.split("-")[1]), reverse=True)


def same_hour_sessions():
    """Ten daily sessions of 50 minutes, each starting at 9:00: each leaves its backup."""
    d = folder("same-hour")
    save_with(os.path.join(d, SAVE), 100_000)  # credits for every session's purchases
    start = NOW - NOW % DAY + 9 * HOUR
    for day in range(10):
        status, _, err = sim(d, f"buy grass\n@advance {50 * 60_000}\nbuy grass\n",
                             start + day * DAY)
        check(status == 0, f"same hour: session {day} exit status {status} {err}")
    names = backups_of(d)
    days = sorted({(int(n.split("-")[2].split(".")[0]) - start) // DAY for n in names})
    check(days == list(range(2, 10)), f"same hour: one backup from each of the last 8 days {days}")
    # A damaged save now costs one session at most: the newest backup is the last day's.
    with open(os.path.join(d, SAVE), "w") as f:
        f.write("garbage")
    status, rows, _ = sim(d, "@state\n", start + 10 * DAY)
    check(any(r[1].startswith("the save could not be read: loaded the backup of") for r in rows),
          "same hour: the newest backup is loaded")


def replaced_game_stays_replaced():
    """After --restore N and after reset yes, losing the save brings back the game now played."""
    d = folder("restore")
    save_with(os.path.join(d, SAVE), 100_000)
    for hour in range(3):  # three backups with different credits
        status, _, err = sim(d, "buy grass\n" * (hour + 1), NOW + hour * HOUR)
        check(status == 0, f"restore: session {hour}: {status} {err}")
    run = subprocess.run([SIM, "--data-dir", d, "--restore", "3", "--now", str(NOW + 3 * HOUR)],
                         capture_output=True, env=ENV, timeout=GUARD)
    check(run.returncode == 0, f"restore: exit status {run.returncode} {run.stderr!r}")
    restored = game_in(os.path.join(d, SAVE))["credits"]
    os.remove(os.path.join(d, SAVE))
    status, rows, _ = sim(d, "@state\n", NOW + 3 * HOUR + 60_000)
    check(any(r[1].startswith("the save is missing: loaded the backup of") for r in rows),
          f"restore: the missing save is said as missing {rows[:4]}")
    check(state_of(rows)["credits"] == restored, "restore: the restored game comes back")

    d = folder("reset")
    save_with(os.path.join(d, SAVE), 100_000)
    sim(d, "buy grass\n", NOW)
    status, rows, _ = sim(d, "reset yes\n@state\n", NOW + 60_000)
    fresh = state_of(rows)["credits"]
    os.remove(os.path.join(d, SAVE))
    status, rows, _ = sim(d, "@state\n", NOW + 120_000)
    check(state_of(rows)["credits"] == fresh, "reset: the new game comes back, not the wiped one")


for row in (folder_as_save, data_dir_is_a_file, unreadable_save, symlinked_save, fifo_save,
            damaged_save_kept_aside, flipped_key, same_hour_sessions,
            replaced_game_stays_replaced):
    row()
    print(f"{row.__name__}: {'ok' if not failures else 'failing so far'}")
sys.exit(1 if failures else 0)
