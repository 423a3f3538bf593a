#!/usr/bin/python3
"""What the Orca screen reader says through a whole run, read from its debug log.

Each step waits until Orca has said what it must say before the next key, as a
blind user waits to hear it: the window and the price field; a refused price,
whose error box is read with its caption and message and whose Ctrl+C copies the
box as text; a field entered with text in it, its name before its value, and
nothing said on leaving it; four goods, each confirmed by the lines it logged,
once, after the focus is back in the price field; the total; and, in a second run,
the lines of an entry said before the error box the same press opens. Needs spoken_run.sh's session.

Usage: spoken_run.py PROGRAM ORCA_DEBUG_LOG ORCA_PID
"""
import os
import re
import signal
import subprocess
import sys
import time

PROGRAM, LOG, READER = sys.argv[1], sys.argv[2], int(sys.argv[3])
# A wait lasts while Orca and the program run, with no minute of its own (SPOKEN_RUN_CEILING
# sets one, in seconds): the script's outer time limit ends a wait that never would, and
# its SIGTERM then says what was awaited and what Orca had said.
CEILING = float(os.environ.get("SPOKEN_RUN_CEILING", "inf"))
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.DOTALL)
failures = []


def log_labels():
    """The log's labels, from the tests' one copy of them."""
    path = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support", "log_truth.h")
    with open(path, encoding="utf-8") as header:
        labels = dict(re.findall(r'^inline constexpr std::string_view (\w+)Label = "([^"]*)";$', header.read(), re.M))
    if set(labels) != {"Good", "Price", "Quantity"}:
        sys.exit(f"FAIL: no log labels in {path}: {labels}")
    return labels


LABELS = log_labels()
# Orca's words for a selection, in Ukrainian: "selected", and "selection removed",
# which leaving a field must not make it say.
SELECTED = "виділений"
SELECTION_CANCELLED = "скасовано"


def logged(good, price, quantity):
    """An entry's lines as a screen reader says them."""
    return f"{LABELS['Good']}{good} {LABELS['Price']}{price} {LABELS['Quantity']}{quantity}"


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)
    return condition


def plain(text):
    """The text with line breaks and no-break spaces as single blanks."""
    return " ".join(text.replace("\u202f", " ").replace("\u00a0", " ").split())


def utterances():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            return [plain(said) for said in SPEECH.findall(log.read())]
    except FileNotFoundError:
        return []


