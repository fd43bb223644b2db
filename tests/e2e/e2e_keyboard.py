"""The program worked from the keyboard: real keys through the X server (xdotool), results
read back through the accessibility bus. Leading zeros before the point, Return and Escape
in the calculator, F1 and the help window's own keys, the menus' Alt keys and F10, Alt+F4 on
the splash and on the About box, bare modifier keys on the About box, and the accessibility
press on the help button."""

import time
import warnings

import harness as h

A, B, AB = h.FIELD_A, h.FIELD_B, h.FIELD_AB
CALC = h.CALCULATOR_TITLE

# Keys that only modify others; alone they are no key press for the About window.
MODIFIERS = (
    ("Shift", ["Shift_L"]),
    ("Ctrl", ["Control_L"]),
    ("Alt", ["Alt_L"]),
    ("AltGr", ["ISO_Level3_Shift"]),
    ("Meta", ["Super_L"]),
    ("Caps Lock", ["Caps_Lock", "Caps_Lock"]),  # twice: on and off again
)


def fields(program):
    return tuple(program.field_text(name) for name in (A, B, AB))


def wait_fields(program, expected, timeout=5):
    h.wait_until(lambda: fields(program) == expected, timeout)
    return fields(program)


def showing_names(program):
    return [f.get_name() for f in program.showing_frames()]


def about_showing(program):
    return program.frame_named(h.ABOUT_NAME) is not None


def help_area(program):
    frame = program.frame_named(h.HELP_TITLE)
    if frame is None:
        return None
    return h.find_descendant(frame, lambda o: o.get_role_name() == "text" and h.is_showing(o))


def x_window(program, frame):
    """The program's visible X window that holds the accessible frame, or None. (Qt gives an
    untitled window the program's name as its X title, so titles do not tell them apart.)"""
    if frame is None:
        return None
    place = h.extents(frame)
    for wid in program.visible_windows():
        if program.session.window_geometry(wid) == place:
            return wid
    return None


def calculator_window(program):
    return x_window(program, program.frame_named(CALC))


def help_window(session):
    return session.visible_window_named(h.HELP_TITLE)


def open_popup(program, frame_title, menu):
    """The showing popup of a menu of that window's menu bar, or None."""
    frame = program.frame_named(frame_title)
    bar = frame and h.find_descendant(frame, lambda o: o.get_role_name() == "menu bar")
    item = bar and h.find_descendant(
        bar, lambda o: o.get_role_name() == "menu item" and o.get_name() == menu)
    return item and h.find_descendant(
        item, lambda o: o.get_role_name() == "popup menu" and h.is_showing(o))


def wait_popup(program, frame_title, menu, timeout=5):
    return h.wait_until(lambda: open_popup(program, frame_title, menu), timeout)


def any_popup(program, frame_title):
    """The names of the menus of that window whose popups show."""
    return [m for m in ("File", "Edit", "Window") if open_popup(program, frame_title, m)]


def close_popups(session, program, frame_title, settle):
    """Escapes the open menus of a window, then clicks settle(), an accessible in it: the
    click ends whatever keyboard mode the menu bar was left in."""
    for _ in range(3):
        if not any_popup(program, frame_title):
            break
        session.key("Escape")
        h.wait_until(lambda: not any_popup(program, frame_title), 2)
    program.click(settle())


def entry_states(popup):
    return [(name, h.is_enabled(item)) for name, item in h.menu_entries(popup)]


def press_action(accessible):
    """Runs an accessible's press action through the bus."""
    from gi.repository import Atspi

    count = Atspi.Action.get_n_actions(accessible)
    # get_action_name is marked deprecated, but its successor asks Qt a question Qt's bridge
    # does not answer.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(accessible, i) for i in range(count)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click"):
            Atspi.Action.do_action(accessible, i)
            return
    raise h.Abort(f"the help button offers no press action, only {names}")


