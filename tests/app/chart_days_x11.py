#!/usr/bin/python3
"""The chart's days on the real window, driven by real key presses.

Run inside a D-Bus session on an X server of its own:
    xvfb-run -a dbus-run-session -- chart_days_x11.py PROGRAM WINDOW-MANAGER OSCIVANT-CHART XDOTOOL
PROGRAM is the window with the day fixed at 15 August 2025. The keys go
through the XTEST extension (xdotool without --window), as a keyboard's do,
so Qt's shortcut handling sees them as it sees a user's. What a screen reader
gets is read back through AT-SPI: each day read is spoken (a notification)
and becomes the chart's description, with the values oscivant-chart --json
gives for that day; Escape ends the reading where it began; the month moves
and a day picked on the chart-day calendar change the title and the chart's
description, and Back to today returns.
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window as at  # noqa: E402
import pyatspi  # noqa: E402

YOU, THEM = "12/05/1990", "03/03/1991"
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def expected_day(chart_program, index):
    """Day index (1..) of the chart of 15 August 2025, in the window's words,
    from oscivant-chart's values and critical days."""
    import datetime
    common = ["--you", YOU, "--them", THEM, "--today", "2025-08-15"]
    chart = json.loads(subprocess.run([chart_program] + common + ["--json"], check=True,
                                      capture_output=True).stdout)
    critical = json.loads(subprocess.run([chart_program, "--critical", "--json"] + common,
                                         check=True, capture_output=True).stdout)
    day = datetime.date(2025, 8, 1) + datetime.timedelta(days=index - 1)
    marked = {(d["person"], d["date"], c) for d in critical["critical_days"] for c in d["cycles"]}
    parts = []
    for curve in chart["curves"]:
        percent = round(curve["values"][index - 1] * 100)
        number = ("+%d" % percent if percent > 0 else
                  "\u2212%d" % -percent if percent < 0 else "0")
        part = "%s, %s: %s%%" % (curve["person"].capitalize(), curve["cycle"], number)
        if (curve["person"], day.isoformat(), curve["cycle"]) in marked:
            part += ", critical day"
        parts.append(part)
    # English's long form as Qt writes it: "Friday, August 15, 2025".
    date = "%s, %s %d, %d" % (WEEKDAYS[day.weekday()], MONTHS[day.month - 1], day.day, day.year)
    return date + ". " + "; ".join(parts) + "."


def main():
    program, window_manager, chart_program, at.XDOTOOL = sys.argv[1:5]
    at.enable_accessibility()
    at.follow_menu_focus()
    manager = subprocess.Popen([window_manager, "--sm-disable"], stderr=subprocess.DEVNULL)
    at.spin(0.5)
    window = subprocess.Popen([program])
    try:
        app = at.wait_for(lambda: at.application(os.path.basename(program)), 20)
        at.check(app is not None, "the program shows up on the accessibility bus")
        if app is None:
            return
        edit = at.wait_for(lambda: at.find(app, "Your birth date", pyatspi.ROLE_TEXT), 10)
        at.check(edit is not None and at.wait_for(
            lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), 5),
            "the box for your birth date has the focus")
        # The two dates typed, then Tab to the charts and on to Calculate.
        at.keys("ctrl+a")
        at.typed(YOU)
        at.keys("Tab", "ctrl+a")
        at.typed(THEM)
        at.keys("Tab", "Tab", "space")
        title = "Biorhythm chart from August to October 2025: Your cycles."
        at.check(at.wait_for(lambda: at.find(app, title, pyatspi.ROLE_HEADING), 5) is not None,
                 "Calculate charts August to October 2025")
        button = at.find(app, "Calculate", pyatspi.ROLE_PUSH_BUTTON)
        chart = at.find(app, "Biorhythm chart")
        whole = chart.description

        # The chart's menu from the keyboard, walked to Read day by day.
        at.check(at.menu_item("Read day by day"), "Shift+F10 and Down reach Read day by day")
        for key, index in ((None, 15), ("Right", 16), ("Left", 15), ("Next", 22), ("Prior", 15),
                           ("End", 92), ("Right", 92), ("Home", 1), ("Prior", 1),
                           ("Next", 8)):
            if key:
                at.keys(key)
            sentence = expected_day(chart_program, index)
            spoken = at.wait_for(lambda: at.find(app, sentence, pyatspi.ROLE_NOTIFICATION), 3)
            at.check(spoken is not None, "%s speaks day %d: %r" % (key or "the item", index,
                                                                    sentence))
            at.check(chart.description == sentence,
                     "the chart's description names it: %r" % chart.description)
        at.keys("Escape")
        at.check(at.wait_for(lambda: chart.description == whole, 3),
                 "Escape ends the reading: the chart's description again")
        at.check(at.wait_for(lambda: button.getState().contains(pyatspi.STATE_FOCUSED), 3),
                 "and the focus is back on Calculate")

        # Other months from the keyboard, outside the date boxes.
        for key, months in (("ctrl+Next", "from September to November 2025"),
                            ("ctrl+Prior", "from August to October 2025"),
                            ("ctrl+Prior", "from July to September 2025")):
            at.keys(key)
            moved = "Biorhythm chart %s: Your cycles." % months
            at.check(at.wait_for(lambda: at.find(app, moved, pyatspi.ROLE_HEADING), 3)
                     is not None, "%s charts %s" % (key, months))
        description = ("Your physical, intellectual and emotional cycles in July, August and "
                       "September 2025; the chosen day, 15 July 2025, is marked by a vertical line.")
        at.check(chart.description == description,
                 "the chart describes the day moved to: %r" % chart.description)
        # In a date box the keys are the box's.
        at.keys("shift+Tab", "shift+Tab")
        their = at.find(app, "Their birthdate", pyatspi.ROLE_TEXT)
        at.check(at.wait_for(lambda: their.getState().contains(pyatspi.STATE_FOCUSED), 3),
                 "Shift+Tab twice from Calculate is the box for their birth date")
        at.keys("ctrl+Next")
        at.spin(0.3)
        at.check(at.find(app, "Biorhythm chart from July to September 2025: Your cycles.",
                         pyatspi.ROLE_HEADING) is not None,
                 "Ctrl+Page Down in a date box leaves the months")
        # Chart day…: the calendar opens on the chart day; Left picks the day
        # before, Return takes it.
        at.keys("Tab", "Tab")
        at.check(at.menu_item("Chart day…"), "Shift+F10 and Down reach Chart day…")
        calendar = at.wait_for(lambda: at.find_all(
            app, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.getState().contains(
                pyatspi.STATE_FOCUSED)), 3)
        at.check(bool(calendar), "Chart day… opens a calendar with the keyboard in it")
        at.keys("Left", "Return")
        chosen = ("Your physical, intellectual and emotional cycles in July, August and "
                  "September 2025; the chosen day, 14 July 2025, is marked by a vertical line.")
        at.check(at.wait_for(lambda: chart.description == chosen, 3),
                 "the day chosen is charted: %r" % chart.description)
        at.check(at.find(app, "Biorhythm chart from July to September 2025: Your cycles.",
                         pyatspi.ROLE_HEADING) is not None, "with its months' title")
        # Back to today, from the menu.
        at.check(at.menu_item("Back to today"), "Shift+F10 and Down reach Back to today")
        at.check(at.wait_for(lambda: at.find(app, title, pyatspi.ROLE_HEADING), 3) is not None,
                 "Back to today charts August to October 2025 again")
    finally:
        at.stop(window, manager)


if __name__ == "__main__":
    main()
    if at.failures:
        print("%d check(s) failed" % len(at.failures))
        sys.exit(1)