def reader_runs():
    """Orca is a child of spoken_run.sh, a zombie once it ends until the script reaps it."""
    try:
        with open(f"/proc/{READER}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def session_asleep():
    """Every thread of every process of the session (its own PID namespace: the buses,
    Orca, speech-dispatcher, the window manager, the program) sleeping on an event, but
    this script's: none runnable, so none starved of a core on a loaded machine."""
    for process in filter(str.isdigit, os.listdir("/proc")):
        if int(process) == os.getpid():
            continue
        try:
            for thread in os.listdir(f"/proc/{process}/task"):
                with open(f"/proc/{process}/task/{thread}/stat") as stat:
                    if stat.read().rsplit(")", 1)[1].split()[0] not in ("S", "I", "Z"):
                        return False
        except OSError:
            continue  # ended meanwhile
    return True


def log_size():
    try:
        return os.path.getsize(LOG)
    except OSError:
        return 0


# How long the whole session must be asleep, Orca's log unchanged, before a wait takes
# what Orca has said for all it will say: a span of idleness, which a loaded machine
# does not shorten (a process starved of a core is runnable, not asleep).
QUIET = 3.0


def show_where_orca_is():
    """Orca's last debug lines, and its threads' stacks in its output, as it was when a wait failed."""
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            print("Orca's debug log when the wait failed, last lines:", *[line.rstrip("\n") for line in log.readlines()[-80:]], sep="\n  ",
                  file=sys.stderr)
        os.kill(READER, signal.SIGUSR2)
    except OSError as error:
        print(f"Orca's state could not be read: {error}", file=sys.stderr)


class Listener:
    """What Orca says from the moment it was last marked."""

    def __init__(self):
        self.seen = 0

    def mark(self):
        self.seen = len(utterances())

    def since(self):
        return utterances()[self.seen:]

    def wait_for(self, wanted, what):
        """Waits until an utterance satisfies wanted; the utterances after the mark. Fails
        at once where Orca has said something else and then fallen quiet with the program."""
        global awaited
        awaited = what
        deadline = time.monotonic() + CEILING
        size, quiet_since = log_size(), time.monotonic()
        while time.monotonic() < deadline:
            said = self.since()
            if any(wanted(u) for u in said):
                return said
            now = time.monotonic()
            if log_size() != size or not session_asleep():
                size, quiet_since = log_size(), now
            elif said and now - quiet_since >= QUIET:
                check(False, f"Orca did not say {what}: it said {said}, then nothing more")
                return said
            if not reader_runs():
                print("FAIL: Orca ended (another Orca of this user running?)", file=sys.stderr)
                sys.exit(1)
            if program is not None and program.poll() is not None:
                print(f"FAIL: the program ended with exit code {program.returncode} while Orca was awaited",
                      file=sys.stderr)
                sys.exit(1)
            time.sleep(0.05)
        check(False, f"Orca did not say {what}; it said {self.since()}")
        if len(failures) == 1:
            show_where_orca_is()
        return self.since()


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def step(listener, keys, wanted, what):
    listener.mark()
    for kind, value in keys:
        if kind == "type":
            xdotool("type", "--delay", "30", value)
        else:
            xdotool("key", value)
    return listener.wait_for(wanted, what)


def says(text):
    return lambda u: u == text


def contains(text):
    return lambda u: text in u


def orca_log():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


def wait_until_orca_listens():
    """Orca's own evidence that it hears the program's keys: its debug log says its
    registry started, and then that it handled a key event the AT-SPI registry passed
    it, as the program's bridge will pass it every key (a key sent before Orca's event
    loop runs is lost: the bridge waits for no answer and gives up). The probe is the
    release of F24, which nothing binds and Orca does not speak."""
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    deadline = time.monotonic() + CEILING
    while "ORCA: Starting registry" not in orca_log():
        if not reader_runs() or time.monotonic() > deadline:
            print("FAIL: Orca's registry did not start", file=sys.stderr)
            show_where_orca_is()
            sys.exit(1)
        time.sleep(0.05)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
    accessibility = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    key_released, f24 = 1, 0xFFD5
    while time.monotonic() < deadline:
        seen = orca_log().count("KEYBOARD_EVENT")
        accessibility.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry/deviceeventcontroller",
                                "org.a11y.atspi.DeviceEventController", "NotifyListenersSync",
                                GLib.Variant("((uinnisb))", ((key_released, f24, 202, 0, 0, "F24", False),)),
                                GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 10000, None)
        answered = time.monotonic() + 2
        while time.monotonic() < answered:
            if orca_log().count("KEYBOARD_EVENT") > seen:
                return
            time.sleep(0.05)
    print("FAIL: Orca did not handle a key event the registry passed it", file=sys.stderr)
    show_where_orca_is()
    sys.exit(1)


def on_time_limit(*_):
    print(f"FAIL: the run's time limit came while it waited for {awaited}; Orca said {listener.since()}",
          file=sys.stderr)
    if program is not None and program.poll() is None:
        program.kill()
    sys.exit(1)