def splash(session, checks, program, bells):
    """Alt+F4 on the splash hides it alone: no hand-over at the Alt key, the calculator
    still comes at the 4 s mark, the program goes on."""
    first = h.wait_until(program.visible_windows, 20, 0.02)
    checks.require("a program window appears after the start", first, program.log())
    shown_at = time.monotonic()
    checks.require("the first window is the untitled About window",
                   h.wait_until(lambda: program.frame_named(h.ABOUT_NAME), 5), showing_names(program))
    session.activate(first[0])
    # Openbox takes Alt+F4 on the focused window and asks the window to close
    # (WM_DELETE_WINDOW). Had F4 reached the splash as a key instead, it would have handed
    # over at once and the calculator would come early.
    session.key("alt+F4")
    hidden = h.wait_until(lambda: not program.visible_windows(), 2)
    checks.check("Alt+F4 on the splash hides it", hidden,
                 f"X windows {program.visible_windows()}, showing {showing_names(program)}")
    checks.check("the program goes on after Alt+F4 on the splash", program.running(),
                 f"exit status {program.process.poll()}")
    # Watched from the hiding on, so that an early calculator is seen when it comes.
    if hidden:
        h.wait_until(lambda: program.visible_windows(), shown_at + 8 - time.monotonic(), 0.02)
        came = time.monotonic() - shown_at
        checks.check("the calculator window comes at the 4 s mark, not before",
                     3.5 <= came <= 6, f"a window showed after {came:.1f} s")
    calculator = h.wait_until(lambda: program.frame_named(CALC), shown_at + 8 - time.monotonic())
    checks.require("the calculator window shows after the splash was closed", calculator,
                   f"running {program.running()}, showing {showing_names(program)}")
    h.wait_until(lambda: h.has_state(program.frame_named(CALC), "ACTIVE"), 5)


def calculator_keys(session, checks, program, bells):
    calculator = program.frame_named(CALC)
    checks.require("the calculator window is there", calculator, showing_names(program))
    session.activate(x_window(program, calculator))
    program.click_field(A)
    rung = bells()
    session.type("0.40")
    checks.equal("'0.40' typed into the first field shows '.40'",
                 program.wait_field_text(A, ".40"), ".40")
    session.key("Tab")
    h.wait_until(lambda: h.has_state(program.field(B), "FOCUSED"), 5)
    session.type("2")
    program.wait_field_text(B, "2")
    checks.equal("typing '0.40' and '2' rings no bell", bells() - rung, 0)
    session.key("Return")
    checks.equal("'0.40', Tab, '2', Return gives .5714",
                 wait_fields(program, (".40", "2", ".5714")), (".40", "2", ".5714"))

    session.key("Escape")
    checks.equal("Escape empties all three fields", wait_fields(program, ("", "", "")),
                 ("", "", ""))
    checks.check("after Escape the first field has the focus",
                 h.wait_until(lambda: h.has_state(program.field(A), "FOCUSED"), 5))

    program.click_field(B)
    session.type("0.5")
    checks.equal("'0.5' typed into the change field shows '.5'",
                 program.wait_field_text(B, ".5"), ".5")
    program.click_field(A)
    session.type("00.3")
    checks.equal("'00.3' typed into the first field shows '.3'",
                 program.wait_field_text(A, ".3"), ".3")
    session.key("Escape")
    wait_fields(program, ("", "", ""))

    # Refused keys: each costs one bell and leaves the field as it was.
    for field, typed, key, why in ((A, ".1234", "5", "its mask"),
                                   (B, "123", "4", "its character limit"),
                                   (A, "", "a", "the key filter")):
        program.click_field(field)
        if typed:
            session.type(typed)
        program.wait_field_text(field, typed)
        time.sleep(0.3)
        rung = bells()
        session.type(key)
        checks.check(f"a key refused by {why} beeps",
                     h.wait_until(lambda: bells() > rung, 3), f"{bells() - rung} bells")
        checks.equal(f"the key refused by {why} leaves the field unchanged",
                     program.field_text(field), typed)
        session.key("Escape")
        wait_fields(program, ("", "", ""))


