"""What a blind person hears: the screen reader Orca itself runs on the session and the
program is worked with real keys; its speech is read back from Orca's own record of what it
said. The splash's name, results spoken after Return in both directions without the focus
moving, whole values read once, after the field's name, when tabbing into fields (and nothing
said of the selection a field loses), clearing heard (and silence when there is nothing to
clear), Escape on the menu bar, menus opened with Alt and a letter (speaking their first item)
or F10 without naming the window again (the Edit menu enabled in a field), a message box's
text, and in the length planner its message line and the marker's reading."""

import harness as h

A, B, AB = h.FIELD_A, h.FIELD_B, h.FIELD_AB
PLANNER = "Length Planner"
INSTRUCTIONS = ("Enter reliability of original test and proportion change to get reliability "
                "of modified test.")


def starts(said, text):
    return any(u.startswith(text) for u in said)


reads = h.reads_value


def read_once_after_name(said, name, value):
    """Whether the value is read once, after the field's name."""
    readings = [i for i, u in enumerate(said) if reads(u, value)]
    named = [i for i, u in enumerate(said) if u.startswith(name)]
    return len(readings) == 1 and bool(named) and named[0] < readings[0]


UNSELECTED = "Text unselected."


def body(session, checks):
    reader = session.start_screen_reader()
    mark = reader.mark()
    program = session.launch()
    said = reader.wait_for(lambda s: starts(s, h.ABOUT_NAME), mark, 20)
    checks.check("the splash is spoken by its name", said, reader.since(mark))
    # A key hands over to the calculator.
    reader.settle(mark, 0.5)
    session.key("space")
    if program.wait_calculator(20) is None:
        raise h.Abort("the calculator window did not appear")
    checks.require("the first field is spoken as the focus comes to it",
                   reader.wait_for(lambda s: starts(s, A), mark, 20), reader.since(mark))
    reader.settle(mark)

    def heard(description, mark, text, timeout=15):
        said = reader.wait_for(lambda s: starts(s, text), mark, timeout)
        return checks.check(description, said, reader.since(mark))

    # Forward: the result is spoken once, with what it is, and the focus stays.
    mark = reader.keys(".40", "+Tab", "2", "+Return")
    heard("Return: 'Reliability of modified test .5714' is spoken", mark, f"{AB} .5714")
    said = reader.settle(mark)
    checks.equal("the result is spoken once", sum(u.startswith(f"{AB} .5714") for u in said), 1)
    checks.check("the focus stays in the change field", h.has_state(program.field(B), "FOCUSED"))

    # Values are read whole when the focus comes to a field, once, after its name; leaving a
    # field says nothing of its selection (a key in the modified field empties the change
    # field, so the change field is visited from the first).
    for step, field, value in (("+shift+Tab", A, ".40"), ("+Tab", B, "2"), ("+Tab", AB, ".5714")):
        mark = reader.keys(step)
        reader.wait_for(lambda s: starts(s, field), mark, 15)
        said = reader.settle(mark)
        checks.check(f"{step[1:]} into {field!r}: {value!r} is read whole",
                     any(reads(u, value) for u in said), said)
        checks.check(f"{step[1:]} into {field!r}: {value!r} is read once, after the name",
                     read_once_after_name(said, field, value), said)
        checks.check(f"{step[1:]} into {field!r}: no {UNSELECTED!r}", UNSELECTED not in said, said)
        if len(value) > 1:
            checks.check(f"{step[1:]} into {field!r}: nothing is read cut short",
                         not any(reads(u, value[:-1]) for u in said), said)

    # Escape clears; Orca is left on the first field. Nothing to clear: nothing said.
    mark = reader.keys("+Escape")
    heard("Escape: the first field's name is spoken", mark, A)
    checks.equal("Escape: the fields are empty",
                 [program.field_text(n) for n in (A, B, AB)], ["", "", ""])
    said = reader.settle(mark)
    checks.check(f"Escape: no {UNSELECTED!r}", UNSELECTED not in said, said)
    mark = reader.keys("+Escape")
    said = reader.settle(mark, 2.0)
    checks.check("Escape with nothing to clear: nothing but the key is spoken",
                 set(said) <= {"escape"}, said)

    # Backward: the change needed is spoken.
    mark = reader.keys(".40", "+Tab", "+Tab", ".5714", "+Return")
    heard("Return: 'Proportional change in test length 2.00' is spoken", mark, f"{B} 2.00")
    checks.check(f"typing and tabbing on: no {UNSELECTED!r}", UNSELECTED not in reader.since(mark),
                 reader.since(mark))
    checks.check("the focus stays in the modified field", h.has_state(program.field(AB), "FOCUSED"))
    reader.settle(mark)

    # F10 and two Escapes: back in the field it came from, which keeps its text.
    mark = reader.keys("+F10")
    reader.wait_for(lambda s: starts(s, "File"), mark, 15)
    mark = reader.keys("+Escape", "+Escape")
    heard("F10, Escape, Escape: the field the focus came from is spoken", mark, AB)
    checks.check("the focus is back in the modified field",
                 h.wait_until(lambda: h.has_state(program.field(AB), "FOCUSED"), 5))
    checks.equal("Escape on the menu bar did not clear", program.field_text(AB), ".5714")
    reader.settle(mark)

    # Alt and a letter open a menu on its first item; F10 comes to File, which Return would
    # open. The window is not named again (the splash was handed over by a key). The Edit
    # menu has Undo to act on: the field holds text.
    for opening, first in (("alt+f", "Open Item Data"), ("alt+e", "Undo"), ("alt+w", "Length Planner"),
                           ("F10", "File")):
        mark = reader.keys("+" + opening)
        said = reader.wait_for(lambda s: starts(s, first), mark, 15)
        checks.check(f"{opening}: the menu opens on {first!r}", said, reader.since(mark))
        reader.settle(mark, 1.5)
        # Each Escape is given time to act, as a person's would be (a key sent while the menu
        # is still closing can go to it).
        reader.settle(reader.keys("+Escape"))
        reader.keys("+Escape")
        checks.require(f"{opening}, Escape, Escape: the focus is back in the field",
                       h.wait_until(lambda: h.has_state(program.field(AB), "FOCUSED"), 10))
        said = reader.settle(mark, 1.5)
        checks.check(f"{opening}, Escape, Escape: the window is not named again",
                     not any(u.startswith(h.CALCULATOR_TITLE + " frame") for u in said), said)
    checks.equal("the menus left the modified field as it was", program.field_text(AB), ".5714")

    # A message box is read out.
    mark = reader.keys("+Escape")
    checks.require("Escape clears the fields before Return",
                   h.wait_until(lambda: [program.field_text(n) for n in (A, B, AB)]
                                == ["", "", ""], 10))
    reader.settle(mark)
    mark = reader.keys("+Return")
    heard("Return on empty fields: the message box's text is spoken", mark, INSTRUCTIONS)
    reader.settle(mark)
    mark = reader.keys("+Return")
    reader.settle(mark)

    # The length planner: its message line is heard as it appears, and the marker's reading
    # as the marker moves, the focus staying where it is.
    mark = reader.keys("+ctrl+l")
    checks.require("Ctrl+L opens the length planner",
                   h.wait_until(lambda: program.frame_named(PLANNER), 10))
    reader.wait_for(lambda s: starts(s, "Reliability of current test"), mark, 15)
    reader.settle(mark)
    mark = reader.keys(".7", "+Tab", "0")
    heard("an item count out of range: the planner's message line is spoken", mark,
          "Number of items must range from 1 to 100000.")
    reader.settle(mark)
    mark = reader.keys("+BackSpace", "20", "+Tab", "+Tab", "+Tab")
    heard("Tab reaches the curve, spoken by its name", mark, "Reliability curve")
    reader.settle(mark)
    mark = reader.keys("+Right")
    heard("Right on the curve: the marker's reading is spoken", mark,
          "21 items, reliability .7101")
    reader.settle(mark)


if __name__ == "__main__":
    h.run_script("e2e_orca", body)
