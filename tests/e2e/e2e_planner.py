"""The length planner as a person uses it: opened from the Window menu and by Ctrl+L with the
calculator's case, typed into with real keys, its sentence and a table cell read through the
accessibility bus, the marker moved with the arrow keys, closed with Escape; screenshots at
scale 1 and 2."""

import os
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import harness as h  # noqa: E402

PLANNER_TITLE = "Length Planner"
# The planner's designed size, at which it starts where the screen has room for it.
PLANNER_CONTENT = (760, 716)
RELIABILITY = "Reliability of current test"
ITEMS = "Number of items"
TARGET = "Target reliability"
CURVE_BLUE = (0x1F, 0x4E, 0x9A)


def planner(program):
    return program.frame_named(PLANNER_TITLE)


def field(program, label):
    """The planner's field named by its label (with or without the label's colon)."""
    frame = planner(program)
    return frame and h.find_descendant(
        frame, lambda o: o.get_role_name() == "text" and o.get_name().startswith(label)
        and h.is_showing(o))


def field_text(program, label):
    found = field(program, label)
    return None if found is None else h.text_of(found)


def label_starting(program, start):
    frame = planner(program)
    found = frame and h.find_descendant(
        frame, lambda o: o.get_role_name() == "label" and o.get_name().startswith(start))
    return None if found is None else found.get_name()


def table(program, name):
    frame = planner(program)
    return frame and h.find_descendant(
        frame, lambda o: o.get_role_name() == "table" and o.get_name() == name)


def cell(table_accessible, row, column):
    found = Atspi.Table.get_accessible_at(table_accessible, row, column)
    return None if found is None else found.get_name()


def focus_field(session, program, label):
    found = field(program, label)
    if found is None:
        raise h.Abort(f"no planner field {label!r}")
    program.click(found)
    if not h.wait_until(lambda: h.has_state(field(program, label), "FOCUSED"), 5):
        raise h.Abort(f"the planner field {label!r} did not take the focus")


def open_from_menu(session, program, checks):
    popup = h.open_menu(program, "Window")
    entries = dict(h.menu_entries(popup))
    item = entries.get("Length Planner…")
    checks.require("the Window menu offers Length Planner…", item, list(entries))
    checks.check("Length Planner… is enabled while the calculator is in front",
                 h.is_enabled(item))
    session.click_at(*h.menu_item_centre(popup, item))
    return h.wait_until(lambda: planner(program), 10)


def loads_print_support(program):
    with open(f"/proc/{program.pid}/maps", encoding="utf-8") as maps:
        return "libQt6PrintSupport" in maps.read()


def body(session, checks):
    program = session.launch()
    program.dismiss_splash()
    checks.check("start-up does not load Qt Print Support", not loads_print_support(program))
    program.click_field(h.FIELD_A)
    session.type(".70")
    program.click_field(h.FIELD_AB)
    session.type(".90")

    checks.require("the Window menu opens the planner", open_from_menu(session, program, checks))
    checks.equal("the planner opens with the calculator's reliability",
                 h.wait_until(lambda: field_text(program, RELIABILITY), 5), ".70")
    checks.equal("... and its target", field_text(program, TARGET), ".90")
    checks.check("... nor does opening the planner", not loads_print_support(program))
    checks.equal("the sentence without items",
                 h.wait_until(lambda: label_starting(program, "A test with"), 5),
                 "A test with reliability .70 needs 3.86 × its length to reach .90.")

    focus_field(session, program, ITEMS)
    session.type("20")
    expected = ("A 20-item test with reliability .70 needs 78 items (3.86 ×) to reach .90; "
                "78 items give .9010.")
    checks.equal("typing the items updates the sentence",
                 h.wait_until(lambda: label_starting(program, "A 20-item"), 5), expected)
    targets = table(program, "Targets")
    checks.require("the targets are a table", targets)
    checks.equal("the targets table reads 78 items for .90, with the unit",
                 h.wait_until(lambda: cell(targets, 3, 2) == "78 items" and "78 items", 5),
                 "78 items")
    checks.equal("... in the row that starts with its target", cell(targets, 3, 0), ".90")
    checks.equal("... under its column header", Atspi.Table.get_column_description(targets, 2),
                 "Items")
    checks.equal("... and the targets have a header of their own",
                 Atspi.Table.get_column_description(targets, 0), "Target")

    # Tab runs from the last field through the sentence to the curve.
    session.key("Tab", "Tab", "Tab")
    curve = h.wait_until(lambda: h.find_descendant(
        planner(program), lambda o: o.get_name() == "Reliability curve"
        and h.has_state(o, "FOCUSED")), 5)
    checks.require("Tab reaches the curve after the sentence", curve)
    checks.check("the curve says what it shows", "20 items" in curve.get_description(),
                 curve.get_description())
    session.key("Right", "Right")
    checks.equal("Right moves the marker a whole item at a time, and it is read",
                 h.wait_until(lambda: label_starting(program, "Marker: "), 5),
                 "Marker: 22 items, reliability .7196")
    session.key("Left")
    checks.equal("Left moves it back",
                 h.wait_until(lambda: label_starting(program, "Marker: 21"), 5),
                 "Marker: 21 items, reliability .7101")

    session.key("Escape")
    checks.check("Escape closes the planner", h.wait_until(lambda: planner(program) is None, 5))
    checks.check("... and the program runs on with the calculator",
                 program.running() and program.frame_named(h.CALCULATOR_TITLE))

    calculator = program.window_named(h.CALCULATOR_TITLE)
    checks.check("... which is in front again", h.wait_until(
        lambda: h.has_state(program.frame_named(h.CALCULATOR_TITLE), "ACTIVE"), 5))
    session.key("ctrl+l")
    checks.require("Ctrl+L opens the planner again, in front", h.wait_until(
        lambda: h.has_state(planner(program), "ACTIVE") and field(program, RELIABILITY)
        and h.has_state(field(program, RELIABILITY), "FOCUSED"), 10))
    checks.equal("with what it held: the calculator's case is the one it took",
                 field_text(program, ITEMS), "20")
    session.key("ctrl+w")
    checks.check("Ctrl+W closes it", h.wait_until(lambda: planner(program) is None, 5),
                 [(f.get_name(), h.has_state(f, "ACTIVE")) for f in program.showing_frames()]
                 + [session.window_name(session.active_window())])

    escape_and_a_quick_key(session, program, checks)

    session.close_window(calculator)
    checks.equal("closing the calculator still quits", program.wait_exit(10), 0)
    for scale in (1, 2):
        screenshots(session, checks, scale)


