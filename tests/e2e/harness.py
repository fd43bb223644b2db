"""Shared machinery of the end-to-end tests.

Each test script runs the real program in a private X server (Xvfb) under a real window
manager (openbox), drives it with real key and mouse events (xdotool, through XTEST) and
reads what it shows back through the accessibility bus (AT-SPI) and from screenshots.

A Session owns everything it starts: the X server, the window manager, a private D-Bus
session bus, the accessibility bus and the program itself. Every process is started in
its own process group with a parent-death signal, and Session.close() (run by the with
statement, on failure too) ends the groups one by one.

Run a script as:  /usr/bin/python3 tests/e2e/<script>.py <path-to-quendle> <output-dir>
"""

import ctypes
import faulthandler
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))

# Design sizes of the content areas (the menu bar comes on top of them), in
# device-independent pixels.
ABOUT_CONTENT = (391, 250)
CALCULATOR_CONTENT = (500, 400)

CALCULATOR_TITLE = "Quendle"
HELP_TITLE = "Quendle Information"
# The About window's title bar is empty; screen readers get this name.
ABOUT_NAME = "About Quendle"
# The fields' accessible names: their labels without the colon and the range.
FIELD_A = "Reliability of original test"
FIELD_B = "Proportional change in test length"
FIELD_AB = "Reliability of modified test"

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _child_setup():
    # Dies with the test script even when the script itself is killed outright.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


# Outlives a script that is killed outright (SIGKILL): when its end of the pipe closes, it
# kills the process groups it was told of, unless told to forget them, and removes the
# session's scratch folder.
_GUARDIAN = """
import os, shutil, signal, sys
groups = []
for line in sys.stdin:
    line = line.strip()
    if line == "forget":
        groups = []
    elif line:
        groups.append(int(line))
for group in reversed(groups):
    try:
        os.killpg(group, signal.SIGKILL)
    except OSError:
        pass
shutil.rmtree(sys.argv[1], ignore_errors=True)
"""


# Prints "ready" once it listens, then "bell" for every bell the X server rings (XKB bell
# notifications), whoever rang it.
_BELL_WATCH = """
import ctypes, select, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
for name in ("XFlush", "XPending", "XConnectionNumber"):
    getattr(x, name).argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
x.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
numbers = [ctypes.c_int() for _ in range(5)]
if not x.XkbQueryExtension(display, *[ctypes.byref(n) for n in numbers]):
    sys.exit("no XKB")
event_base = numbers[1].value
USE_CORE_KEYBOARD, BELL_NOTIFY_MASK, BELL_NOTIFY = 0x100, 1 << 8, 8
x.XkbSelectEvents(display, USE_CORE_KEYBOARD, BELL_NOTIFY_MASK, BELL_NOTIFY_MASK)
x.XFlush(display)
print("ready", flush=True)
event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
while True:
    while x.XPending(display):
        x.XNextEvent(display, event)
        # XkbAnyEvent on LP64: type at 0, xkb_type at 40.
        if (ctypes.c_int.from_buffer(event, 0).value == event_base
                and ctypes.c_int.from_buffer(event, 40).value == BELL_NOTIFY):
            print("bell", flush=True)
    select.select([x.XConnectionNumber(display)], [], [])
"""


class Abort(Exception):
    """A step failed that the remaining checks of a script depend on. Raised by
    Checks.require after its failed check; raised anywhere else, it is the failure."""

    counted = False


def wait_until(predicate, timeout, interval=0.05):
    """Polls predicate until it returns a true value or timeout seconds pass.

    Returns the last value the predicate gave (falsy on timeout). Exceptions raised by the
    predicate count as a falsy result: the accessibility tree changes under our feet while
    windows come and go.
    """
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # noqa: BLE001 - see the docstring
            value = None
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def sleep_until(moment):
    """Sleeps until the time.monotonic() clock reaches moment."""
    delay = moment - time.monotonic()
    if delay > 0:
        time.sleep(delay)


