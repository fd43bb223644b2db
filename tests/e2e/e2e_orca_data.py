"""Item scores heard through Orca: `quendle FILE.csv` opens the data window once the splash is
passed, and its result is spoken as it opens ("items20.csv: ... persons, 20 items, alpha ...,
95 % interval ... to ...; ... warnings"), with the alpha and interval that
`quendle --data FILE --json` gives. In the item table, a check box says its state, and Space
says the item, its new state and the new alpha; Where Am I then still finds that cell. Omega with
its interval, the SEM and the histogram of the totals (a picture whose description says its
bars) are heard on the way."""

import json
import os
import re
import subprocess

import harness as h

SCORES = os.path.join(h.SOURCE_ROOT, "tests", "data", "items20.csv")


def tab_until(reader, words, tries):
    """Presses Tab until Orca says the words, at most tries times; returns all it said."""
    seen = []
    for _ in range(tries):
        said = reader.settle(reader.keys("+Tab"), 1.0)
        seen += said
        if any(words in u for u in said):
            break
    return seen


def body(session, checks):
    result = subprocess.run([session.binary, "--data", SCORES, "--json"], capture_output=True,
                            text=True, timeout=60, env=dict(os.environ, LC_ALL="C.UTF-8"))
    checks.require("quendle --data reads the scores", result.returncode == 0, result.stderr)
    report = json.loads(result.stdout)
    alpha = f"{report['alpha']:.4f}".removeprefix("0")
    lower, upper = (f"{end:.4f}".removeprefix("0") for end in report["alpha_ci"])
    announcement = re.compile(
        rf"items20\.csv: (\d+) persons, {report['items']} items, alpha (\.\d{{4}}), "
        rf"95 % interval (\S+) to (\S+); (\d+) warnings?")

    reader = session.start_screen_reader()
    program, mark = reader.launch_past_splash(args=[SCORES])
    said = reader.wait_for(lambda said: any(announcement.search(u) for u in said), mark, 30)
    checks.require("the result is spoken as the data window opens", said, reader.since(mark))
    found = next(announcement.search(u) for u in said if announcement.search(u))
    checks.equal("... with the file's alpha", found.group(2), alpha)
    checks.equal("... and its interval", (found.group(3), found.group(4)), (lower, upper))
    checks.equal("... and the number of warnings", int(found.group(5)), len(report["warnings"]))
    checks.check("... and its persons", int(found.group(1)) in
                 (report["persons"], report["complete"]), found.group(0))
    said = reader.settle(mark, 1.5)
    checks.equal("... once", sum(bool(announcement.search(u)) for u in said), 1)

    # Tab to the coefficients, then down to omega: its name, value and interval are heard.
    omega = f"{report['omega']:.4f}".removeprefix("0")
    omega_lower, omega_upper = (f"{end:.4f}".removeprefix("0") for end in report["omega_ci"])
    for _ in range(10):
        step = reader.keys("+Tab")
        if reader.wait_for(lambda said: any("Coefficients" in u for u in said), step, 3):
            break
    reader.settle(mark, 1.0)
    step = reader.keys("+Down", "+Down", "+Down")
    said = reader.wait_for(lambda said: any("McDonald's omega" in u for u in said), step, 10)
    said = reader.settle(step, 1.0)
    heard = " ".join(said or [])
    checks.check("omega is heard with its name, value and interval",
                 "McDonald's omega" in heard and omega in heard and omega_lower in heard
                 and omega_upper in heard, said)

    # On through the total score to its SEM and the histogram, heard as a picture with its bars
    # in words.
    sem = f"SEM: {report['sem']:.2f}"
    seen = tab_until(reader, "Histogram of the total scores", 6)
    heard = " ".join(seen)
    checks.check("the SEM is heard", sem in heard, seen)
    checks.check("the histogram is heard by its name",
                 "Histogram of the total scores" in heard, seen)
    checks.check("... with its bars in words",
                 re.search(r"\d+ persons' total scores, \d+ to \d+: \d+.\d+: \d+ persons?", heard),
                 seen)

    # Tab to the item table, then right to the first item's include box: heard as a check box
    # that is checked.
    first = report["item_statistics"][0]["name"]
    for _ in range(4):
        step = reader.keys("+Tab")
        if reader.wait_for(lambda said: any("Items" in u or first in u for u in said), step, 3):
            break
    reader.settle(mark, 1.0)
    step = reader.keys(*(["+Right"] * 5))
    said = reader.wait_for(lambda said: any("include" in u for u in said), step, 10)
    checks.require("the include box is reached", said, reader.since(step))
    said = reader.settle(step, 1.0)
    checks.check("... and heard checked", any(re.search(r"\bchecked\b", u) and "not checked"
                                                not in u for u in said), said)
    step = reader.keys("+space")
    toggled = re.compile(rf"{re.escape(first)}, include, not checked; 19 items: alpha \.\d{{4}}")
    said = reader.wait_for(lambda said: any(toggled.search(u) for u in said), step, 10)
    checks.check("Space says the item, its new state and the new alpha", said,
                 reader.since(step))
    said = reader.settle(step, 1.0)
    checks.check("... and the box is heard not checked",
                 any(re.search(r"\bnot checked\b", u) for u in said), said)
    # Where Am I (KP_Enter in Orca's desktop layout) after the toggle still finds the same cell:
    # the row's item and its include box, not checked.
    step = reader.keys("+KP_Enter")
    said = reader.wait_for(lambda said: any("include" in u for u in said), step, 10)
    said = reader.settle(step, 1.0)
    checks.check("Where Am I keeps the cell after a toggle",
                 any(re.search(r"\bnot checked\b", u) for u in said)
                 and any(first in u for u in said), said)
    # On past the warnings to the drop sequence, said in words.
    seen = tab_until(reader, "Dropping", 3)
    checks.check("the drop sequence is heard",
                 re.search(r"Dropping (in turn raises alpha: \S+ \(\.\d{4}\)|no item raises alpha)",
                           " ".join(seen)), seen)
    program.stop()


if __name__ == "__main__":
    h.run_script("e2e_orca_data", body)
