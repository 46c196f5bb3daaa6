#!/usr/bin/python3
"""The real window at a QT_SCALE_FACTOR, driven by real key events.

Run inside a D-Bus session on an X server of its own, large enough for the
window at that scale:
    xvfb-run -a -s "-screen 0 2600x1400x24" dbus-run-session -- \
        scaled_window_x11.py SCALE PROGRAM WINDOW-MANAGER OSCIVANT-CHART XDOTOOL IMPORT CONVERT XCLIP
PROGRAM is the window with the day fixed at 15 August 2025. Keys go through
XTEST (xdotool without --window) to the window that has the focus, as a
keyboard's do. Checks: Down walks the chart buttons in the order a screen
reader counts them; the chart on the screen is drawn at the screen's
resolution in the chart's own colours (at 1x: the 1x picture itself); the
accessibility bus places it where it is drawn at 1x, and at 2x where Qt 6.4's
bridge puts everything, in device-independent pixels; Ctrl+C and Ctrl+S
through the real save dialog give oscivant-chart's 1x picture; the critical
days reached from the keyboard say their empty shared list is empty, and the
names typed there reach the calendar as oscivant-chart's options do.
"""

import os
import subprocess
import sys
import tempfile

# The checks and the accessibility tree's walks, shared with the other real-window tests.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_window import (  # noqa: E402
    application, check, enable_accessibility, failures, find_all, spin, stop, wait_for)
import pyatspi  # noqa: E402

DAY = "2025-08-15"
YOU, THEM = "12/05/1990", "02/11/1991"
WIDTH, HEIGHT = 800, 350
SCALE = int(sys.argv[1])


class Tools:
    def __init__(self, xdotool, import_, convert):
        self.xdotool, self.import_, self.convert = xdotool, import_, convert

    def keys(self, *keys):
        subprocess.run([self.xdotool, "key", "--delay", "30", *keys], check=True)
        spin(0.3)

    def type(self, text):
        subprocess.run([self.xdotool, "type", "--delay", "30", text], check=True)
        spin(0.2)

    def pixels(self, png):
        """Width, height and RGB bytes of a picture file."""
        size = subprocess.run([self.convert, png, "-format", "%w %h", "info:"], check=True,
                              capture_output=True, text=True).stdout.split()
        raw = subprocess.run([self.convert, png, "-alpha", "off", "rgb:-"], check=True,
                             capture_output=True).stdout
        return int(size[0]), int(size[1]), raw

    def screen(self, path):
        subprocess.run([self.import_, "-window", "root", path], check=True)
        return self.pixels(path)


def colours(picture):
    _, _, raw = picture
    return {raw[i:i + 3] for i in range(0, len(raw), 3)}


def find_chart(screen):
    """Where the screen shows the chart: its top row, white from edge to
    edge at twice the chart's width, is the first such run on the screen
    (the window around it is silver)."""
    width, height, raw = screen
    run = b"\xff\xff\xff" * (WIDTH * SCALE)
    for y in range(height - HEIGHT * SCALE):
        row = raw[y * width * 3:(y + 1) * width * 3]
        at = row.find(run)
        while at >= 0 and at % 3:
            at = row.find(run, at + 1)
        if at >= 0:
            return at // 3, y
    return None


def crop(screen, x, y, w, h):
    width, _, raw = screen
    rows = [raw[((y + r) * width + x) * 3:((y + r) * width + x + w) * 3] for r in range(h)]
    return w, h, b"".join(rows)


