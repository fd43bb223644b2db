"""What the windows look like: screenshots of the About window and the calculator window at
scale 1 and at scale 2 (QT_SCALE_FACTOR=2), saved as PNG files, and checks that the pictures
are drawn where they belong: the cap on the About window, the title banner on the
calculator."""

import os
import time

import harness as h

ABOUT_BACKGROUND = (0xFE, 0xFE, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)

# Areas in content coordinates (device-independent pixels): left, top, right, bottom.
CAP = (133, 24, 257, 158)
ABOUT_PLAIN = (8, 8, 120, 150)  # left of the cap: nothing is drawn there
BANNER = (29, 10, 466, 52)
CALCULATOR_PLAIN = (29, 80, 466, 170)  # between the rule and the first field


def is_navy(pixel):
    r, g, b = pixel
    return b >= 60 and b > r + 25 and b > g + 10 and r + g + b < 450


class Shot:
    """A window's screenshot with the window's scale and the origin of its content area."""

    def __init__(self, path, scale, content_size):
        self.path = path
        self.scale = scale
        self.picture = h.read_rgb(path)
        self.width, self.height, _ = self.picture
        # The content area sits at the bottom of the client area, under the menu bar.
        self.menu_height = self.height - content_size[1] * scale
        self.content_size = content_size

    def pixels(self, area):
        left, top, right, bottom = (v * self.scale for v in area)
        return h.region_pixels(self.picture, left, top + self.menu_height,
                               right, bottom + self.menu_height)

    def share(self, area, predicate):
        pixels = self.pixels(area)
        return sum(1 for p in pixels if predicate(p)) / max(1, len(pixels))


def about_drawn(shot):
    return (shot.share(ABOUT_PLAIN, lambda p: not h.differs(p, ABOUT_BACKGROUND)) > 0.98
            and shot.share(CAP, lambda p: h.differs(p, ABOUT_BACKGROUND)) > 0.2)


def calculator_drawn(shot):
    return (shot.share(CALCULATOR_PLAIN, lambda p: not h.differs(p, WHITE)) > 0.98
            and shot.share(BANNER, lambda p: h.differs(p, WHITE)) > 0.25)


def capture(session, wid, path, scale, content_size, drawn, deadline):
    """Screenshots the window until it looks drawn or deadline (monotonic) passes; the last
    shot is kept in path."""
    shot = None
    while True:
        session.screenshot(wid, path)
        try:
            shot = Shot(path, scale, content_size)
            if drawn(shot) or time.monotonic() >= deadline:
                return shot
        except (ValueError, OSError):
            if time.monotonic() >= deadline:
                raise
        time.sleep(0.1)


def run_at_scale(session, checks, scale):
    tag = f"scale {scale}"
    env = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else {}
    program = session.launch(env)
    try:
        windows = h.wait_until(program.visible_windows, 20, 0.02)
        shown_at = time.monotonic()
        checks.require(f"{tag}: the About window appears", windows, program.log())
        about = capture(session, windows[0], os.path.join(session.output, f"about-scale{scale}.png"),
                        scale, h.ABOUT_CONTENT, about_drawn, shown_at + 2.5)
        checks.equal(f"{tag}: the About window is {h.ABOUT_CONTENT[0]} x {scale} pixels wide",
                     about.width, h.ABOUT_CONTENT[0] * scale)
        checks.check(f"{tag}: a menu bar is above the About window's content",
                     10 * scale <= about.menu_height <= 40 * scale, about.menu_height)
        plain = about.share(ABOUT_PLAIN, lambda p: not h.differs(p, ABOUT_BACKGROUND))
        checks.check(f"{tag}: the About window's background is #FEFEFF", plain > 0.98,
                     f"{plain:.1%} of the plain area")
        drawn = about.share(CAP, lambda p: h.differs(p, ABOUT_BACKGROUND))
        navy = about.share(CAP, is_navy)
        checks.check(f"{tag}: the cap picture is drawn on the About window",
                     drawn > 0.2 and navy > 0.03,
                     f"{drawn:.1%} not background, {navy:.1%} navy in {about.path}")

        calculator = h.wait_until(lambda: program.window_named(h.CALCULATOR_TITLE)
                                  if program.frame_named(h.CALCULATOR_TITLE) else None, 10)
        checks.require(f"{tag}: the calculator window shows after the About window", calculator)
        shot = capture(session, calculator, os.path.join(session.output, f"calculator-scale{scale}.png"),
                       scale, h.CALCULATOR_CONTENT, calculator_drawn, time.monotonic() + 5)
        checks.equal(f"{tag}: the calculator window is {h.CALCULATOR_CONTENT[0]} x {scale} pixels wide",
                     shot.width, h.CALCULATOR_CONTENT[0] * scale)
        plain = shot.share(CALCULATOR_PLAIN, lambda p: not h.differs(p, WHITE))
        checks.check(f"{tag}: the calculator's background is white", plain > 0.98,
                     f"{plain:.1%} of the plain area")
        # The credit line over the banner alone would give a few per cent of grey.
        drawn = shot.share(BANNER, lambda p: h.differs(p, WHITE))
        navy = shot.share(BANNER, is_navy)
        checks.check(f"{tag}: the title banner is drawn on the calculator",
                     drawn > 0.25 and navy > 0.04,
                     f"{drawn:.1%} not white, {navy:.1%} navy in {shot.path}")
        session.close_window(calculator)
        program.wait_exit(10)
    finally:
        program.stop()


def body(session, checks):
    for scale in (1, 2):
        run_at_scale(session, checks, scale)


if __name__ == "__main__":
    h.run_script("e2e_pictures", body, screen="2600x1800x24")
