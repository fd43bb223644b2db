"""Item scores opened as a person opens them: `quendle FILE.csv` (as the desktop entry runs it)
brings up the data window in front once the calculator is up, after a click on the splash and
after the splash's own time; alpha is read through the accessibility bus and agrees with what
`quendle --data FILE --json` prints; "Plan Length" puts alpha, the items and the interval into
the length planner, whose sentence gives the range."""

import json
import os
import subprocess

import harness as h

DATA_TITLE = "Item Data"
PLANNER_TITLE = "Length Planner"
RELIABILITY = "Reliability of current test"
ITEMS = "Number of items"
SCORES = os.path.join(h.SOURCE_ROOT, "tests", "data", "items20.csv")


def shown(value):
    """A reliability as the windows show it: four decimals, no leading zero."""
    text = f"{value:.4f}"
    return text[1:] if text.startswith("0.") else text


def data_window(program):
    return program.frame_named(DATA_TITLE)


def field(program, frame_name, label):
    frame = program.frame_named(frame_name)
    return frame and h.find_descendant(
        frame, lambda o: o.get_role_name() == "text" and o.get_name().startswith(label)
        and h.is_showing(o))


def field_text(program, frame_name, label):
    found = field(program, frame_name, label)
    return None if found is None else h.text_of(found)


def holding(frame, text):
    """The first accessible under frame whose name or text holds text."""
    def has(o):
        if text in (o.get_name() or ""):
            return True
        return o.get_role_name() in ("label", "text") and text in h.text_of(o)
    return frame and h.find_descendant(frame, has)


def answer_of(binary, *arguments):
    result = subprocess.run([binary, "--data", SCORES, *arguments, "--json"],
                            capture_output=True, text=True, timeout=60,
                            env=dict(os.environ, LC_ALL="C.UTF-8"))
    if result.returncode != 0:
        raise h.Abort(f"quendle --data: {result.stderr}")
    return json.loads(result.stdout)


def wait_data_in_front(program, checks, how):
    frame = h.wait_until(lambda: data_window(program), 20)
    checks.require(f"{how}: the data window opens", frame,
                   [f.get_name() for f in program.showing_frames()])
    checks.check(f"{how}: ... in front of the calculator", h.wait_until(
        lambda: h.has_state(data_window(program), "ACTIVE"), 10),
        [(f.get_name(), h.has_state(f, "ACTIVE")) for f in program.showing_frames()])
    checks.check(f"{how}: ... with the calculator up behind it",
                 program.frame_named(h.CALCULATOR_TITLE))
    return frame


def body(session, checks):
    report = answer_of(session.binary, "--target", ".90")
    alpha = shown(report["alpha"])
    lower, upper = (shown(end) for end in report["alpha_ci"])
    items = report["items"]

    program = session.launch(args=[SCORES])
    program.dismiss_splash()
    frame = wait_data_in_front(program, checks, "a click on the splash")
    checks.check(f"alpha {alpha} is read through the accessibility bus",
                 h.wait_until(lambda: holding(data_window(program), alpha), 10))
    checks.check(f"... and its interval, {lower} to {upper}",
                 holding(frame, lower) and holding(frame, upper))

    button = program.wait_find("push button", "Plan Length", frame)
    checks.require("the data window has Plan Length", button)
    program.click(button)
    checks.require("Plan Length opens the planner", h.wait_until(
        lambda: program.frame_named(PLANNER_TITLE), 10))
    checks.equal("the planner holds alpha",
                 h.wait_until(lambda: field_text(program, PLANNER_TITLE, RELIABILITY), 5), alpha)
    checks.equal("... and the items", field_text(program, PLANNER_TITLE, ITEMS), str(items))
    start = f"With alpha {alpha} (95 % interval {lower} to {upper}), {items} items need "
    sentence = h.wait_until(lambda: holding(program.frame_named(PLANNER_TITLE), start), 5)
    checks.require("the planner's sentence gives alpha with its interval", sentence)
    text = sentence.get_name() or h.text_of(sentence)
    checks.check("... and the range of items over the interval",
                 text.endswith(" over the interval).") and text.startswith(start), text)
    target = report["target"]
    if ".90 (" in text:
        checks.equal("... as many as the command line plans for .90", text,
                     f"{start}{target['items']} items to reach .90 "
                     f"({target['items_ci'][0]} to {target['items_ci'][1]} over the interval).")

    session.close_window(program.window_named(h.CALCULATOR_TITLE))
    checks.equal("closing the calculator quits", program.wait_exit(10), 0)

    # Nobody clicks: the splash's own time hands over, and the data window still comes on top.
    program = session.launch(args=[SCORES])
    checks.require("the splash comes up first",
                   h.wait_until(lambda: program.frame_named(h.ABOUT_NAME), 15))
    wait_data_in_front(program, checks, "the splash's time up")
    session.close_window(program.window_named(h.CALCULATOR_TITLE))
    checks.equal("closing the calculator quits again", program.wait_exit(10), 0)


if __name__ == "__main__":
    h.run_script("e2e_data", body)