def main():
    program, window_manager, chart_command, xdotool, import_, convert, xclip = sys.argv[2:9]
    tools = Tools(xdotool, import_, convert)
    scratch = tempfile.mkdtemp()
    cli_png = os.path.join(scratch, "cli.png")
    subprocess.run([chart_command, "--you", YOU, "--them", THEM, "--today", DAY, "--png", cli_png],
                   check=True, stdout=subprocess.DEVNULL,
                   env={k: v for k, v in os.environ.items() if k != "QT_SCALE_FACTOR"})
    cli = tools.pixels(cli_png)
    check(cli[:2] == (WIDTH, HEIGHT), "oscivant-chart draws the 1x picture")

    enable_accessibility()
    manager = subprocess.Popen([window_manager, "--sm-disable"], stderr=subprocess.DEVNULL)
    spin(0.5)
    # A home of its own: the save dialog starts in its Pictures folder.
    home = os.path.join(scratch, "home")
    os.makedirs(os.path.join(home, "Pictures"))
    window = subprocess.Popen([program], env=dict(os.environ, QT_SCALE_FACTOR=str(SCALE),
                                                  HOME=home, XDG_CONFIG_HOME=home + "/.config"))
    try:
        app = wait_for(lambda: application(os.path.basename(program)), 20)
        check(app is not None, "the program shows up on the accessibility bus")
        if app is None:
            return
        radios = wait_for(lambda: find_all(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON),
                          10)

        def checked():
            return [r.name for r in radios if r.getState().contains(pyatspi.STATE_CHECKED)]

        # The first date box has the keyboard at start.
        tools.keys("ctrl+a")
        tools.type(YOU)
        tools.keys("Tab", "ctrl+a")
        tools.type(THEM)
        tools.keys("Tab")  # the chart buttons, at the checked one
        walked = []
        for _ in range(4):
            tools.keys("Down")
            walked.append(checked())
        check(walked == [["Their biorhythm"], ["Physical cycles"], ["Intellectual cycles"],
                         ["Emotional cycles"]],
              "Down walks the chart buttons in the announced order: %r" % walked)
        for _ in range(4):
            tools.keys("Up")
        check(checked() == ["Your biorhythm"], "Up walks back to the first: %r" % checked())
        tools.keys("Tab", "space")  # Calculate
        title = "Biorhythm chart from August to October 2025: Your cycles."
        heading = wait_for(lambda: find_all(app, lambda n: n.name == title), 10)
        check(bool(heading), "the chart is drawn: " + title)
        spin(0.5)

        screen = tools.screen(os.path.join(scratch, "screen.png"))
        place = find_chart(screen)
        check(place is not None, "the chart is on the screen at %d times its size" % SCALE)
        if place is not None and SCALE == 1:
            shown = crop(screen, place[0], place[1], WIDTH, HEIGHT)
            check(shown == cli, "at 1x the screen shows oscivant-chart's picture, pixel for pixel")
        if place is not None and SCALE > 1:
            shown = crop(screen, place[0], place[1], WIDTH * SCALE, HEIGHT * SCALE)
            blended = colours(shown) - colours(cli)
            check(not blended, "the chart on the screen has only the chart's own colours "
                  "(%d others)" % len(blended))
            _, _, raw = shown
            mixed = 0
            for y in range(0, HEIGHT * SCALE, SCALE):
                for x in range(0, WIDTH * SCALE, SCALE):
                    a = (y * WIDTH * SCALE + x) * 3
                    b = ((y + 1) * WIDTH * SCALE + x + 1) * 3
                    if raw[a:a + 3] != raw[b:b + 3] or raw[a:a + 3] != raw[a + 3:a + 6]:
                        mixed += 1
            check(mixed > 0, "it is drawn at the screen's resolution, not the 1x picture "
                  "enlarged (%d blocks of two colours)" % mixed)
        chart = find_all(app, lambda n: n.name == "Biorhythm chart")
        if place is not None and chart:
            extents = chart[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            drawn = (place[0], place[1], WIDTH * SCALE, HEIGHT * SCALE)
            got = (extents.x, extents.y, extents.width, extents.height)
            print("      the chart's accessible extents %r, drawn at %r" % (got, drawn))
            # Qt 6.4's AT-SPI bridge hands over every position and size in
            # device-independent pixels, whatever the scale; the window's own
            # interfaces cannot change that for Qt's controls around them.
            check(all(abs(g * SCALE - d) < SCALE for g, d in zip(got, drawn)),
                  "the chart's accessible place is where it is drawn, in device-independent "
                  "pixels at %dx" % SCALE)

        # Ctrl+C outside the date boxes: Calculate has the keyboard.
        tools.keys("ctrl+c")
        copied = os.path.join(scratch, "copied.png")
        with open(copied, "wb") as out:
            subprocess.run([xclip, "-selection", "clipboard", "-t", "image/png", "-o"], stdout=out,
                           check=True, timeout=10)
        check(tools.pixels(copied) == cli, "Ctrl+C copies oscivant-chart's 1x picture")

        # Ctrl+S: the real save dialog, its name box focused with the name.
        tools.keys("ctrl+s")
        spin(1.5)
        saved = os.path.join(scratch, "saved.png")
        tools.keys("ctrl+a")
        tools.type(saved)
        tools.keys("Return")
        wait_for(lambda: os.path.exists(saved), 5)
        with open(saved, "rb") as a, open(cli_png, "rb") as b:
            check(a.read() == b.read(), "Ctrl+S saves oscivant-chart's PNG, byte for byte")

        # The chart's menu from the keyboard, its fourth item: the critical
        # days, whose shared list is empty for these dates and says so.
        tools.keys("shift+F10", "Down", "Down", "Down", "Return")
        shared = wait_for(lambda: find_all(app, lambda n: n.name == "Shared critical days"), 5)
        check(bool(shared) and shared[0].description == "None in these months",
              "the empty shared list is described as empty: %r"
              % (shared[0].description if shared else None))
        # Tab past the two lists to the name boxes, then Save to calendar.
        tools.keys("Tab", "Tab")
        tools.type("Ana")
        tools.keys("Tab")
        tools.type("Ben Ode")
        tools.keys("Tab", "space")
        spin(1.5)
        calendar = os.path.join(scratch, "window.ics")
        tools.keys("ctrl+a")
        tools.type(calendar)
        tools.keys("Return")
        wait_for(lambda: os.path.exists(calendar), 5)
        cli_ics = os.path.join(scratch, "cli.ics")
        subprocess.run([chart_command, "--critical", "--you", YOU, "--them", THEM, "--today", DAY,
                        "--you-name", "Ana", "--them-name", "Ben Ode", "--ics", cli_ics],
                       check=True, stdout=subprocess.DEVNULL)
        with open(cli_ics, "rb") as b:
            expected = b.read()
        got = open(calendar, "rb").read() if os.path.exists(calendar) else b""
        check(b"Ana" in expected and got == expected,
              "the names typed reach the calendar as --you-name and --them-name do")
        tools.keys("Escape")
    finally:
        stop(window, manager)


if __name__ == "__main__":
    main()
    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)
