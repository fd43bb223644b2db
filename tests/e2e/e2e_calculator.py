"""The calculator as a person uses it: typing into the fields, Calculate, Clear, the key
filter and a message box, all read back through the accessibility bus."""

import harness as h

A, B, AB = h.FIELD_A, h.FIELD_B, h.FIELD_AB


def fields(program):
    return tuple(program.field_text(name) for name in (A, B, AB))


def wait_fields(program, expected, timeout=5):
    h.wait_until(lambda: fields(program) == expected, timeout)
    return fields(program)


def button(program, caption):
    found = program.wait_find("push button", caption)
    if found is None:
        raise h.Abort(f"no button {caption!r}")
    return found


def alert_with_text(program):
    """(alert, its texts) of a showing message box, or None."""
    for frame in program.showing_frames():
        if frame.get_role_name() in ("alert", "dialog"):
            labels = h.find_all(frame, lambda o: o.get_role_name() == "label" and h.is_showing(o))
            return frame, [label.get_name() for label in labels]
    return None


def body(session, checks):
    program = session.launch()
    program.dismiss_splash()
    calculate = button(program, "Calculate")
    clear = button(program, "Clear")

    # Forward: a reliability and a change in length give the modified reliability.
    program.click_field(A)
    session.type(".40")
    session.key("Tab")
    checks.check("Tab moves from the first field to the second",
                 h.wait_until(lambda: h.has_state(program.field(B), "FOCUSED"), 5))
    session.type("2")
    checks.equal("typed text shows in the fields", wait_fields(program, (".40", "2", "")),
                 (".40", "2", ""))
    program.click(calculate)
    checks.equal("Calculate with .40 and 2 writes .5714 into the third field",
                 wait_fields(program, (".40", "2", ".5714")), (".40", "2", ".5714"))

    # Clear empties every field and gives the first one the focus.
    program.click(clear)
    checks.equal("Clear empties all three fields", wait_fields(program, ("", "", "")),
                 ("", "", ""))
    checks.check("after Clear the first field has the focus",
                 h.wait_until(lambda: h.has_state(program.field(A), "FOCUSED"), 5))

    # The key filter: letters are refused in every field, digits and the point pass.
    session.type(".3")
    session.type("a")
    session.type("5")
    checks.equal("a letter typed into the first field leaves it unchanged",
                 program.wait_field_text(A, ".35"), ".35")
    program.click_field(B)
    session.type("1ax2")
    checks.equal("letters typed into the second field leave it unchanged",
                 program.wait_field_text(B, "12"), "12")
    program.click(clear)
    wait_fields(program, ("", "", ""))

    # Backward: a reliability and a wanted reliability give the change in length, shown
    # whole although the field takes only three typed characters.
    program.click_field(A)
    session.type(".34")
    program.click_field(AB)
    session.type(".51")
    checks.equal("typed reliabilities show in the first and third fields",
                 wait_fields(program, (".34", "", ".51")), (".34", "", ".51"))
    program.click(calculate)
    checks.equal("Calculate with .34 and .51 writes 2.02 into the second field",
                 wait_fields(program, (".34", "2.02", ".51")), (".34", "2.02", ".51"))

    # The comma key types the point, and the change may be a fraction.
    program.click(clear)
    wait_fields(program, ("", "", ""))
    program.click_field(A)
    session.type(",40")
    program.click_field(B)
    session.type("1/2")
    checks.equal("a typed comma shows as the point, and the change takes a fraction",
                 wait_fields(program, (".40", "1/2", "")), (".40", "1/2", ""))
    program.click(calculate)
    checks.equal("Calculate with ,40 and 1/2 writes .2500 into the third field",
                 wait_fields(program, (".40", "1/2", ".2500")), (".40", "1/2", ".2500"))

    # A change out of range: a modal message box, and the fields stay as they were.
    program.click(clear)
    wait_fields(program, ("", "", ""))
    program.click_field(A)
    session.type(".40")
    program.click_field(B)
    session.type("150")
    checks.require("the fields hold .40 and 150",
                   wait_fields(program, (".40", "150", "")) == (".40", "150", ""),
                   fields(program))
    program.click(calculate)
    found = h.wait_until(lambda: alert_with_text(program), 10)
    checks.require("Calculate with a change of 150 shows a message box", found,
                   [f.get_role_name() for f in program.showing_frames()])
    box, texts = found
    checks.check("the message box says 'Proportional change must range from .01 to 100.'",
                 "Proportional change must range from .01 to 100." in texts, texts)
    # A click on Clear while the box is up must not reach the calculator; the fields
    # below are read after the box has gone, so after the click was handled.
    program.click(clear)
    checks.check("the message box stays up when the calculator is clicked",
                 alert_with_text(program) is not None)
    session.key("Return")
    checks.check("Return dismisses the message box",
                 h.wait_until(lambda: alert_with_text(program) is None, 5))
    checks.equal("the fields are unchanged after the message (the box was modal)",
                 fields(program), (".40", "150", ""))


if __name__ == "__main__":
    h.run_script("e2e_calculator", body)
