"""Start-up's short cuts change nothing on screen: the About window and the calculator window
as the program starts them, and as it starts them the plain way (QUENDLE_PLAIN_STARTUP=1:
pictures read with format detection, the window icon from files, the platform style
untouched), are the same pixel for pixel, at scale factors 1 and 2."""

import os
import time

import harness as h



def shots(session, wid, stem, count, gap):
    """Screenshots of a window, count of them gap seconds apart, as (picture, path) pairs in
    order; fewer when the window goes away meanwhile (the splash hands over after four
    seconds)."""
    paths = []
    for i in range(count):
        try:
            paths.append(session.screenshot(wid, f"{stem}-{i}.png"))
        except RuntimeError:
            break
        time.sleep(gap)
    return [(h.read_rgb(path), path) for path in paths]


def run(session, checks, scale, plain):
    tag = f"{'plain' if plain else 'lean'} start-up, scale {scale}"
    stem = os.path.join(session.output, f"{'plain' if plain else 'lean'}-scale{scale}")
    env = {"QT_SCALE_FACTOR": str(scale)}
    if plain:
        env["QUENDLE_PLAIN_STARTUP"] = "1"
    program = session.launch(env)
    try:
        windows = h.wait_until(program.visible_windows, 20, 0.02)
        checks.require(f"{tag}: the About window appears", windows, program.log())
        # Shown for four seconds only, and nothing on it moves: its last shot is settled.
        time.sleep(0.5)
        about = shots(session, windows[0], stem + "-about", 3, 0.2)[-1:]
        # X names both windows after the program; the calculator is the other one.
        calculator = h.wait_until(
            lambda: next((wid for wid in program.visible_windows() if wid != windows[0]
                          and session.window_name(wid) == h.CALCULATOR_TITLE), None), 20, 0.1)
        checks.require(f"{tag}: the calculator window shows after the About window", calculator)
        # Eight shots cover two blinks of the text cursor, which may show or not in each.
        time.sleep(0.5)
        calc = shots(session, calculator, stem + "-calculator", 8, 0.25)
        session.close_window(calculator)
        program.wait_exit(10)
        return about, calc
    finally:
        program.stop()


def body(session, checks):
    for scale in (1, 2):
        plain_about, plain_calc = run(session, checks, scale, plain=True)
        lean_about, lean_calc = run(session, checks, scale, plain=False)
        for name, lean, plain in (("About window", lean_about, plain_about),
                                  ("calculator window", lean_calc, plain_calc)):
            if not checks.check(f"scale {scale}: the {name} was captured both ways",
                                lean and plain):
                continue
            width, height, _ = plain[-1][0]
            checks.equal(f"scale {scale}: the {name}'s size", (width, height),
                         (h.ABOUT_CONTENT[0] * scale if name == "About window"
                          else h.CALCULATOR_CONTENT[0] * scale, height))
            pictures = [picture for picture, _ in plain]
            strays = [path for picture, path in lean if picture not in pictures]
            checks.check(f"scale {scale}: the {name} is the same pixel for pixel",
                         not strays, f"{strays} match none of {[p for _, p in plain]}")


if __name__ == "__main__":
    h.run_script("e2e_startup_pixels", body, screen="2600x1800x24")
