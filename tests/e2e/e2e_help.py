"""The help window as a person meets it: it opens on the press of "?" (before the button is
released), shows the whole help text, and after an edit and a close it comes back unedited."""

import re

import harness as h

TYPED = "zqxjv"


def check_help_text(checks, text, when):
    """What a reader comes for, on screen: the formula, the two worked examples, the way to
    cite the program and the disclaimer, on lines of their own. The wording and the examples'
    figures are checked in-process (tst_helpwindow, against the calculation)."""
    lines = text.split("\n")
    checks.check(f"{when}: the help text begins with 'The Spearman-Brown formula'",
                 text.startswith("The Spearman-Brown formula"), text[:60])
    checks.check(f"{when}: the formula is on a line of its own",
                 "     Rest = (k * Rxx) / (1 + (k - 1) * Rxx)" in lines, lines[:5])
    for example in (r"reliability of a test is \.\d+ and the test is \w+ in length, the "
                    r"estimated new reliability is \.\d+\.",
                    r"current reliability is \.\d+ and the desired reliability is \.\d+, then "
                    r"the test \w+ be \w+ in length\."):
        checks.check(f"{when}: the help shows the worked example /{example[:30]}.../",
                     re.search(example, text) is not None)
    checks.check(f"{when}: a line cites the program as computer software",
                 any(re.search(r"Quendle \(Version [\d.]+\) \[Computer software\]", line)
                     for line in lines))
    checks.check(f"{when}: the help text ends with the disclaimer's last words",
                 text.rstrip().endswith("from miscalculation or misuse of this software."),
                 text[-60:])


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
