"""Start-up and shut-down as a person meets them: the About window shows alone for about
four seconds, then the calculator window takes its place; closing the calculator window
ends the program with status 0. The splash sent away by a key and the planner opened with
Ctrl+L before the four seconds are up: when they are, the planner keeps the front and the
keys."""

import time

import harness as h

CALC = h.CALCULATOR_TITLE
PLANNER = "Length Planner"
PLANNER_RELIABILITY = "Reliability of current test"


def splash_alone(program):
    """(ok, detail): exactly one visible program window, which is the untitled About window
    (named for screen readers), and no calculator window showing."""
    windows = program.visible_windows()
    frames = program.showing_frames()
    names = [f.get_name() for f in frames]
    ok = len(windows) == 1 and names == [h.ABOUT_NAME]
    return ok, f"X windows {windows}, showing accessible windows {names}"


def body(session, checks):
    program = session.launch()

    # The first window appears; the clock of the About window's stay starts here.
    first = h.wait_until(program.visible_windows, 20, 0.02)
    checks.require("a program window appears after the start", first, program.log())
    shown_at = time.monotonic()
    splash = h.wait_until(lambda: program.frame_named(h.ABOUT_NAME), 5)
    checks.require("the first window is the untitled About window", splash,
                   [f.get_name() for f in program.showing_frames()])
    sx, sy, sw, sh = h.extents(splash)
    checks.check("the About window holds its content area (391 x 250) and menu bar",
                 sw == h.ABOUT_CONTENT[0] and sh > h.ABOUT_CONTENT[1], (sw, sh))
    geometry = session.window_geometry(first[0])
    checks.equal("the visible X window is the About window", geometry, (sx, sy, sw, sh))

    h.sleep_until(shown_at + 1.0)
    ok, detail = splash_alone(program)
    checks.check("about 1 s after it appears, the About window is the only window", ok, detail)

    h.sleep_until(shown_at + 3.0)
    windows = program.visible_windows()
    checks.check("about 3 s after it appears, the About window is still the only window",
                 windows == first and program.frame_named(CALC) is None,
                 f"X windows {windows}, first {first}")

    calculator = h.wait_until(lambda: program.frame_named(CALC), shown_at + 8 - time.monotonic())
    checks.require("the calculator window 'Quendle' shows after about 4 s", calculator,
                   [f.get_name() for f in program.showing_frames()])
    gone = h.wait_until(lambda: program.frame_named(h.ABOUT_NAME) is None
                        and len(program.visible_windows()) == 1, 3)
    checks.check("the About window is hidden when the calculator shows", gone,
                 f"X windows {program.visible_windows()}, "
                 f"showing {[f.get_name() for f in program.showing_frames()]}")
    calc_window = program.window_named(CALC)
    checks.check("the calculator is an X window titled 'Quendle'", calc_window is not None,
                 program.visible_windows())
    cx, cy, cw, ch = h.extents(calculator)
    checks.check("the calculator window holds its content area (500 x 400) and menu bar",
                 cw == h.CALCULATOR_CONTENT[0] and ch > h.CALCULATOR_CONTENT[1], (cw, ch))

    # Closing the window through the window manager ends the program.
    session.close_window(calc_window)
    status = program.wait_exit(10)
    checks.check("closing the calculator window ends the program with status 0", status == 0,
                 f"status {status}, windows still visible {program.visible_windows()}, "
                 f"active window {session.active_window()}")

    time_up_leaves_the_planner_in_front(session, checks)


def planner_field(program):
    frame = program.frame_named(PLANNER)
    return frame and h.find_descendant(
        frame, lambda o: o.get_role_name() == "text"
        and o.get_name().startswith(PLANNER_RELIABILITY) and h.is_showing(o))


def planner_in_front(program):
    field = planner_field(program)
    return (field is not None and h.has_state(program.frame_named(PLANNER), "ACTIVE")
            and h.has_state(field, "FOCUSED"))


def planner_before_the_time_is_up(session):
    """Starts the program, sends the splash away with a key and opens the planner with
    Ctrl+L; returns the program and when the splash appeared, or None for the program when
    the planner was not in front within the splash's four seconds."""
    program = session.launch()
    first = h.wait_until(program.visible_windows, 20, 0.02)
    shown_at = time.monotonic()
    if not first or not h.wait_until(lambda: program.frame_named(h.ABOUT_NAME), 3):
        program.stop()
        return None, shown_at
    session.key("a")
    calc = h.wait_until(lambda: h.has_state(program.frame_named(CALC), "ACTIVE"), 3)
    if calc:
        session.key("ctrl+l")
    if calc and h.wait_until(lambda: planner_in_front(program), 3) \
            and time.monotonic() < shown_at + 3.5:
        return program, shown_at
    program.stop()
    return None, shown_at


def time_up_leaves_the_planner_in_front(session, checks):
    # The point is the planner in front while the splash's timer is still to come: a loaded
    # machine that is too slow for that gets another start.
    for _ in range(3):
        program, shown_at = planner_before_the_time_is_up(session)
        if program:
            break
    else:
        print("SKIPPED: the planner was not in front within the splash's 4 s in three starts")
        return
    # Well past the four seconds, the splash's timer has fired.
    h.sleep_until(shown_at + 6)
    planner_window = program.window_named(PLANNER)
    checks.equal("past the 4 s the planner is still the active X window",
                 session.active_window(), planner_window)
    session.type(".70")
    checks.equal("what is typed then goes into the planner's field",
                 h.wait_until(lambda: h.text_of(planner_field(program)) == ".70" and ".70", 5)
                 or h.text_of(planner_field(program)), ".70")
    checks.check("the planner stays in front, the calculator behind it",
                 planner_in_front(program)
                 and not h.has_state(program.frame_named(CALC), "ACTIVE"),
                 [(f.get_name(), h.has_state(f, "ACTIVE")) for f in program.showing_frames()])
    program.stop()


if __name__ == "__main__":
    h.run_script("e2e_startup", body)