class Checks:
    """Counts and prints named checks; the last line is 'N passed, M failed'."""

    def __init__(self, name):
        self.name = name
        self.passed = 0
        self.failed = 0

    def check(self, description, ok, detail=""):
        ok = bool(ok)
        if ok:
            self.passed += 1
            print(f"PASS  {description}", flush=True)
        else:
            self.failed += 1
            suffix = f"  [{detail}]" if detail != "" else ""
            print(f"FAIL  {description}{suffix}", flush=True)
        return ok

    def equal(self, description, actual, expected):
        return self.check(description, actual == expected, f"got {actual!r}, expected {expected!r}")

    def require(self, description, value, detail=""):
        """A check whose failure stops the script: the rest would only fail after it."""
        if not self.check(description, value, detail):
            error = Abort(description)
            error.counted = True
            raise error
        return value

    def finish(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 0 if self.failed == 0 and self.passed > 0 else 1


class Terminated(BaseException):
    """The script was told to stop (SIGTERM), say by a test driver that gave up on it."""


def _terminated(signum, _frame):
    raise Terminated(f"stopped by signal {signum}")


def run_script(name, body, screen="1600x1200x24"):
    """Entry point of a test script: body(session, checks) runs in a fresh Session."""
    if len(sys.argv) != 3:
        print(f"usage: {sys.argv[0]} <path-to-quendle> <output-dir>", file=sys.stderr)
        sys.exit(2)
    binary = os.path.abspath(sys.argv[1])
    output = os.path.join(os.path.abspath(sys.argv[2]), name)
    os.makedirs(output, exist_ok=True)
    checks = Checks(name)
    faulthandler.enable()
    # A TERM unwinds like an error, so the tear-down runs.
    signal.signal(signal.SIGTERM, _terminated)
    session = None
    try:
        with Session(binary, output, screen=screen) as session:
            body(session, checks)
    except Abort as error:
        if not error.counted:
            checks.check("the script ran to its end", False, str(error))
        print(f"stopped after a failed step: {error}", flush=True)
    except Terminated as error:
        checks.check("the script ran to its end", False, str(error))
    except Exception:  # noqa: BLE001 - reported as a failed check, never as a crash
        traceback.print_exc()
        checks.check("the script ran to its end without an error", False)
    if session is not None and sanitized():
        for run, program in enumerate(session.programs, 1):
            report = sanitizer_report(program.log())
            checks.check(f"run {run} of the program: no sanitizer report", not report, report)
    sys.exit(checks.finish())


# Sanitizer options that a sanitizer build's tests set; the program gets them too.
SANITIZER_OPTIONS = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
_SANITIZER_MARKERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                      "SUMMARY: UndefinedBehaviorSanitizer")


def sanitized():
    return any(name in os.environ for name in SANITIZER_OPTIONS)


def sanitizer_report(log):
    """The first lines of a sanitizer's report in a program's output, or "" if none."""
    for marker in _SANITIZER_MARKERS:
        at = log.find(marker)
        if at >= 0:
            start = log.rfind("\n", 0, at) + 1
            return "\n".join(log[start:].splitlines()[:30])
    return ""


