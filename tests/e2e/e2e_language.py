"""Quendle in one of its languages, as a person with that language meets it: the real program
under LANG, read through the accessibility bus. The menu titles, the calculator's labels, a
message box with its button, Qt's own file dialog, the planner's sentence for .70, 20 items and
.90, and the help's first line all come from the translation; a screenshot of each window is
kept for a person to look at.

The expected texts are read from the language's .ts file and from Qt's own translation
(lconvert), so the test holds what the program shows against the translators' files, not
against a copy of them. The language comes in QUENDLE_E2E_LANGUAGE (de, es, fr, pt_BR, zh_CN).
"""

import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

import harness as h

LANGUAGE = os.environ.get("QUENDLE_E2E_LANGUAGE", "de")
LOCALES = {"de": "de_DE", "es": "es_ES", "fr": "fr_FR", "pt_BR": "pt_BR", "zh_CN": "zh_CN"}
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")


def read_ts(path):
    """{(context, source): [translations]} of a .ts file; plural forms as several."""
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            element = message.find("translation")
            if element is None:
                continue
            forms = [f.text or "" for f in element.iter("numerusform")] or [element.text or ""]
            texts.setdefault((name, message.findtext("source")), []).extend(forms)
    return texts


def qt_translations():
    """Qt's own translation for the language, through lconvert."""
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, "qtbase.ts")
        subprocess.run(["/usr/lib/qt6/bin/lconvert", "-i",
                        f"/usr/share/qt6/translations/qtbase_{LANGUAGE}.qm", "-o", ts],
                       check=True, capture_output=True)
        return read_ts(ts)


class Translation:
    def __init__(self, texts):
        self.texts = texts

    def of(self, source, context=None):
        """The translation of an English source text (in any context unless one is named)."""
        found = [forms for (name, text), forms in self.texts.items()
                 if text == source and (context is None or name == context)]
        if not found:
            raise h.Abort(f"no translation of {source!r} in the {LANGUAGE} files")
        return found[0][0]

    def starting(self, prefix):
        """The translation of the source text that begins with prefix."""
        for (_name, text), forms in self.texts.items():
            if text.startswith(prefix):
                return forms[0]
        raise h.Abort(f"no source text begins with {prefix!r}")

    def fills(self, text, context):
        """Whether text is one of the context's translations with its placeholders filled."""
        for (name, _source), forms in self.texts.items():
            if name != context:
                continue
            for form in forms:
                parts = PLACEHOLDER.split(form)
                if len(parts) > 1 and re.fullmatch(".+?".join(map(re.escape, parts)), text,
                                                   re.S):
                    return True
        return False


def plain(text):
    """A text as a screen reader names it: mnemonic gone, no closing colon."""
    # An access key a translation names after the caption: "文件(&F)", read as "文件(F)".
    text = re.sub(r"\(&?[A-Za-z]\)$", "", text).replace("&", "")
    return text.rstrip(":： ").strip()


def frames_by_role(program, roles):
    return [f for f in program.showing_frames() if f.get_role_name() in roles]


