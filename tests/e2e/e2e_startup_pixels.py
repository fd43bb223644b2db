"""Start-up's short cuts change nothing on screen: the About window and the calculator window
as the program starts them, and as it starts them the plain way (QUENDLE_PLAIN_STARTUP=1:
pictures read with format detection, the window icon from files, the platform style
untouched), are the same pixel for pixel, at scale factors 1 and 2."""

import os
import time

import harness as h



def settled_shots(session, wid, stem, samples):
    """Screenshots of a window once two in a row agree, then a few more: the set of the
    distinct pictures it shows (the calculator's text cursor blinks)."""
    previous = None
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        path = session.screenshot(wid, f"{stem}-settle.png")
        current = h.read_rgb(path)
        if current == previous:
            break
        previous = current
        time.sleep(0.15)
    shots = {}
    for i in range(samples):
        path = session.screenshot(wid, f"{stem}-{i}.png")
        shots.setdefault(h.read_rgb(path), path)
        time.sleep(0.25)
    return shots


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
        # Shown for four seconds only, and nothing on it moves.
        about = settled_shots(session, windows[0], stem + "-about", 2)
        calculator = h.wait_until(lambda: program.window_named(h.CALCULATOR_TITLE)
                                  if program.frame_named(h.CALCULATOR_TITLE) else None, 10)
        checks.require(f"{tag}: the calculator window shows after the About window", calculator)
        # Eight shots cover two blinks of the text cursor.
        calc = settled_shots(session, calculator, stem + "-calculator", 8)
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
            width, height, _ = next(iter(plain))
            checks.check(f"scale {scale}: the {name} was captured ({width} x {height})",
                         width > 0 and height > 0)
            strays = [path for picture, path in lean.items() if picture not in plain]
            checks.check(f"scale {scale}: the {name} is the same pixel for pixel",
                         not strays, f"{strays} match none of {sorted(plain.values())}")


if __name__ == "__main__":
    h.run_script("e2e_startup_pixels", body, screen="2600x1800x24")