def escape_and_a_quick_key(session, program, checks):
    """Escape and a digit at once: the digit is on its way to the planner's field as the
    planner closes. It reaches the closing planner, and no planner is built for it."""
    session.key("ctrl+l")
    checks.require("Ctrl+L opens the planner once more", h.wait_until(
        lambda: h.has_state(planner(program), "ACTIVE") and field(program, RELIABILITY)
        and h.has_state(field(program, RELIABILITY), "FOCUSED"), 10))
    session.xdotool("key", "--delay", "0", "Escape", "5")
    checks.check("Escape with a quick key closes the planner",
                 h.wait_until(lambda: planner(program) is None, 5))
    checks.check("... the calculator is in front again", h.wait_until(
        lambda: h.has_state(program.frame_named(h.CALCULATOR_TITLE), "ACTIVE"), 5))
    # Were a planner built for the key, it would be up by the time a round trip to the
    # program has answered: the calculator's field read back over the bus.
    program.field_text(h.FIELD_A)
    checks.check("... and no planner comes back, on the bus or on the screen",
                 planner(program) is None and program.window_named(PLANNER_TITLE) is None,
                 [f.get_name() for f in program.showing_frames()])


def screenshots(session, checks, scale):
    tag = f"scale {scale}"
    env = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else {}
    program = session.launch(env)
    try:
        program.dismiss_splash()
        # Keys only: the pointer would need the screen's scale.
        checks.require(f"{tag}: the first field has the focus", h.wait_until(
            lambda: h.has_state(program.field(h.FIELD_A), "FOCUSED"), 5))
        session.type(".70")
        session.key("Tab", "Tab")
        session.type(".90")
        session.key("ctrl+l")
        checks.require(f"{tag}: Ctrl+L opens the planner", h.wait_until(
            lambda: h.has_state(planner(program), "ACTIVE") and field(program, RELIABILITY)
            and h.has_state(field(program, RELIABILITY), "FOCUSED"), 10))
        session.key("Tab")
        session.type("20")
        h.wait_until(lambda: label_starting(program, "A 20-item"), 5)
        wid = h.wait_until(lambda: program.window_named(PLANNER_TITLE), 5)
        time.sleep(0.5)
        path = os.path.join(session.output, f"planner-scale{scale}.png")
        session.screenshot(wid, path)
        width, height, _ = picture = h.read_rgb(path)
        checks.equal(f"{tag}: the planner is {PLANNER_CONTENT[0]} x {scale} pixels wide", width,
                     PLANNER_CONTENT[0] * scale)
        # Positions on the accessibility bus are in the program's units, the picture's in
        # the screen's.
        client_x, client_y, _, _ = session.window_geometry(wid)
        x, y, w, h_ = h.extents(h.find_descendant(
            planner(program), lambda o: o.get_name() == "Reliability curve"))
        left, top = x * scale - client_x, y * scale - client_y
        pixels = h.region_pixels(picture, left, top, left + w * scale, top + h_ * scale)
        blue = sum(1 for p in pixels if not h.differs(p, CURVE_BLUE, 40))
        checks.check(f"{tag}: the curve is drawn in the plot", blue > 200 * scale * scale,
                     f"{blue} curve pixels in {path}")
    finally:
        program.stop()


if __name__ == "__main__":
    h.run_script("e2e_planner", body, screen="2600x1800x24")
