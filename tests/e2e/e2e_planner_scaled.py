"""The length planner on a 1920 x 1080 screen at a scale of 1.5, 720 lines of room in the
program's units: it starts whole on the screen, frame and all, and with 100000 items every
column of its tables shows whole. A screenshot is left for a look."""

import os
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import harness as h  # noqa: E402

SCALE = 1.5
SCREEN = (1920, 1080)
PLANNER_TITLE = "Length Planner"
RELIABILITY = "Reliability of current test"


def planner(program):
    return program.frame_named(PLANNER_TITLE)


def reliability_field(program):
    frame = planner(program)
    return frame and h.find_descendant(
        frame, lambda o: o.get_role_name() == "text" and o.get_name().startswith(RELIABILITY))


def frame_extents(session, wid):
    """(left, right, top, bottom) of the window manager's frame around a window."""
    out = session.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False)
    _, _, values = out.partition("=")
    parts = [int(v) for v in values.replace(",", " ").split()]
    return tuple(parts) if len(parts) == 4 else (0, 0, 0, 0)


def inside(inner, outer, slack=1):
    x, y, w, h_ = inner
    ox, oy, ow, oh = outer
    return (x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack
            and y + h_ <= oy + oh + slack)


def cut_columns(table):
    """The columns of a table whose header or cells lie outside the table's own extents."""
    room = h.extents(table)
    cut = []
    for column in range(Atspi.Table.get_n_columns(table)):
        header = Atspi.Table.get_column_header(table, column)
        name = header.get_name() if header is not None else f"column {column}"
        boxes = [h.extents(header)] if header is not None else []
        for row in range(Atspi.Table.get_n_rows(table)):
            cell = Atspi.Table.get_accessible_at(table, row, column)
            if cell is not None:
                boxes.append(h.extents(cell))
        if any(box[2] <= 0 or not inside(box, room) for box in boxes):
            cut.append(name)
    return cut


def body(session, checks):
    program = session.launch({"QT_SCALE_FACTOR": str(SCALE)})
    program.dismiss_splash()
    checks.require("the first field has the focus", h.wait_until(
        lambda: h.has_state(program.field(h.FIELD_A), "FOCUSED"), 5))
    session.type(".70")
    session.key("Tab", "Tab")
    session.type(".90")
    session.key("ctrl+l")
    checks.require("Ctrl+L opens the planner", h.wait_until(
        lambda: h.has_state(planner(program), "ACTIVE") and reliability_field(program)
        and h.has_state(reliability_field(program), "FOCUSED"), 10))
    session.key("Tab")
    session.type("100000")
    checks.require("the planner takes the 100000 items", h.wait_until(
        lambda: h.find_descendant(planner(program), lambda o: o.get_role_name() == "label"
                                  and o.get_name().startswith("A 100000-item test")), 5))
    wid = h.wait_until(lambda: program.window_named(PLANNER_TITLE), 5)
    checks.require("the planner is on the screen", wid)
    time.sleep(0.5)

    x, y, width, height = session.window_geometry(wid)
    left, right, top, bottom = frame_extents(session, wid)
    whole = (x - left, y - top, width + left + right, height + top + bottom)
    checks.check("the planner starts whole on the screen, its frame too",
                 inside(whole, (0, 0) + SCREEN, slack=0), f"{whole} on {SCREEN}")

    for name in ("Lengths", "Targets"):
        table = h.find_descendant(planner(program), lambda o, n=name: o.get_role_name() == "table"
                                  and o.get_name() == n)
        checks.require(f"the {name} table is there", table)
        checks.equal(f"every column of {name} shows whole", cut_columns(table), [])

    path = os.path.join(session.output, "planner-1920x1080-scale1.5.png")
    session.screenshot(wid, path)
    checks.check("a screenshot to look at", os.path.getsize(path) > 0, path)
    session.key("Escape")
    checks.check("Escape closes the planner", h.wait_until(lambda: planner(program) is None, 5))


if __name__ == "__main__":
    h.run_script("e2e_planner_scaled", body, screen="1920x1080x24")
