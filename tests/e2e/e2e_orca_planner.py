"""The length planner as a blind person hears it: Orca runs on the session, the planner is
worked with real keys and Orca's speech is read back from its own record. The finding spoken
once typing pauses, without the focus moving; a field's value read once, after its name, and
nothing said of the selection a field loses; Ctrl+C confirmed in words; the curve's marker
stopping where the target is reached and saying so; table cells heard with their row and
column; and a field's value said after a key it refused or typed as something else."""

import harness as h

PLANNER = "Length Planner"
RELIABILITY = "Reliability of current test"
ITEMS = "Number of items (optional)"
TARGET = "Target reliability (optional)"
UNSELECTED = "Text unselected."


def says(text):
    """A predicate on utterances: one of them holds text."""
    return lambda said: any(text in u for u in said)


reads = h.reads_value


def body(session, checks):
    reader = session.start_screen_reader()
    program, mark = reader.launch_past_splash()
    reader.wait_for(says(h.FIELD_A), mark, 20)
    reader.settle(mark)

    def heard(description, mark, text, timeout=15):
        said = reader.wait_for(says(text), mark, timeout)
        return checks.check(description, said, reader.since(mark))

    def focused(name):
        return h.wait_until(lambda: h.has_state(program.field(name), "FOCUSED"), 5)

    mark = reader.keys("+ctrl+l")
    checks.require("Ctrl+L opens the length planner",
                   h.wait_until(lambda: program.frame_named(PLANNER), 10))
    checks.require("the planner's first field has the focus", focused(RELIABILITY))
    reader.wait_for(says(RELIABILITY), mark, 15)
    reader.settle(mark)

    # The finding, once typing pauses: once, and the focus stays in the field.
    mark = reader.keys(".70", "+Tab", "20", "+Tab", ".90")
    heard("typing .70, 20, .90: '...needs 78 items...' is spoken", mark, "needs 78 items")
    said = reader.settle(mark, 1.5)
    checks.equal("the finding is spoken once", sum("needs 78 items" in u for u in said), 1)
    checks.check("the focus stays in the target field", focused(TARGET))

    # To the curve: Copy is confirmed; the marker walks to the crossing and says so there.
    mark = reader.keys("+Tab", "+Tab")
    heard("Tab reaches the curve", mark, "Reliability curve")
    reader.settle(mark)
    mark = reader.keys("+ctrl+c")
    heard("Ctrl+C: 'Planner copied' is spoken", mark, "Planner copied")
    reader.settle(mark)
    mark = reader.keys("+End")
    heard("End: the marker at the curve's end", mark, "100 items, reliability")
    reader.settle(mark)
    reader.keys(*["+Left"] * 21)
    mark = reader.keys("+Left")
    heard("Left to 78 items: 'target .90 reached' is spoken", mark,
          "78 items, reliability .9010, target .90 reached")
    reader.settle(mark)

    # Table cells, heard with their row and column: Down goes row by row until the row's
    # words are heard together.
    def walk_table(name, row, expected):
        mark = reader.keys("+Tab")
        reader.wait_for(says(name), mark, 15)
        reader.settle(mark)
        walked = []
        found = None
        for _ in range(7):
            mark = reader.keys("+Down")
            said = reader.settle(mark, 1.0)
            walked.append(said)
            if all(says(text)(said) for text in expected):
                found = said
                break
        checks.check(f"{name}: Down to the {row} row speaks {expected}", found, walked)

    walk_table("Lengths", "3 ×", ["3 ×", "60 items", ".8750"])
    walk_table("Targets", ".90", [".90", "3.86 times", "78 items", ".9010"])

    # Round to the fields: each value read once, after the field's name; nothing said of the
    # selection a field loses.
    for name, value in ((RELIABILITY, ".70"), (ITEMS, "20"), (TARGET, ".90")):
        mark = reader.keys("+Tab")
        reader.wait_for(says(name), mark, 15)
        said = reader.settle(mark)
        readings = [i for i, u in enumerate(said) if reads(u, value)]
        named = [i for i, u in enumerate(said) if u.startswith(name)]
        checks.check(f"Tab into {name!r}: {value!r} is read once, after the name",
                     len(readings) == 1 and named and named[0] < readings[0], said)
        checks.check(f"Tab into {name!r}: no {UNSELECTED!r}", UNSELECTED not in said, said)

    # A changed target: the new finding.
    mark = reader.keys(".95")
    heard("changing the target to .95: '...163 items...' is spoken", mark, "163 items")
    said = reader.settle(mark, 1.5)
    checks.check(f"typing: no {UNSELECTED!r}", UNSELECTED not in said, said)

    # Keys the field takes as something else, or refuses: its value is said after them.
    mark = reader.keys("+shift+Tab", "+shift+Tab")
    reader.wait_for(says(RELIABILITY), mark, 15)
    reader.settle(mark)
    mark = reader.keys("1")
    heard("1 in the reliability field goes in as .1, which is spoken", mark, ".1")
    checks.equal("the field holds .1", program.wait_field_text(RELIABILITY, ".1"), ".1")
    reader.settle(mark)
    mark = reader.keys("5", ".")
    said = reader.wait_for(lambda s: any(reads(u, ".15") for u in s), mark, 15)
    checks.check("a second point is refused and the value '.15' is spoken after it", said,
                 reader.since(mark))
    checks.equal("the field holds .15", program.wait_field_text(RELIABILITY, ".15"), ".15")
    reader.settle(mark)


if __name__ == "__main__":
    h.run_script("e2e_orca_planner", body)
