#!/usr/bin/python3
"""A screen reader's view of a whole run, through the AT-SPI registry.

Starts the program, reads the accessibility tree and the fields' relations,
types four goods with xdotool, presses the total button and waits for the
total caption's announcement, then reads the amount by flat review and closes
the window. Needs a D-Bus session with the AT-SPI bus, an X display with a
window manager, and Debian's python3-pyatspi.

Usage: screen_reader.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def program_has_ended():
    """A wait for the program stops at once when it has ended, and says so."""
    if program.poll() is None:
        return False
    print(f"FAIL: the program ended with exit code {program.returncode} while the test waited", file=sys.stderr)
    return True


# Each wait lasts while the program runs: the script's outer time limit ends one that
# never would (and SIGTERM then says what was awaited).
awaited = "the start"


def find_application():
    while not program_has_ended():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "sales" and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


def window_is_active(name):
    while not program_has_ended():
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        if active.returncode == 0 and active.stdout.strip() == name:
            return True
        time.sleep(0.05)
    return False


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def relation_targets(node, relation):
    return [r.getTarget(i) for r in node.getRelationSet() if r.getRelationType() == relation
            for i in range(r.getNTargets())]


def plain(text):
    """The text with the no-break spaces of the group mark as blanks."""
    return text.replace("\u202f", " ").replace("\u00a0", " ")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def on_time_limit(*_):
    print(f"FAIL: the run's time limit came while it waited for {awaited}", file=sys.stderr)
    if program.poll() is None:
        program.kill()
    sys.exit(1)


signal.signal(signal.SIGTERM, on_time_limit)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="uk_UA.UTF-8")
program = subprocess.Popen([PROGRAM], env=env)
try:
    app = find_application()
    check(app is not None, "the program did not register with the AT-SPI registry")
    if app is None:
        sys.exit(1)
    window = app[0]
    check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a {window.getRoleName()}, not a frame")
    check(window.name == "К-07", f"the window is named {window.name!r}")

    items = [(node.getRoleName(), node.name) for node in walk(window)]
    for field_name in ("Ціна (в грн.):", "Кількість:"):
        fields = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_TEXT and n.name == field_name]
        check(len(fields) == 1, f"no single text field named {field_name!r}")
        if fields:
            labels = relation_targets(fields[0], pyatspi.RELATION_LABELLED_BY)
            check([label.name for label in labels] == [field_name],
                  f"{field_name!r} is labelled by {[label.name for label in labels]}")
            if labels:
                check([f.name for f in relation_targets(labels[0], pyatspi.RELATION_LABEL_FOR)] == [field_name],
                      f"the label {field_name!r} is not the label for its field")
        check(items.count(("label", field_name)) == 0, f"the label {field_name!r} is read as an item of its own")

    announcements = []
    expected = "Всього продано товарів\nна суму 1 584,00 грн."

    def on_event(event):
        if (event.type.startswith("object:state-changed:showing") and event.detail1
                and event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
            announcements.append(plain(event.source.name))
            if expected in announcements:
                pyatspi.Registry.stop()

    # A screen reader follows name changes too, which keeps the client's cache of names current.
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:property-change:accessible-name")

    def enter_goods():
        for price, quantity in (("12,5", "2"), ("3", "10"), ("7,25", "4"), ("1500", "1")):
            xdotool("type", "--delay", "20", price)
            xdotool("key", "Tab")
            xdotool("type", "--delay", "20", quantity)
            xdotool("key", "Tab", "Return")
        xdotool("key", "Return")
        return False

    def stop_if_the_program_ended():
        if program_has_ended():
            pyatspi.Registry.stop()
            return False
        return True

    check(window_is_active("К-07"), "the window did not become active")
    GLib.idle_add(enter_goods)
    GLib.timeout_add(100, stop_if_the_program_ended)
    awaited = "the total's announcement"
    pyatspi.Registry.start()

    check(expected in announcements, f"the total was not announced: {announcements}")
    spoken = [plain(node.name) for node in walk(window) if "на суму" in node.name]
    check(len(spoken) == 1 and spoken[0] in announcements,
          f"flat review does not read the amount: {spoken}")
    xdotool("key", "alt+F4")
    awaited = "the program's end after Alt+F4"
    check(program.wait() == 0, "the program did not end with exit code 0")
finally:
    if program.poll() is None:
        program.kill()

if failures:
    sys.exit(1)
print("PASS: frame, labelled fields read once, the total announced and read by flat review")
