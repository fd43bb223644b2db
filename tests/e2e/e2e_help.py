"""The help window as a person meets it: it opens on the press of "?" (before the button is
released), shows the whole help text, and after an edit and a close it comes back unedited."""

import os
import re

import harness as h

TYPED = "zqxjv"


def help_text_from_source():
    """The help text as the program declares it, one line break per line and none at the
    end (the text area keeps one break per line)."""
    path = os.path.join(h.SOURCE_ROOT, "info", "HelpText.cpp")
    with open(path, encoding="utf-8") as stream:
        source = stream.read()
    body = source[source.index("QStringLiteral(") : source.index(");", source.index("QStringLiteral("))]
    pieces = re.findall(r'"((?:[^"\\]|\\.)*)"', body)
    text = "".join(pieces)
    text = text.replace("\\r", "\r").replace("\\n", "\n").replace('\\"', '"').replace("\\\\", "\\")
    text = text.replace("\r\n", "\n")
    return text[:-1] if text.endswith("\n") else text


def help_area(program):
    frame = program.frame_named(h.HELP_TITLE)
    if frame is None:
        return None
    return h.find_descendant(frame, lambda o: o.get_role_name() == "text" and h.is_showing(o))


def help_text(program):
    area = help_area(program)
    return None if area is None else h.text_of(area)


def body(session, checks):
    expected = help_text_from_source()
    checks.require("the help text is read from the program's source",
                   expected.startswith("The Spearman-Brown formula") and len(expected) > 1000,
                   expected[:80])

    program = session.launch()
    program.dismiss_splash()
    question = program.wait_find("push button", "?")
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
    checks.equal("the help window shows the whole help text, line for line",
                 text.split("\n"), expected.split("\n"))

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
    question = calculator and program.find("push button", "?", root=calculator)
    checks.require("the '?' button is still there", question)
    program.click(question)
    checks.require("pressing '?' again shows the help window",
                   h.wait_until(lambda: help_area(program), 10))
    again = h.wait_until(lambda: help_text(program), 5) or ""
    checks.check("the help window shows the text without the typed characters",
                 TYPED not in again, again[:80])
    checks.equal("the help window shows the whole help text again", again.split("\n"),
                 expected.split("\n"))


if __name__ == "__main__":
    h.run_script("e2e_help", body)
