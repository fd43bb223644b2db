"""The help window as a person meets it: it opens on the press of "?" (before the button is
released), shows the whole help text, and after an edit and a close it comes back unedited."""

import harness as h

TYPED = "zqxjv"


# What a reader must find on the lines of the help text (1-based), written out here on
# their own; the lines not named are the implementer's wording.
EXACT_LINES = {
    3: "     Rest = (k * Rxx) / (1 + (k - 1) * Rxx)",
    4: "     k = ((Rest) * (1 - Rxx)) / ((Rxx) * (1 - Rest))",
    6: "Where:",
    7: "Rest = Estimated reliability of modified test",
    8: "Rxx  = Reliability of original test",
    9: "k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)",
    11: "For example, if the original reliability of a test is .40 and the test is doubled in "
        "length, the estimated new reliability is .5714.",
    13: "The Quendle program can also be used to determine how much a test much be lengthened "
        "given its current reliability and the desired reliability. For example, if the current "
        "reliability is .34 and the desired reliability is .51, then the test much be doubled in "
        "length.",
    15: "The reasonableness of this modified reliability estimate depends on several "
        "assumptions. Review the following references to ensure appropriarte use.",
    21: "*" * 84,
}
EMPTY_LINES = (2, 5, 10, 12, 14, 16, 18, 20, 23, 25)
FIRST_LINE_ENDS = ("Calculate the modified test reliability by entering the current test reliability "
                   "and proportion of change. Alternatively, calculate the proportion of change "
                   "needed by entering the current and modified test reliability.")


def check_help_text(checks, text, when):
    """The help text as the text area shows it: 26 lines, one break each but the last."""
    lines = text.split("\n")
    checks.equal(f"{when}: the help text has 26 lines", len(lines), 26)
    if len(lines) != 26:
        return
    checks.check(f"{when}: line 1 ends with the two sentences on calculating",
                 lines[0].endswith(FIRST_LINE_ENDS), lines[0][-80:])
    for number, expected in EXACT_LINES.items():
        checks.equal(f"{when}: line {number} reads as written", lines[number - 1], expected)
    checks.equal(f"{when}: the separating lines are empty",
                 [lines[n - 1] for n in EMPTY_LINES], [""] * len(EMPTY_LINES))
    checks.check(f"{when}: line 24 cites the program as computer software",
                 "[Computer software]" in lines[23], lines[23])
    checks.check(f"{when}: the last line is the disclaimer",
                 "as is" in lines[25] and "no warranty" in lines[25], lines[25][:80])


def help_area(program):
    frame = program.frame_named(h.HELP_TITLE)
    if frame is None:
        return None
    return h.find_descendant(frame, lambda o: o.get_role_name() == "text" and h.is_showing(o))


def help_text(program):
    area = help_area(program)
    return None if area is None else h.text_of(area)


def body(session, checks):
    program = session.launch()
    program.dismiss_splash()
    question = program.wait_find("push button", "Help")
    checks.require("the calculator has a '?' button", question)

    # The press alone opens the window.
    session.press_at(*h.centre(question))
    try:
        opened = h.wait_until(lambda: session.visible_window_named(h.HELP_TITLE), 10)
        checks.check("pressing '?' (button still down) shows 'Quendle Information'", opened)
    finally:
        session.release()
    checks.require("the help window is up", h.wait_until(lambda: help_area(program), 10))

    text = help_text(program)
    checks.check("the help text begins with 'The Spearman-Brown formula'",
                 text.startswith("The Spearman-Brown formula"), text[:60])
    checks.check("the help text holds 'Rest = (k * Rxx) / (1 + (k - 1) * Rxx)'",
                 "Rest = (k * Rxx) / (1 + (k - 1) * Rxx)" in text)
    checks.check("the help text ends with the disclaimer's last words",
                 text.rstrip().endswith("from miscalculation or misuse of this software."),
                 text[-60:])
    check_help_text(checks, text, "first opening")

    # An edit in the text area lasts only as long as the window.
    area = help_area(program)
    program.click(area)
    checks.require("the text area takes the focus",
                   h.wait_until(lambda: h.has_state(help_area(program), "FOCUSED"), 5))
    session.type(TYPED)
    edited = h.wait_until(lambda: TYPED in (help_text(program) or ""), 5)
    checks.require("typed characters show in the help text", edited)

    help_window = session.visible_window_named(h.HELP_TITLE)
    session.close_window(help_window)
    checks.require("closing the help window takes it away",
                   h.wait_until(lambda: session.visible_window_named(h.HELP_TITLE) is None, 10))
    checks.check("the program keeps running after the help window closes", program.running())

    calculator = program.wait_calculator()
    question = calculator and program.find("push button", "Help", root=calculator)
    checks.require("the '?' button is still there", question)
    program.click(question)
    checks.require("pressing '?' again shows the help window",
                   h.wait_until(lambda: help_area(program), 10))
    again = h.wait_until(lambda: help_text(program), 5) or ""
    checks.check("the help window shows the text without the typed characters",
                 TYPED not in again, again[:80])
    check_help_text(checks, again, "after the edit and close")
    checks.equal("the help window shows the same text as when first opened", again, text)


if __name__ == "__main__":
    h.run_script("e2e_help", body)