def help_keys(session, checks, program, bells):
    calc_window = calculator_window(program)
    session.activate(calc_window)
    session.key("F1")
    checks.require("F1 in the calculator opens 'Quendle Information'",
                   h.wait_until(lambda: help_window(session), 10), showing_names(program))
    area = h.wait_until(lambda: help_area(program), 5)
    checks.require("the help window shows its text area", area)
    checks.equal("the help text area is named 'Quendle Information'", area.get_name(),
                 h.HELP_TITLE)
    checks.check("the help window opens with the focus in its text",
                 h.wait_until(lambda: h.has_state(help_area(program), "FOCUSED"), 5))
    session.key("Escape")
    checks.check("Escape closes the help window",
                 h.wait_until(lambda: help_window(session) is None, 5), showing_names(program))
    checks.check("the calculator stays after the help window closes",
                 program.running() and calculator_window(program) is not None)

    session.activate(calculator_window(program))
    session.key("F1")
    checks.require("F1 opens the help window again",
                   h.wait_until(lambda: help_area(program), 10), showing_names(program))
    h.wait_until(lambda: h.has_state(help_area(program), "FOCUSED"), 5)
    session.key("ctrl+w")
    checks.check("Ctrl+W closes the help window",
                 h.wait_until(lambda: help_window(session) is None, 5), showing_names(program))
    checks.check("the program goes on after Ctrl+W on the help window", program.running())


def help_button(session, checks, program, bells):
    calculator = program.wait_calculator()
    button = calculator and program.find("push button", "Help", root=calculator)
    checks.require("the calculator's help button is named 'Help' on the accessibility bus",
                   button, [o.get_name() for o in h.find_all(
                       calculator, lambda o: o.get_role_name() == "push button")])
    checks.equal("the help button is described as 'Opens the help window'",
                 button.get_description(), "Opens the help window")
    press_action(button)
    checks.require("the accessibility press on the help button opens the help window",
                   h.wait_until(lambda: help_area(program), 10), showing_names(program))


def menus_with_help_in_front(session, checks, program, bells):
    if help_window(session) is None:
        session.activate(calculator_window(program))
        session.key("F1")
    wid = checks.require("the help window is open", h.wait_until(lambda: help_window(session), 10))
    session.activate(wid)
    h.wait_until(lambda: h.has_state(program.frame_named(h.HELP_TITLE), "ACTIVE"), 5)
    session.key("alt+w")
    popup = wait_popup(program, h.HELP_TITLE, "Window")
    if checks.check("Alt+W in the help window opens its Window menu", popup,
                    any_popup(program, h.HELP_TITLE)):
        abouts = [state for name, state in entry_states(popup) if name == "About Quendle"]
        checks.equal("with the help window in front both About Quendle items are disabled",
                     abouts, [False, False])
    close_popups(session, program, h.HELP_TITLE, lambda: help_area(program))
    session.key("alt+f")
    popup = wait_popup(program, h.HELP_TITLE, "File")
    if checks.check("Alt+F in the help window opens its File menu", popup,
                    any_popup(program, h.HELP_TITLE)):
        checks.check("with the help window in front Quit is enabled",
                     ("Quit", True) in entry_states(popup), entry_states(popup))
    close_popups(session, program, h.HELP_TITLE, lambda: help_area(program))
    h.wait_until(lambda: h.has_state(help_area(program), "FOCUSED"), 5)
    session.key("Escape")
    checks.check("Escape closes the help window after its menus were used",
                 h.wait_until(lambda: help_window(session) is None, 5), showing_names(program))