def body(session, checks):
    ours = Translation(read_ts(os.path.join(SOURCE_DIR, "translations",
                                            f"quendle_{LANGUAGE}.ts")))
    qts = Translation(qt_translations())
    output = session.output
    locale = LOCALES[LANGUAGE] + ".UTF-8"
    program = session.launch(extra_env={"LANG": locale, "LC_ALL": locale, "LANGUAGE": ""})
    calculator = program.wait_calculator(20)
    checks.require("the calculator window appears", calculator)
    h.wait_until(lambda: h.has_state(program.frame_named(h.CALCULATOR_TITLE), "ACTIVE"), 10)
    calculator = program.frame_named(h.CALCULATOR_TITLE)

    # The menu bar's titles.
    bar = h.find_descendant(calculator, lambda o: o.get_role_name() == "menu bar")
    checks.require("the calculator has a menu bar", bar)
    titles = [plain(c.get_name()) for c in h.children(bar) if c.get_role_name() == "menu item"]
    expected = [plain(ours.of(title)) for title in ("File", "Edit", "Window")]
    checks.equal("the menu titles are the translation's", titles[:3], expected)
    checks.check("... and not the English ones", titles[:3] != ["File", "Edit", "Window"])

    # The calculator's labels, as the screen reader names them.
    labels = [plain(label.get_name()) for label in h.find_all(
        calculator, lambda o: o.get_role_name() == "label" and h.is_showing(o))]
    for source in ("Reliability of original test:", "Reliability of modified test:"):
        wanted = plain(ours.of(source))
        checks.check(f"the calculator shows {wanted!r} for {source!r}", wanted in labels, labels)
    calculate = program.wait_find("push button", plain(ours.of("Calculate")), root=calculator)
    checks.require("the Calculate button carries the translation", calculate)
    session.screenshot(session.visible_window_named(h.CALCULATOR_TITLE),
                       os.path.join(output, f"calculator-{LANGUAGE}.png"))

    # Calculate with nothing typed: the instructions in a box, with Qt's own button.
    program.click(calculate)
    box = h.wait_until(lambda: frames_by_role(program, ("alert", "dialog")), 10)
    checks.require("Calculate with empty fields opens a message box", box)
    box = box[0]
    texts = [label.get_name() for label in h.find_all(box, lambda o: o.get_role_name() == "label")]
    instructions = ours.of("Enter reliability of original test and proportion change to get "
                           "reliability of modified test. Alternatively, enter reliability of "
                           "original and modified tests to get proportion change needed.")
    checks.check("the box says the instructions in the translation", instructions in texts, texts)
    ok = plain(qts.of("OK", "QPlatformTheme"))
    button = h.find_descendant(box, lambda o: o.get_role_name() == "push button")
    checks.equal("its button is Qt's own word for OK", button and plain(button.get_name()), ok)
    session.key("Return")
    checks.check("the box closes", h.wait_until(
        lambda: not frames_by_role(program, ("alert", "dialog")), 10))

    # Qt's own file dialog speaks the language too (qtbase's translation is loaded).
    session.key("ctrl+o")
    dialog = h.wait_until(lambda: frames_by_role(program, ("dialog", "file chooser")), 10)
    checks.require("Ctrl+O opens the file dialog", dialog)
    cancel = plain(qts.of("Cancel", "QPlatformTheme"))
    found = h.wait_until(lambda: h.find_descendant(
        dialog[0], lambda o: o.get_role_name() == "push button"
        and plain(o.get_name()) == cancel), 10)
    checks.check(f"the file dialog has Qt's {cancel!r} button", found)
    session.key("Escape")
    checks.check("the file dialog closes", h.wait_until(
        lambda: not frames_by_role(program, ("dialog", "file chooser")), 10))

    # The planner's sentence for .70, 20 items and .90.
    planner_title = ours.of("Length Planner")
    h.wait_until(lambda: h.has_state(program.frame_named(h.CALCULATOR_TITLE), "ACTIVE"), 10)
    session.key("ctrl+l")
    planner = h.wait_until(lambda: program.frame_named(planner_title), 10)
    checks.require(f"Ctrl+L opens {planner_title!r}", planner)
    fields = {}
    for source in ("Reliability of current test", "Number of items", "Target reliability"):
        name = plain(ours.of(source))
        fields[source] = h.wait_until(lambda: h.find_descendant(
            program.frame_named(planner_title), lambda o: o.get_role_name() == "text"
            and plain(o.get_name()).startswith(name) and h.is_showing(o)), 10)
        checks.require(f"the planner has the field {name!r}", fields[source])
    for source, typed in (("Reliability of current test", ".70"), ("Number of items", "20"),
                          ("Target reliability", ".90")):
        program.click(fields[source])
        h.wait_until(lambda: h.has_state(fields[source], "FOCUSED"), 5)
        session.key("ctrl+a", "BackSpace")
        session.type(typed)

    def sentence():
        frame = program.frame_named(planner_title)
        labels = frame and h.find_all(frame, lambda o: o.get_role_name() == "label"
                                      and "78" in o.get_name() and ".9010" in o.get_name())
        return labels[0].get_name() if labels else None

    said = h.wait_until(sentence, 10)
    checks.check("the planner's sentence names 78 items and .9010", said, said)
    if said:
        checks.check("the sentence is a translated unit of the planner, filled in",
                     ours.fills(said, "PlannerTexts"), said)
        checks.check("... and keeps the reliabilities' form (.70, .90)",
                     ".70" in said and ".90" in said, said)
    session.screenshot(session.visible_window_named(planner_title),
                       os.path.join(output, f"planner-{LANGUAGE}.png"))
    session.key("Escape")

    # The help's first line.
    help_title = ours.of("%1 Information").replace("%1", "Quendle")
    h.wait_until(lambda: h.has_state(program.frame_named(h.CALCULATOR_TITLE), "ACTIVE"), 10)
    session.key("F1")
    frame = h.wait_until(lambda: program.frame_named(help_title), 10)
    checks.require(f"F1 opens {help_title!r}", frame)
    area = h.wait_until(lambda: h.find_descendant(
        program.frame_named(help_title), lambda o: o.get_role_name() == "text"
        and h.is_showing(o)), 10)
    text = h.text_of(area) if area else ""
    first = text.splitlines()[0] if text else ""
    wanted = ours.starting("The Spearman-Brown formula estimates").splitlines()[0]
    checks.equal("the help's first line is the translation's", first, wanted)
    session.screenshot(session.visible_window_named(help_title),
                       os.path.join(output, f"help-{LANGUAGE}.png"))


if __name__ == "__main__":
    h.run_script(f"e2e_language_{LANGUAGE}", body)
