#!/usr/bin/env python3
"""The window as Orca sees it: the real velmora on an X display, read over AT-SPI.

Run inside a D-Bus session on an X display (atspi_tree.sh sets both up):

    atspi_tree.py VELMORA

Starts VELMORA with accessibility on and a fresh save folder, walks its accessible tree with
pyatspi and prints it (role and name of each object), then checks what a screen reader needs:
the log as text holding the start-up line, the prompt as editable text, five page tabs, the
plot table's named cells, the panel's rows as list items, that a plot's and a row's action run
their commands, that a new log line comes as an object:text-changed:insert event, and that the
answer shows as the status bar's notification (what a screen reader speaks wherever the focus is).
Exits 0 when all holds, 1 when something does not, 77 when the stack is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:  # pragma: no cover - depends on the machine
    print(f"atspi_tree: skipped, {missing}")
    sys.exit(SKIP)


def pump(seconds):
    """Runs the GLib loop (it delivers AT-SPI events) for about `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.02)


def wait_for(what, seconds=20):
    """Pumps events until what() returns something true; returns it, or None after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = what()
        except Exception:  # the tree may change under a walk; ask again
            found = None
        if found:
            return found
        pump(0.1)
    return None


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0, out=None):
    """Every object under `node`, depth first, as (depth, object)."""
    if out is None:
        out = []
    if node is None:
        return out
    out.append((depth, node))
    for child in children(node):
        walk(child, depth + 1, out)
    return out


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def print_tree(app):
    for depth, node in walk(app):
        label = name(node).replace("\n", " ")
        if len(label) > 90:
            label = label[:87] + "..."
        print(f"{'  ' * depth}{role(node)}: {label}")


def with_role(app, role_name):
    return [node for _, node in walk(app) if role(node) == role_name]


def press(node):
    action = node.queryAction()
    if action.nActions < 1:
        raise AssertionError(f"{role(node)} {name(node)!r} has no action")
    action.doAction(0)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    inserted = []

    def on_insert(event):
        inserted.append((role(event.source), event.any_data))

    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")

    # What Orca speaks wherever the focus is: a notification that shows (inside a status bar it
    # is spoken without its role name).
    shown = []

    def on_showing(event):
        if event.detail1 and role(event.source) == "notification":
            shown.append((role(event.source.parent), name(event.source)))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    data = tempfile.mkdtemp(prefix="velmora-atspi-")
    env = dict(os.environ)
    env.update(
        {
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
            "LANGUAGE": "en",
            "LC_ALL": "C.UTF-8",
        }
    )
    game = subprocess.Popen(
        [program, "--data-dir", data, "--no-update-check"], env=env, stderr=subprocess.PIPE
    )
    try:
        app = wait_for(lambda: find_app(game.pid), 30)
        if app is None:
            print("atspi_tree: the window never appeared on the accessibility bus")
            return 1
        wait_for(lambda: len(with_role(app, "table cell")) >= 24, 10)
        print("--- the accessible tree of a fresh game ---")
        print_tree(app)
        print("---")

        logs = [n for _, n in walk(app) if "proc-monitor online" in (text_of(n) or "")]
        check(bool(logs), "a text object holds 'proc-monitor online'")
        log = logs[0] if logs else None

        prompts = [
            n
            for _, n in walk(app)
            if n.getState().contains(pyatspi.STATE_EDITABLE) and text_of(n) is not None
        ]
        check(bool(prompts), "the prompt is editable text")
        if prompts:
            prompt = name(prompts[0])
            check(prompt == "command prompt", f"the prompt is named ({prompt!r})")
            check("help" in (prompts[0].description or ""), "the prompt's hint is its description")

        tabs = with_role(app, "page tab")
        check(len(tabs) == 5, f"five page tabs ({len(tabs)})")
        selected = [name(t) for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
        check(selected == ["garden"], f"the garden tab is selected ({selected})")

        cells = with_role(app, "table cell")
        named = [c for c in cells if name(c)]
        check(len(cells) in (24, 32), f"24 or 32 table cells ({len(cells)})")
        check(len(named) == len(cells), "every cell has a name")
        tables = with_role(app, "table")
        if tables:
            table = tables[0].queryTable()
            check((table.nRows, table.nColumns) == (3, 8), "the plot table is 3 × 8")

        # A plot's action is its click: on a fresh game it digs (or asks to), and the log says so.
        before = text_of(log) if log else ""
        inserted.clear()
        if named:
            first = named[0]
            print(f"press: {name(first)}")
            press(first)
            grew = wait_for(lambda: log is not None and len(text_of(log)) > len(before), 10)
            check(bool(grew), "a plot's action writes to the log")
            got = wait_for(lambda: [e for e in inserted if e[0] == "terminal"], 10)
            check(bool(got), "the new log lines come as object:text-changed:insert")
            if got:
                print(f"insert event: {got[0][1]!r}")
            news = wait_for(lambda: shown, 10)
            check(
                bool(news) and news[-1][0] == "status bar" and news[-1][1] != "",
                "the answer shows as the status bar's notification",
            )
            if news:
                print(f"notification: {news[-1][1]!r}")
                answer = news[-1][1].split("\n")[-1]
                check(answer + "\n" in text_of(log), "the notification is the log's answer")
                check(not news[-1][1].startswith("$ "), "the echoed command is not in it")

        # The inventory's rows, once its tab is pressed.
        inv = [t for t in tabs if name(t) == "inv"]
        check(bool(inv), "an inv tab")
        if inv:
            press(inv[0])
            rows = wait_for(lambda: [n for n in with_role(app, "list item") if name(n)], 10)
            check(bool(rows), "the inv panel's rows are list items")
            check(
                bool(wait_for(lambda: inv[0].getState().contains(pyatspi.STATE_SELECTED), 5)),
                "the inv tab is selected after its press",
            )
            print("--- after pressing the inv tab ---")
            print_tree(app)
            print("---")
            # The quest row opens the kitchen or nothing; the balance row nothing. A row with an
            # action is pressed and must change the game: another tab, or a log line.
            actionable = [r for r in rows or [] if r.queryAction().nActions > 0]
            if actionable:
                row = actionable[-1]
                before = text_of(log) if log else ""
                print(f"press: {name(row)}")
                press(row)
                changed = wait_for(
                    lambda: not inv[0].getState().contains(pyatspi.STATE_SELECTED)
                    or (log is not None and text_of(log) != before),
                    10,
                )
                check(bool(changed), "a row's action runs its tap")
    finally:
        game.terminate()
        try:
            game.wait(20)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
        shutil.rmtree(data, ignore_errors=True)
    if failures:
        print(f"atspi_tree: {len(failures)} check(s) failed")
        return 1
    print("atspi_tree: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