def calculator_menus(session, checks, program, bells):
    if help_window(session) is not None:
        session.close_window(help_window(session))
    session.activate(calculator_window(program))
    h.wait_until(lambda: h.has_state(program.frame_named(CALC), "ACTIVE"), 5)

    calculator = program.frame_named(CALC)
    bar = h.find_descendant(calculator, lambda o: o.get_role_name() == "menu bar")
    menus = [c.get_name() for c in h.children(bar) if c.get_role_name() == "menu item"]
    checks.equal("the menu captions read File, Edit and Window", menus, ["File", "Edit", "Window"])

    session.key("alt+f")
    popup = wait_popup(program, CALC, "File")
    checks.check("Alt+F opens the File menu", popup, any_popup(program, CALC))
    close_popups(session, program, CALC, lambda: program.field(A))

    session.key("alt+e")
    popup = wait_popup(program, CALC, "Edit")
    if checks.check("Alt+E opens the Edit menu", popup, any_popup(program, CALC)):
        entries = [(c.get_role_name(), c.get_name()) for c in h.children(popup)]
        checks.check("the Edit menu's separator is a separator, no entry named '-'",
                     any(role == "separator" for role, _ in entries)
                     and all(name != "-" for _, name in entries), entries)
    close_popups(session, program, CALC, lambda: program.field(A))

    session.key("F10")
    session.key("Return")
    popup = wait_popup(program, CALC, "File")
    checks.check("F10 puts the focus on the menu bar: Return then opens File", popup,
                 any_popup(program, CALC))
    close_popups(session, program, CALC, lambda: program.field(A))

    session.key("alt+w")
    popup = wait_popup(program, CALC, "Window")
    checks.require("Alt+W opens the Window menu", popup, any_popup(program, CALC))
    checks.equal("the Window menu holds Control (greyed), Length Planner…, Item Data (greyed) "
                 "and two enabled About Quendle items",
                 entry_states(popup),
                 [("Control", False), ("Length Planner…", True), ("Item Data", False),
                  ("About Quendle", True), ("About Quendle", True)])


def show_about(session, program):
    """Shows the About box through the calculator's Window menu (open already, or opened here
    by a click) and makes it the active window; returns its X window or None."""
    popup = open_popup(program, CALC, "Window") or h.open_menu(program, "Window")
    abouts = [item for name, item in h.menu_entries(popup) if name == "About Quendle"]
    session.click_at(*h.menu_item_centre(popup, abouts[0]))
    about = h.wait_until(lambda: x_window(program, program.frame_named(h.ABOUT_NAME)), 5)
    if about:
        session.activate(about)
        h.wait_until(lambda: h.has_state(program.frame_named(h.ABOUT_NAME), "ACTIVE"), 5)
    return about


def about_box(session, checks, program, bells):
    about = show_about(session, program)
    checks.require("Window > About Quendle shows the About box over the calculator",
                   about and calculator_window(program), showing_names(program))

    for name, keys in MODIFIERS:
        if not about_showing(program):
            about = checks.require("the About box shows again", show_about(session, program),
                                   showing_names(program))
        session.key(*keys)
        hidden = h.wait_until(lambda: not about_showing(program), 1)
        checks.check(f"a bare {name} key leaves the About box up",
                     not hidden and program.running(), showing_names(program))

    # The same close request as on the splash, where its timing tells it from a key press.
    session.activate(about)
    session.key("alt+F4")
    checks.check("Alt+F4 on the About box hides it",
                 h.wait_until(lambda: not about_showing(program), 5), showing_names(program))
    checks.require("the program goes on after Alt+F4 on the About box", program.running(),
                   f"exit status {program.process.poll()}")
    calc_window = checks.require(
        "the calculator window is still there after Alt+F4 on the About box",
        calculator_window(program), showing_names(program))

    session.activate(calc_window)
    session.key("ctrl+q")
    checks.equal("Ctrl+Q still ends the program with status 0", program.wait_exit(10), 0)


def body(session, checks):
    bells = session.watch_bells()
    program = session.launch()
    splash(session, checks, program, bells)
    # Later parts set up what they need, so one that stops early leaves the rest their turn.
    for part in (calculator_keys, help_keys, help_button, menus_with_help_in_front,
                 calculator_menus, about_box):
        try:
            part(session, checks, program, bells)
        except h.Abort as error:
            print(f"part {part.__name__} stopped after a failed step: {error}", flush=True)
            if not program.running():
                raise


if __name__ == "__main__":
    h.run_script("e2e_keyboard", body)
