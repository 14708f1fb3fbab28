#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: MIT
#
# The Join box as a screen reader reads it, through the accessibility bus (AT-SPI) of a session
# that tests/accessibility-bus starts: the program is started, given a text, split and joined,
# and the box must be an alert whose description is the message, holding a read-only text that
# gives the message's own characters, for a short and a long message, with a tab and a no-break
# space in it (which the box shows as marks).
#   tests/tst_joinbox_atspi.py PROGRAM
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 60  # s: only for a program or a window that never comes, on a slow machine

SENTENCE = "De kat krabt de krullen van de trap "
CASES = {
    "short": "a\tb c\u00a0d e",
    "long": "a\tb c\u00a0d e " + (SENTENCE * 60)[:2000],
}

failures = []


def check(name, condition, detail):
    if not condition:
        if len(detail) > 200:
            detail = detail[:200] + "..."

        failures.append(f"{name}: {detail}")
        print(f"FAIL {name}: {detail}")


def wait_for(find, what):
    """Calls find until it returns something, serving the bus's events meanwhile."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        pyatspi.clearCache()
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = find()
        except GLib.GError:
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL: no {what} within {TIMEOUT} s")


def descendant(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda x: x.getRole() == role and (name is None or x.name == name))


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def press(button):
    actions = button.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    raise SystemExit(f"FAIL: {button.name} has no Press action")


def alert(app):
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
            return window
    return None


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=environment)
    try:
        app = wait_for(lambda: application(process.pid), "program on the bus")
        frame = wait_for(lambda: app[0] if app.childCount else None, "window")
        line = wait_for(lambda: descendant(frame, pyatspi.ROLE_TEXT, "Sentence"), "text line")
        split = descendant(frame, pyatspi.ROLE_PUSH_BUTTON, "Split")
        join = descendant(frame, pyatspi.ROLE_PUSH_BUTTON, "Join")
        words = descendant(frame, pyatspi.ROLE_LIST, "Words")
        for case, text in CASES.items():
            message = text.replace(" ", ";")
            line.queryEditableText().setTextContents(text)
            wait_for(lambda: line.queryText().getText(0, -1) == text, "text set")
            press(split)
            pieces = text.split(" ")
            wait_for(lambda: words.childCount == len(pieces)
                     and words[words.childCount - 1].name == pieces[-1], "split list")
            press(join)
            box = wait_for(lambda: alert(app), f"{case} box")
            check(case, box.name == "Tarvolin", f"alert named {box.name!r}")
            check(case, box.description == message, f"alert described {box.description!r}")
            view = wait_for(lambda: descendant(box, pyatspi.ROLE_TEXT), f"{case} message text")
            read = view.queryText()
            check(case, read.getText(0, -1) == message, f"text {read.getText(0, -1)!r}")
            check(case, read.characterCount == len(message), f"{read.characterCount} characters")
            states = view.getState()
            # As the toolkit's own read-only text edit reads.
            check(case, states.contains(pyatspi.STATE_READ_ONLY)
                  and not states.contains(pyatspi.STATE_EDITABLE), "not a read-only text")
            # The marked characters, one at a time, and a line of the text.
            for offset, character in ((1, "\t"), (5, "\u00a0")):
                got = read.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_CHAR)
                check(case, got[0] == character and got[1:] == (offset, offset + 1),
                      f"character at {offset}: {got!r}")
                extents = read.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
                check(case, extents[2] > 0 and extents[3] > 0, f"box at {offset}: {extents!r}")
            first_line = read.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
            check(case, first_line[1] == 0 and message.startswith(first_line[0])
                  and (first_line[2] == len(message)) == (case == "short"),
                  f"first line {first_line[1:]!r}")
            press(descendant(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
            wait_for(lambda: alert(app) is None, f"{case} box closed")
    finally:
        process.terminate()
        process.wait(TIMEOUT)
    if failures:
        return 1
    print("PASS: the Join box reads as its message, short and long")
    return 0


if __name__ == "__main__":
    sys.exit(main())