class Program:
    """One run of the program under test."""

    def __init__(self, session, process, log_path):
        self.session = session
        self.process = process
        self.pid = process.pid
        self.log_path = log_path

    # --- process ---------------------------------------------------------------------
    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        """The exit status, or None when the program is still running after timeout."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        """Ends the program if it still runs."""
        if self.running():
            _stop_group(self.process)

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as stream:
                return stream.read()
        except OSError:
            return ""

    # --- X windows -------------------------------------------------------------------
    def visible_windows(self):
        """Ids of the program's mapped top-level windows."""
        return self.session.xdotool_ids("search", "--onlyvisible", "--pid", str(self.pid))

    def window_named(self, title):
        """The id of the program's visible window with exactly that title, or None."""
        for wid in self.visible_windows():
            if self.session.window_name(wid) == title:
                return wid
        return None

    # --- accessibility -----------------------------------------------------------------
    def app(self):
        """The program's application object on the accessibility bus, or None."""
        atspi = self.session.atspi()
        desktop = atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:  # noqa: BLE001 - an application that went away
                continue
        return None

    def frames(self):
        """The program's top-level accessible windows (frames, dialogs, alerts)."""
        app = self.app()
        if app is None:
            return []
        return [app.get_child_at_index(i) for i in range(app.get_child_count())]

    def showing_frames(self):
        return [f for f in self.frames() if f is not None and is_showing(f)]

    def frame_named(self, name):
        """The showing top-level accessible with that name, or None."""
        for frame in self.showing_frames():
            if frame.get_name() == name:
                return frame
        return None

    def wait_frame(self, name, timeout=10):
        return wait_until(lambda: self.frame_named(name), timeout)

    def find(self, role, name, root=None, showing=True):
        """The first accessible under root (default: the showing frames) with that role and
        name, or None."""
        roots = [root] if root is not None else self.showing_frames()
        for r in roots:
            found = find_descendant(
                r, lambda o: o.get_role_name() == role and o.get_name() == name
                and (not showing or is_showing(o)))
            if found is not None:
                return found
        return None

    def wait_find(self, role, name, root=None, timeout=10):
        return wait_until(lambda: self.find(role, name, root), timeout)

    def field(self, name):
        return self.find("text", name)

    def field_text(self, name):
        field = self.field(name)
        return None if field is None else text_of(field)

    def wait_field_text(self, name, expected, timeout=5):
        """Polls until the field shows expected; returns the field's last text."""
        wait_until(lambda: self.field_text(name) == expected, timeout)
        return self.field_text(name)

    # --- input -------------------------------------------------------------------------
    def click(self, accessible, button=1):
        self.session.click_at(*centre(accessible), button=button)

    def click_field(self, name, timeout=5):
        """Clicks into a field and waits until it has the keyboard focus."""
        field = self.wait_find("text", name, timeout=timeout)
        if field is None:
            raise Abort(f"no field {name!r}")
        self.click(field)
        if not wait_until(lambda: has_state(self.field(name), "FOCUSED"), timeout):
            raise Abort(f"field {name!r} did not take the focus")
        return field

    def wait_calculator(self, timeout=10):
        """Waits for the calculator window; returns its accessible or None."""
        return self.wait_frame(CALCULATOR_TITLE, timeout)

    def dismiss_splash(self, timeout=10):
        """Waits for the About window the program starts with, clicks it away and waits for
        the calculator. Should the click miss, the About window's own timer still hands over.
        """
        splash = wait_until(lambda: self.frame_named(ABOUT_NAME), timeout)
        if splash is None:
            raise Abort("the About window did not appear")
        self.click(splash)
        calculator = self.wait_calculator(timeout)
        if calculator is None:
            raise Abort("the calculator window did not appear")
        wait_until(lambda: has_state(self.frame_named(CALCULATOR_TITLE), "ACTIVE"), timeout)
        return calculator


# --- accessibility helpers ---------------------------------------------------------------
def _state(name):
    from gi.repository import Atspi  # imported once the session bus exists

    return getattr(Atspi.StateType, name)


def has_state(accessible, name):
    if accessible is None:
        return False
    try:
        return accessible.get_state_set().contains(_state(name))
    except Exception:  # noqa: BLE001 - a defunct object has no states
        return False


def is_showing(accessible):
    return has_state(accessible, "SHOWING") and has_state(accessible, "VISIBLE")


def is_enabled(accessible):
    return has_state(accessible, "ENABLED") and has_state(accessible, "SENSITIVE")


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def walk(root):
    """Every accessible from root down, breadth first."""
    pending = [root]
    while pending:
        node = pending.pop(0)
        if node is None:
            continue
        yield node
        try:
            pending.extend(children(node))
        except Exception:  # noqa: BLE001 - a node that went away while we looked
            continue


def _matches(predicate, node):
    try:
        return predicate(node)
    except Exception:  # noqa: BLE001 - a node that went away while we looked
        return False


def find_descendant(root, predicate):
    return next((node for node in walk(root) if _matches(predicate, node)), None)


def find_all(root, predicate):
    return [node for node in walk(root) if _matches(predicate, node)]


