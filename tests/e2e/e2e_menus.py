"""The calculator's menu bar as a person meets it: the menus and the state of their entries,
the About entries, editing keys in the fields, and Ctrl+Q."""

import harness as h

A, B = h.FIELD_A, h.FIELD_B


def entry_states(popup):
    return [(name, h.is_enabled(item)) for name, item in h.menu_entries(popup)]


def close_menu(session, program, popup):
    session.key("Escape")
    h.wait_until(lambda: not h.is_showing(popup), 5)


def about_showing(program):
    """The About window is showing, in front of the calculator."""
    return program.frame_named(h.ABOUT_NAME) is not None and len(program.visible_windows()) == 2


def choose_about(session, program, index):
    popup = h.open_menu(program, "Window")
    entries = h.menu_entries(popup)
    abouts = [item for name, item in entries if name == "About Quendle"]
    session.click_at(*h.menu_item_centre(popup, abouts[index]))
    return h.wait_until(lambda: about_showing(program), 5)


def dismiss_about(program):
    # Under load the accessibility tree can lag a moment behind the window on screen.
    splash = h.wait_until(lambda: program.frame_named(h.ABOUT_NAME), 5)
    if splash is None:
        return False
    program.click(splash)
    return h.wait_until(
        lambda: program.frame_named(h.ABOUT_NAME) is None and len(program.visible_windows()) == 1, 5)


def body(session, checks):
    program = session.launch()
    calculator = program.dismiss_splash()

    bar = h.find_descendant(calculator, lambda o: o.get_role_name() == "menu bar")
    checks.require("the calculator window has a menu bar", bar)
    menus = [c.get_name() for c in h.children(bar)
             if c.get_role_name() == "menu item" and h.is_showing(c)]
    checks.equal("the menu bar shows File, Edit and Window", menus, ["File", "Edit", "Window"])

    popup = h.open_menu(program, "File")
    checks.equal("File holds Open Item Data…, Print (greyed) and Quit", entry_states(popup),
                 [("Open Item Data…", True), ("Print", False), ("Quit", True)])
    close_menu(session, program, popup)

    popup = h.open_menu(program, "Edit")
    checks.equal("Edit holds Undo, Cut, Copy and Paste, all greyed", entry_states(popup),
                 [("Undo", False), ("Cut", False), ("Copy", False), ("Paste", False)])
    checks.check("Edit has a separator after Undo",
                 [c.get_role_name() for c in h.children(popup)][1] == "separator",
                 [c.get_role_name() for c in h.children(popup)])
    close_menu(session, program, popup)

    popup = h.open_menu(program, "Window")
    checks.equal("Window holds Control (greyed), Length Planner…, Item Data (greyed: no data "
                 "yet) and two About Quendle entries",
                 entry_states(popup),
                 [("Control", False), ("Length Planner…", True), ("Item Data", False),
                  ("About Quendle", True), ("About Quendle", True)])
    close_menu(session, program, popup)

    # Each About entry brings the About window back; a click on it hands back to the
    # calculator.
    for index, which in ((0, "first"), (1, "second")):
        checks.check(f"the {which} About Quendle entry shows the About window",
                     choose_about(session, program, index),
                     f"showing {[f.get_name() for f in program.showing_frames()]}")
        checks.check(f"a click on the About window (from the {which} entry) hides it",
                     dismiss_about(program),
                     f"showing {[f.get_name() for f in program.showing_frames()]}")

    # The greyed Edit entries leave their keys to the fields.
    program.click_field(A)
    session.type(".40")
    program.wait_field_text(A, ".40")
    session.key("ctrl+a", "ctrl+c")
    program.click_field(B)
    session.key("ctrl+v")
    checks.equal("Ctrl+A, Ctrl+C in one field and Ctrl+V in another copies the text",
                 program.wait_field_text(B, ".40"), ".40")
    session.key("ctrl+z")
    checks.equal("Ctrl+Z in a field undoes the paste", program.wait_field_text(B, ""), "")
    program.click_field(A)
    session.key("ctrl+a", "ctrl+x")
    checks.equal("Ctrl+X in a field cuts its text", program.wait_field_text(A, ""), "")
    program.click_field(B)
    session.key("ctrl+v")
    checks.equal("the cut text pastes into the other field", program.wait_field_text(B, ".40"),
                 ".40")

    # Ctrl+Q from the calculator quits.
    calc_window = program.window_named(h.CALCULATOR_TITLE)
    checks.require("the calculator has an X window", calc_window)
    session.activate(calc_window)
    session.key("ctrl+q")
    checks.equal("Ctrl+Q ends the program with status 0", program.wait_exit(10), 0)


if __name__ == "__main__":
    h.run_script("e2e_menus", body)
