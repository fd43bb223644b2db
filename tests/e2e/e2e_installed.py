"""The installed program as a person meets it: it shows the About window as a splash with
its cap picture, then the calculator window with its title banner and the application icon,
and File > Quit ends it with status 0. That the pictures come from the installed files is
told by screenshots of the same program run from a copy with no pictures beside it.

Run as:  /usr/bin/python3 tests/e2e/e2e_installed.py /usr/bin/quendle <output-dir>
"""

import os
import shutil
import tempfile
import time

import e2e_pictures as pictures
import harness as h


def copy_without_pictures(binary, folder):
    """The program copied to folder/bin, with an empty share/quendle beside it."""
    os.makedirs(os.path.join(folder, "bin"))
    os.makedirs(os.path.join(folder, "share", "quendle"))
    copy = os.path.join(folder, "bin", "quendle")
    shutil.copy2(binary, copy)
    return copy


def changed_share(shot, baseline, area):
    """The share of an area's pixels that differ between two screenshots."""
    mine, theirs = shot.pixels(area), baseline.pixels(area)
    return sum(1 for a, b in zip(mine, theirs) if h.differs(a, b)) / max(1, len(mine))


def take(session, wid, path, content_size, done, deadline):
    """Screenshots a window until done(shot) or the deadline (monotonic); the last shot. With
    no done, the shot is taken at the deadline."""
    while True:
        session.screenshot(wid, path)
        shot = pictures.Shot(path, 1, content_size)
        if (done and done(shot)) or time.monotonic() >= deadline:
            return shot
        time.sleep(0.1)


def splash_and_calculator(session, checks, program, tag, about_done, calculator_done,
                          calculator_wait):
    """Waits for the splash and then the calculator; returns both screenshots and the
    calculator's X window."""
    windows = h.wait_until(program.visible_windows, 20, 0.02)
    checks.require(f"{tag}: a window appears", windows, program.log())
    shown_at = time.monotonic()
    splash = h.wait_until(lambda: program.frame_named(h.ABOUT_NAME), 5)
    checks.require(f"{tag}: the first window is the untitled About window, the splash", splash,
                   [f.get_name() for f in program.showing_frames()])
    about = take(session, windows[0], os.path.join(session.output, f"about-{tag}.png"),
                 h.ABOUT_CONTENT, about_done, shown_at + 2.5)
    calculator = h.wait_until(lambda: program.window_named(h.CALCULATOR_TITLE)
                              if program.frame_named(h.CALCULATOR_TITLE) else None, 10)
    checks.require(f"{tag}: the calculator window follows the splash", calculator,
                   [f.get_name() for f in program.showing_frames()])
    shot = take(session, calculator, os.path.join(session.output, f"calculator-{tag}.png"),
                h.CALCULATOR_CONTENT, calculator_done, time.monotonic() + calculator_wait)
    return about, shot, calculator


def quit_through_menu(session, program):
    popup = h.open_menu(program, "File")
    quit_item = next((item for name, item in h.menu_entries(popup) if name == "Quit"), None)
    if quit_item is None:
        raise h.Abort("the File menu has no Quit entry")
    session.click_at(*h.menu_item_centre(popup, quit_item))
    return program.wait_exit(10)


def body(session, checks):
    # The same program without its pictures, for comparison.
    folder = tempfile.mkdtemp(prefix="quendle-nopictures-")
    try:
        bare = session.launch(binary=copy_without_pictures(session.binary, folder))
        try:
            bare_about, bare_calculator, wid = splash_and_calculator(
                session, checks, bare, "without-pictures", None, None, 1.0)
            session.close_window(wid)
            bare.wait_exit(10)
        finally:
            bare.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    program = session.launch()
    about, calculator, wid = splash_and_calculator(
        session, checks, program, "installed",
        lambda shot: changed_share(shot, bare_about, pictures.CAP) > 0.2,
        lambda shot: changed_share(shot, bare_calculator, pictures.BANNER) > 0.2, 5.0)

    checks.equal("the splash is the same size with and without pictures",
                 (about.width, about.height), (bare_about.width, bare_about.height))
    cap = changed_share(about, bare_about, pictures.CAP)
    plain = changed_share(about, bare_about, pictures.ABOUT_PLAIN)
    checks.check("the splash draws the cap picture from the installed files",
                 cap > 0.2 and plain < 0.02,
                 f"{cap:.1%} of the cap's place and {plain:.1%} of a plain place differ")
    checks.equal("the calculator window is the same size with and without pictures",
                 (calculator.width, calculator.height),
                 (bare_calculator.width, bare_calculator.height))
    banner = changed_share(calculator, bare_calculator, pictures.BANNER)
    plain = changed_share(calculator, bare_calculator, pictures.CALCULATOR_PLAIN)
    checks.check("the calculator draws the title banner from the installed files",
                 banner > 0.2 and plain < 0.02,
                 f"{banner:.1%} of the banner's place and {plain:.1%} of a plain place differ")

    # The first icon's width and height lead the property.
    icon = session.run(["xprop", "-len", "8", "-id", str(wid), "_NET_WM_ICON"], check=False)
    checks.check("the calculator window carries the application icon",
                 "_NET_WM_ICON(CARDINAL) = " in icon, icon.strip())

    checks.equal("File > Quit ends the installed program with status 0",
                 quit_through_menu(session, program), 0)


if __name__ == "__main__":
    h.run_script("e2e_installed", body)