def text_of(accessible):
    from gi.repository import Atspi

    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def extents(accessible):
    from gi.repository import Atspi

    rect = accessible.get_extents(Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def open_menu(program, title, timeout=5):
    """Clicks a menu of the calculator's menu bar open; returns its showing popup."""
    calculator = program.frame_named(CALCULATOR_TITLE)
    bar = calculator and find_descendant(calculator, lambda o: o.get_role_name() == "menu bar")
    item = bar and find_descendant(
        bar, lambda o: o.get_role_name() == "menu item" and o.get_name() == title)
    if not item:
        raise Abort(f"no menu {title!r} in the calculator's menu bar")
    program.click(item)
    popup = wait_until(
        lambda: find_descendant(item, lambda o: o.get_role_name() == "popup menu"
                                and is_showing(o)), timeout)
    if not popup:
        raise Abort(f"the menu {title!r} did not open")
    return popup


def menu_entries(popup):
    """(name, accessible) of a popup's entries, separators left out."""
    return [(c.get_name(), c) for c in children(popup) if c.get_role_name() == "menu item"]


def menu_item_centre(popup, item):
    """Screen position of an entry of an open popup menu. Qt gives the entries' extents
    relative to the popup, not to the screen; an entry whose extents lie outside the popup is
    placed by the popup's origin."""
    px, py, pw, ph = extents(popup)
    x, y, w, h = extents(item)
    if not (px <= x < px + pw and py <= y < py + ph):
        x, y = px + x, py + y
    return x + w // 2, y + h // 2


def centre(accessible):
    x, y, w, h = extents(accessible)
    if w <= 0 or h <= 0:
        raise Abort(f"{accessible.get_role_name()} {accessible.get_name()!r} has no extents")
    return x + w // 2, y + h // 2


# --- pictures --------------------------------------------------------------------------
def convert_binary():
    for candidate in ("/usr/bin/convert", "/usr/bin/convert-im6.q16"):
        if os.path.exists(candidate):
            return candidate
    return "convert"


def read_rgb(png_path):
    """(width, height, bytes) of a picture: 3 bytes a pixel, rows top to bottom."""
    size = subprocess.run(
        ["/usr/bin/identify", "-format", "%w %h", png_path],
        check=True, capture_output=True, text=True, timeout=30).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(
        [convert_binary(), png_path, "-alpha", "off", "-depth", "8", "rgb:-"],
        check=True, capture_output=True, timeout=30).stdout
    if len(data) != width * height * 3:
        raise ValueError(f"{png_path}: {len(data)} bytes for {width}x{height}")
    return width, height, data


def region_pixels(picture, left, top, right, bottom):
    """The (r, g, b) pixels of picture in [left, right) x [top, bottom), clipped."""
    width, height, data = picture
    left, top = max(0, int(left)), max(0, int(top))
    right, bottom = min(width, int(right)), min(height, int(bottom))
    pixels = []
    for y in range(top, bottom):
        row = y * width * 3
        for x in range(left, right):
            i = row + x * 3
            pixels.append((data[i], data[i + 1], data[i + 2]))
    return pixels


def differs(pixel, colour, tolerance=12):
    return any(abs(a - b) > tolerance for a, b in zip(pixel, colour))


# --- the screen reader -------------------------------------------------------------------
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:voice=\S+)?(?:\{.*\}|None)?$")