program = None
awaited = "Orca's start"
listener = Listener()
signal.signal(signal.SIGTERM, on_time_limit)
listener.wait_for(lambda u: u != "", "that it is on")
wait_until_orca_listens()
listener.mark()
# In the sanitizer build, no leak check here: Qt's AT-SPI bridge keeps a copy of each
# key event until the screen reader answers for it, Orca leaves some unanswered, and
# the copy of one still waiting when the program ends is reported (Qt's, not the program's).
env = dict(os.environ, LC_ALL="uk_UA.UTF-8", LANG="uk_UA.UTF-8",
           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
program = subprocess.Popen([PROGRAM], env=env)
try:
    listener.wait_for(contains("Ціна (в грн.):"), "the price field with the focus")

    message = "'abc' is not a valid floating point value."
    said = step(listener, [("type", "abc"), ("key", "Tab"), ("type", "1"), ("key", "Tab"), ("key", "space")],
                says(message), "the refused price's message")
    box = [u for u in said if "sales" in u]
    check(box and said.index(box[0]) < said.index(message), f"the box's caption was not said first: {said}")

    xdotool("key", "ctrl+c")
    copied = ""
    deadline = time.monotonic() + CEILING
    while time.monotonic() < deadline and not copied:
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True)
        copied = result.stdout if result.returncode == 0 else ""
        time.sleep(0.05)
    rule = "---------------------------"
    check(copied == f"{rule}\nsales\n{rule}\n{message}\n{rule}\nOK   \n{rule}\n",
          f"Ctrl+C in the box copied {copied!r}")

    said += step(listener, [("key", "Return")], contains("Ввести!"), "the enter button after the box")
    check(not any(LABELS["Good"] in u for u in said), f"a refused entry announced logged lines: {said}")
    # Into a field that holds text: its name, then its value selected, each said once
    # (regression: "1 / виділений / Кількість: текст. / виділений.").
    for name, value in [("Кількість:", "1"), ("Ціна (в грн.):", "abc")]:
        said = step(listener, [("key", "shift+Tab")], says(f"{value} виділений."), f"{name}'s value, selected")
        named = [at for at, u in enumerate(said) if name in u]
        check(named and named[0] < said.index(f"{value} виділений."), f"{name} was not said before its value: {said}")
        check(sum(u.count(SELECTED) for u in said) == 1, f"{SELECTED!r} was said more than once in {name}: {said}")
        check(sum(value in u.split() for u in said) == 1, f"{name}'s value was said more than once: {said}")

    goods = [("12,5", "2", logged("гумка", "12,50 грн.", "2")),
             ("3", "10", logged("олівець", "3,00 грн.", "10")),
             ("7,25", "4", logged("ручка", "7,25 грн.", "4")),
             ("1500", "1", logged("зошит", "1 500,00 грн.", "1"))]
    for index, (price, quantity, lines) in enumerate(goods):
        last = index == len(goods) - 1
        step(listener, [("type", price), ("key", "Tab")], contains("Кількість:"), "the quantity field")
        step(listener, [("type", quantity), ("key", "Tab")], contains("Ввести!"), "the enter button")
        step(listener, [("key", "space")], contains(lines), f"the lines of {price} × {quantity}")
        time.sleep(0.5)  # a second announcement of the lines would come at once
        said = listener.since()
        announced = [at for at, u in enumerate(said) if lines in u]
        check(len(announced) == 1, f"the lines of {price} × {quantity} were said {len(announced)} times: {said}")
        focus = "Загальна варість проданих товарів:" if last else "Ціна (в грн.):"
        heard = [at for at, u in enumerate(said) if focus in u]
        check(heard and announced and heard[0] < announced[0],
              f"the focus on {focus!r} was not said before the lines: {said}")

    step(listener, [("key", "Return")], contains("на суму 1 584,00 грн."), "the total")
    time.sleep(0.5)  # what would follow the total comes at once
    said = listener.since()
    total = [at for at, u in enumerate(said) if "на суму 1 584,00 грн." in u]
    # Heard whole: nothing after it, and nothing more in it (regression: Orca added
    # "Загальна сума.", the name the empty caption goes by, as its description).
    check(total and total[-1] == len(said) - 1 and said[total[-1]].endswith("на суму 1 584,00 грн."),
          f"the total was not the last thing said, or not alone: {said}")
    xdotool("key", "alt+F4")
    awaited = "the program's end after Alt+F4"
    check(program.wait(timeout=None if CEILING == float("inf") else CEILING) == 0,
          "the program did not end with exit code 0")
    left = [u for u in listener.since() + utterances() if SELECTION_CANCELLED in u]
    check(not left, f"leaving a field was said: {left}")

    # The total asked for after three goods, then the fourth entered: its lines are
    # logged and the focus cannot go to the spent total button, so an error box opens.
    # The lines are said before the box (regression: only once it was closed).
    listener.mark()
    program = subprocess.Popen([PROGRAM], env=env)
    listener.wait_for(contains("Ціна (в грн.):"), "the price field with the focus, again")
    for price, quantity, lines in goods[:3]:
        step(listener, [("type", price), ("key", "Tab"), ("type", quantity), ("key", "Tab"), ("key", "space")],
             contains(lines), f"the lines of {price} × {quantity}, again")
    step(listener, [("key", "Tab"), ("key", "Tab"), ("key", "Tab"), ("key", "space")],
         contains("на суму 84,00 грн."), "the total of three goods")
    step(listener, [("key", "Tab")], contains("Ціна (в грн.):"), "the price field after the total")
    price, quantity, lines = goods[3]
    focus_error = "Cannot focus a disabled or invisible window."
    said = step(listener, [("type", price), ("key", "Tab"), ("type", quantity), ("key", "Tab"), ("key", "space")],
                says(focus_error), "the focus error's box")
    announced = [at for at, u in enumerate(said) if lines in u]
    check(announced and announced[0] < said.index(focus_error), f"the lines were not said before the box: {said}")
    # The box closed, the window is said again; only then is Alt+F4 the window's.
    step(listener, [("key", "Return")], contains("К-07"), "the window after the box")
    xdotool("key", "alt+F4")
    awaited = "the program's end after Alt+F4, again"
    check(program.wait(timeout=None if CEILING == float("inf") else CEILING) == 0,
          "the second run did not end with exit code 0")
finally:
    if program.poll() is None:
        program.kill()

if failures:
    sys.exit(1)
print("PASS: the error box read whole and copied, a field's name before its value, nothing on leaving it, each "
      "entry's lines said once after the focus, the total, and an entry's lines before the box it opens")