# Runs Orca's own launcher with two changes of the test's: the debug file is written line by
# line (Orca leaves it to the buffer, so the last words would wait for more), and an Orca of
# another session on this machine is no reason to stop (Orca allows one per user, but each
# session here has its own buses).
_ORCA = """
import builtins, runpy, sys
debug_path, prefs = sys.argv[1:3]
_open = builtins.open
def _open_line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_path and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _open_line_by_line
sys.argv = ["orca", "--debug-file", debug_path, "--user-prefs", prefs]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""


def reads_value(utterance, value):
    """Whether an utterance is the value read alone (Orca adds "selected" or a full stop)."""
    return utterance == value or utterance == value + "." or utterance.startswith(value + " ")


class ScreenReader:
    """Orca, run as a person runs it, with its speech going to files instead of a sound card.

    Orca's debug file records every utterance as a SPEECH OUTPUT line, before it goes to the
    speech server; speech-dispatcher runs a generic module that writes each text to a file,
    with libao's null driver as its sound card.
    """

    def __init__(self, session):
        self.session = session
        self.debug_path = os.path.join(session.output, "orca-debug.txt")
        self.spoken_path = os.path.join(session.output, "speech-dispatcher.txt")
        # A record left by an earlier run would be read as this one's.
        for path in (self.debug_path, self.spoken_path):
            if os.path.exists(path):
                os.remove(path)
        config = os.path.join(session.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as stream:
            stream.write('AddModule "file" "sd_generic" "file.conf"\n'
                         'DefaultModule file\n'
                         'LanguageDefaultModule "en" "file"\n'
                         'AudioOutputMethod "libao"\n')
        with open(os.path.join(config, "modules", "file.conf"), "w", encoding="utf-8") as stream:
            stream.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {self.spoken_path}"\n'
                         'AddVoice "en" "MALE1" "default"\n'
                         'GenericLanguage "en" "en" "utf-8"\n')
        with open(os.path.join(session.env["HOME"], ".libao"), "w", encoding="utf-8") as stream:
            stream.write("default_driver=null\n")
        session._spawn("orca", [sys.executable, "-c", _ORCA, self.debug_path,
                                os.path.join(session.tmp, "orca")], session.env)
        if not self.wait_for(lambda said: "Screen reader on." in said, 0, 60):
            raise RuntimeError("Orca did not start (see orca.log)")

    def utterances(self):
        """Everything Orca has said so far, in order."""
        try:
            with open(self.debug_path, encoding="utf-8", errors="replace") as stream:
                lines = stream.read().splitlines()
        except OSError:
            return []
        said = []
        for line in lines:
            match = _UTTERANCE.search(line)
            if match:
                said.append(match.group(1).strip())
        return said

    def mark(self):
        """A point in the speech to look from."""
        return len(self.utterances())

    def since(self, mark):
        return self.utterances()[mark:]

    def wait_for(self, predicate, mark, timeout=10):
        """Waits until predicate(utterances since mark) holds; returns them (None on
        timeout)."""
        return wait_until(lambda: (lambda said: said if predicate(said) else None)(
            self.since(mark)), timeout, 0.1)

    def keys(self, *steps):
        """Types text and presses keys ("+name"); returns the mark from before them."""
        before = self.mark()
        for step in steps:
            if step.startswith("+"):
                self.session.key(step[1:])
            else:
                self.session.type(step)
        return before

    def launch_past_splash(self, args=()):
        """Starts the program, waits for the splash to be spoken and hands it over to the
        calculator with a key; returns the program and the mark from before the start."""
        mark = self.mark()
        program = self.session.launch(args=args)
        self.wait_for(lambda said: any(u.startswith(ABOUT_NAME) for u in said), mark, 20)
        self.settle(mark, 0.5)
        self.session.key("space")
        if program.wait_calculator(20) is None:
            raise Abort("the calculator window did not appear")
        return program, mark

    def settle(self, mark, quiet=1.0, timeout=10):
        """What Orca said since mark once it has been silent for quiet seconds."""
        deadline = time.monotonic() + timeout
        count, changed = -1, time.monotonic()
        while time.monotonic() < deadline:
            said = self.since(mark)
            if len(said) != count:
                count, changed = len(said), time.monotonic()
            elif time.monotonic() - changed >= quiet:
                break
            time.sleep(0.1)
        return self.since(mark)


# --- the session -----------------------------------------------------------------------
class Session:
    def __init__(self, binary, output, screen="1600x1200x24"):
        self.binary = binary
        self.output = output
        self.screen = screen
        self.processes = []  # (name, Popen), in start order
        self.programs = []
        self.tmp = tempfile.mkdtemp(prefix="quendle-e2e-")
        self.env = None
        self.display = None
        self._atspi = None
        self._runs = 0
        self._guardian = None

    # --- set-up --------------------------------------------------------------------------
    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _log(self, name):
        return open(os.path.join(self.output, f"{name}.log"), "wb")

    def _spawn(self, name, argv, env, **kwargs):
        log = kwargs.pop("stdout", None) or self._log(name)
        with log:
            process = subprocess.Popen(
                argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True, preexec_fn=_child_setup, close_fds=True, **kwargs)
        self.processes.append((name, process))
        self._guard(process.pid)
        return process

    def _guard(self, group):
        try:
            self._guardian.stdin.write(f"{group}\n")
            self._guardian.stdin.flush()
        except (OSError, ValueError):
            pass

    def _read_line_from(self, name, process, fd, timeout):
        """A line a child writes to the pipe fd within timeout seconds."""
        data = b""
        deadline = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or process.poll() is not None:
                break
            ready, _, _ = select.select([fd], [], [], remaining)
            if not ready:
                break
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            data += chunk
        os.close(fd)
        if not data.endswith(b"\n"):
            raise RuntimeError(f"{name} did not report in time (see {name}.log)")
        return data.decode().strip()

    def _start(self):
        self._guardian = subprocess.Popen(
            [sys.executable, "-c", _GUARDIAN, self.tmp], stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True,
            start_new_session=True, close_fds=True)
        for sub in ("runtime", "home", "config", "cache"):
            os.makedirs(os.path.join(self.tmp, sub), mode=0o700)
        base = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": os.path.join(self.tmp, "home"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_CACHE_HOME": os.path.join(self.tmp, "cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        base.update({name: os.environ[name] for name in SANITIZER_OPTIONS if name in os.environ})

        # X server: it picks a free display itself and writes the number to the pipe.
        read_fd, write_fd = os.pipe()
        xvfb = self._spawn(
            "xvfb",
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.screen,
             "-nolisten", "tcp", "-noreset", "-dpi", "96"],
            base, pass_fds=(write_fd,))
        os.close(write_fd)
        self.display = ":" + self._read_line_from("xvfb", xvfb, read_fd, 20)
        base["DISPLAY"] = self.display

        # Private session bus.
        read_fd, write_fd = os.pipe()
        bus = self._spawn(
            "dbus",
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_fd}"],
            base, pass_fds=(write_fd,))
        os.close(write_fd)
        base["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from("dbus", bus, read_fd, 20)
        self.env = base

        # Window manager; ready once it announces itself on the root window.
        self._spawn("openbox", ["openbox", "--sm-disable"], base)
        if not wait_until(self._window_manager_ready, 20, 0.1):
            raise RuntimeError("openbox did not start (see openbox.log)")

        # The first synthetic key event on a fresh server now and then never reaches the
        # window manager's key bindings (a lost Alt+F4); one harmless key, sent while no
        # client is there to get it, takes that turn.
        self.run(["xdotool", "key", "shift"])

        # Accessibility bus; its launcher answers on the session bus once it is up.
        self._spawn("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], base)
        if not wait_until(self._accessibility_bus_ready, 20, 0.1):
            raise RuntimeError("the accessibility bus did not start (see atspi.log)")

        # This process reads the accessibility bus straight from its address. Through the
        # session bus, libdbus would end this process on the spot (exit status 1, no word
        # said) should that bus go away; this way a lost bus is a failed check.
        reply = self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        os.environ["DISPLAY"] = self.display
        os.environ["AT_SPI_BUS_ADDRESS"] = reply.split('"')[1]

    def _window_manager_ready(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def _accessibility_bus_ready(self):
        # Asks whether the name has an owner: a call to the name itself would have the bus
        # start a second launcher of its own.
        out = self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"], check=False)
        return "boolean true" in out

    def atspi(self):
        if self._atspi is None:
            import gi

            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi

            Atspi.init()
            self._atspi = Atspi
        # Nothing pumps a main loop here, so nothing keeps a cache up to date: every
        # question goes to the program.
        desktop = self._atspi.get_desktop(0)
        desktop.clear_cache()
        return self._atspi

    # --- the program -----------------------------------------------------------------------
    def launch(self, extra_env=None, binary=None, args=()):
        """Starts the program under test, or another build of it (binary), with args on its
        command line."""
        self._runs += 1
        env = dict(self.env)
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"})
        env.update(extra_env or {})
        log_path = os.path.join(self.output, f"quendle-{self._runs}.log")
        process = self._spawn(
            f"quendle-{self._runs}", [binary or self.binary, *args], env,
            stdout=open(log_path, "wb"))
        program = Program(self, process, log_path)
        self.programs.append(program)
        return program

    def start_screen_reader(self):
        """Starts Orca on this session (before the program, as a person's desktop has it)."""
        return ScreenReader(self)

    def watch_bells(self):
        """Starts counting the X server's bells; returns a function that gives the count."""
        log_path = os.path.join(self.output, "bells.log")
        self._spawn("bells", [sys.executable, "-c", _BELL_WATCH], self.env,
                    stdout=open(log_path, "wb"))

        def lines():
            with open(log_path, encoding="utf-8", errors="replace") as stream:
                return stream.read().split()

        if not wait_until(lambda: "ready" in lines(), 20, 0.1):
            raise RuntimeError("the bell watch did not start (see bells.log)")
        return lambda: lines().count("bell")

    # --- X tools -------------------------------------------------------------------------------
    def run(self, argv, check=True, timeout=20):
        result = subprocess.run(
            argv, env=self.env, capture_output=True, text=True, timeout=timeout,
            stdin=subprocess.DEVNULL)
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv}: {result.returncode}: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args):
        return self.run(["xdotool", *args])

    def xdotool_ids(self, *args):
        out = self.run(["xdotool", *args], check=False)
        return [int(line) for line in out.split() if line.strip().isdigit()]

    def window_name(self, wid):
        return self.run(["xdotool", "getwindowname", str(wid)], check=False).rstrip("\n")

    def visible_window_named(self, title):
        for wid in self.xdotool_ids("search", "--onlyvisible", "--name", "."):
            if self.window_name(wid) == title:
                return wid
        return None

    def window_geometry(self, wid):
        """(x, y, width, height) of a window's client area on the screen."""
        # xwininfo, not xdotool getwindowgeometry: the latter counts the frame offset of a
        # decorated window twice.
        info = self.run(["xwininfo", "-id", str(wid)])
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def active_window(self):
        ids = self.xdotool_ids("getactivewindow")
        return ids[0] if ids else None

    def activate(self, wid):
        self.xdotool("windowactivate", "--sync", str(wid))

    # The server handles XTEST events in the order they come, so the pointer is in place
    # before the button goes down. (mousemove --sync can stall for seconds when the pointer
    # is already there.)
    def click_at(self, x, y, button=1):
        self.xdotool("mousemove", str(x), str(y), "click", str(button))

    def press_at(self, x, y, button=1):
        self.xdotool("mousemove", str(x), str(y), "mousedown", str(button))

    def release(self, button=1):
        self.xdotool("mouseup", str(button))

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", "40", *keys)

    def close_window(self, wid):
        """Closes a window as a person does: the window manager's Alt+F4 on the focused
        window, which asks the client to close (WM_DELETE_WINDOW)."""
        self.activate(wid)
        self.key("alt+F4")

    def screenshot(self, wid, path):
        """The client area of a window (menu bar and content, no frame) as a PNG file."""
        self.run(["/usr/bin/import", "-window", str(wid), path], timeout=30)
        return path

    # --- tear-down -------------------------------------------------------------------------
    def close(self):
        for name, process in reversed(self.processes):
            _stop_group(process)
        self.processes.clear()
        if self._guardian is not None:
            try:
                self._guardian.stdin.write("forget\n")
                self._guardian.stdin.close()
            except (OSError, ValueError):
                pass
            try:
                self._guardian.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._guardian.kill()
            self._guardian = None
        shutil.rmtree(self.tmp, ignore_errors=True)


def _stop_group(process):
    """Ends a process and everything in its process group: TERM, then KILL."""
    # Every child leads its own group (start_new_session), so the group id is its pid.
    group = process.pid
    for sig, grace in ((signal.SIGTERM, 3), (signal.SIGKILL, 3)):
        try:
            os.killpg(group, sig)
        except (ProcessLookupError, PermissionError):
            pass
        try:
            process.wait(timeout=grace)
            break
        except subprocess.TimeoutExpired:
            continue
    # The group may outlive its leader (daemons the leader started).
    try:
        os.killpg(group, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
