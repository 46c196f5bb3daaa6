#!/usr/bin/python3
"""The real window read through AT-SPI, as a screen reader reads it.

Run inside a D-Bus session on an X server of its own:
    xvfb-run -a dbus-run-session -- atspi_window.py PROGRAM WINDOW-MANAGER
with openbox as the window manager. It switches accessibility on the way a desktop does when a screen reader
starts (org.a11y.Status IsEnabled on the accessibility bus), starts PROGRAM
(the window with the day fixed at 15 August 2025) and checks what a screen
reader gets: an answer within a second to the text request for the word at
the end of a date box (Qt 6.4's own line edit loops for ever on it), the
title, the chart's description and the four figures after a Calculate, with
the events that announce them, the radio buttons' group and positions, and
F10 putting the focus on the menu bar.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def enable_accessibility():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def wait_for(predicate, seconds, step=0.05):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        spin(step)
    return predicate()


def spin(seconds):
    """Runs the main loop, so that events reach the listeners."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        context.iteration(False)
        time.sleep(0.01)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find_all(root, predicate):
    found = []

    def walk(node):
        if node is None:
            return
        if predicate(node):
            found.append(node)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i))

    walk(root)
    return found


def find(root, name, role=None):
    matches = find_all(root, lambda n: n.name == name and (role is None or n.getRole() == role))
    return matches[0] if len(matches) == 1 else None


def stop(*processes):
    """Ends each process, killing one that does not end within 10 s."""
    for process in processes:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# Real key presses through XTEST (xdotool without --window), to whatever has
# the focus, as a keyboard's do; a caller sets XDOTOOL to the tool's path.
XDOTOOL = "xdotool"


def keys(*names):
    for name in names:
        subprocess.run([XDOTOOL, "key", "--delay", "40", name], check=True)
        spin(0.15)


def typed(text):
    subprocess.run([XDOTOOL, "type", "--delay", "30", text], check=True)
    spin(0.2)


# The menu item that last took the focus, as a screen reader hears it.
_focused_item = [None]


def _record_focus(event):
    try:
        if event.detail1 == 1 and event.source.getRole() in (pyatspi.ROLE_MENU_ITEM,
                                                             pyatspi.ROLE_CHECK_MENU_ITEM):
            _focused_item[0] = event.source.name
    except Exception:  # the source may be gone
        pass


def follow_menu_focus():
    """Listens for the focus menu_item waits for; once, after enable_accessibility."""
    pyatspi.Registry.registerEventListener(_record_focus, "object:state-changed:focused")


def menu_item(name):
    """Opens the chart's menu with Shift+F10 and walks it with Down until the
    screen reader is told that the item of that name has the focus, then
    presses Return; false when it is never reached."""
    _focused_item[0] = None
    keys("shift+F10")
    for _ in range(20):
        spin(0.1)
        if _focused_item[0] == name:
            keys("Return")
            return True
        keys("Down")
    keys("Escape")
    return False


def main():
    program, window_manager = sys.argv[1], sys.argv[2]
    enable_accessibility()
    # Events as a screen reader gets them, with their source's name.
    events = []

    # Qt sends the changed object itself, not the new text, with a
    # property change; the text is read from the object.
    def record(event):
        try:
            source = event.source.name
        except Exception:  # the source may be gone
            source = None
        events.append((event.type, source))

    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description",
                 "object:property-change:accessible-value", "object:state-changed:showing",
                 "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(record, kind)

    # A window manager, so that the window becomes the active one and takes
    # the keyboard focus as it does on a desktop.
    manager = subprocess.Popen([window_manager, "--sm-disable"], stderr=subprocess.DEVNULL)
    spin(0.5)
    window = subprocess.Popen([program])
    try:
        app = wait_for(lambda: application(os.path.basename(program)), 20)
        check(app is not None, "the program shows up on the accessibility bus")
        if app is None:
            return
        edit = wait_for(lambda: find(app, "Your birth date", pyatspi.ROLE_TEXT), 10)
        check(edit is not None, "the box for your birth date is found by its caption")
        if edit is None:
            return

        # The request a screen reader makes when the caret reaches the end.
        Atspi.set_timeout(1000, 1000)
        text = edit.queryText()
        end = text.characterCount
        for boundary, expected in ((pyatspi.TEXT_BOUNDARY_WORD_START, "yyyy"),
                                   (pyatspi.TEXT_BOUNDARY_WORD_END, "yyyy"),
                                   (pyatspi.TEXT_BOUNDARY_SENTENCE_START, "dd/mm/yyyy"),
                                   (pyatspi.TEXT_BOUNDARY_LINE_START, "dd/mm/yyyy"),
                                   (pyatspi.TEXT_BOUNDARY_CHAR, "")):
            started = time.monotonic()
            try:
                answer = text.getTextAtOffset(end, boundary)
            except Exception as error:  # no answer within the timeout
                answer = ("no answer: %s" % error, -1, -1)
            took = time.monotonic() - started
            check(took < 1.0 and answer[0] == expected,
                  "boundary %d at the end (offset %d): %r within a second (%.3f s)"
                  % (int(boundary), end, answer[0], took))
        Atspi.set_timeout(5000, 5000)
        labels = [r.getTarget(0).name for r in edit.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labels == ["Your birth date"], "the box is labelled by its caption: %r" % labels)

        # The radio buttons: what is seen, then the group and the position.
        radios = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
        described = [(r.name, r.description) for r in radios]
        check(described == [("Your biorhythm", "Charts, 1 of 5"),
                            ("Their biorhythm", "Charts, 2 of 5"),
                            ("Physical cycles", "Charts, 3 of 5"),
                            ("Intellectual cycles", "Charts, 4 of 5"),
                            ("Emotional cycles", "Charts, 5 of 5")],
              "radio buttons with their group and position: %r" % described)
        heading = find(app, "Charts:", pyatspi.ROLE_HEADING)
        check(heading is not None, "the radio buttons' caption is a heading")

        # A Calculate with two dates put in through the accessibility bus.
        their = find(app, "Their birthdate", pyatspi.ROLE_TEXT)
        edit.queryEditableText().setTextContents("01/01/1990")
        their.queryEditableText().setTextContents("02/01/1990")
        button = find(app, "Calculate", pyatspi.ROLE_PUSH_BUTTON)
        check(button is not None, "the button is named as it reads: Calculate")
        button.queryComponent().grabFocus()
        del events[:]
        action = button.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        title = "Biorhythm chart from August to October 2025: Your cycles."
        summary = (title + " Partner compatibility: Physical 99%, Intellectual 100%, "
                   "Emotional 99%, Average 99%.")
        described = ("object:property-change:accessible-description", "Calculate")
        wait_for(lambda: described in events, 5)
        check(find(app, title, pyatspi.ROLE_HEADING) is not None, "the title reads: " + title)
        check(("object:property-change:accessible-name", title) in events,
              "the title's new name is announced")
        check(described in events and button.description == summary,
              "the result is announced on the focused Calculate button: %r" % button.description)
        check(button.getState().contains(pyatspi.STATE_FOCUSED), "the button keeps the focus")
        # What a screen reader speaks whatever has the focus: a notification
        # that appears.
        notice = find(app, summary, pyatspi.ROLE_NOTIFICATION)
        check(notice is not None and ("object:state-changed:showing", summary) in events,
              "the result appears as a notification")
        chart = find(app, "Biorhythm chart")
        description = ("Your physical, intellectual and emotional cycles in August, September "
                       "and October 2025; today, 15 August 2025, is marked by a vertical line.")
        check(chart is not None and chart.description == description,
              "the chart's description: %r" % (chart.description if chart else None))
        check(("object:property-change:accessible-description", "Biorhythm chart") in events,
              "the chart's new description is announced")
        bars = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PROGRESS_BAR)
        values = [(b.name, b.queryValue().currentValue, b.queryValue().minimumValue,
                   b.queryValue().maximumValue) for b in bars]
        check(values == [("Physical compatibility 99%", 99, 0, 100),
                         ("Intellectual compatibility 100%", 100, 0, 100),
                         ("Emotional compatibility 99%", 99, 0, 100),
                         ("Average compatibility 99%", 99, 0, 100)],
              "the four bars with their figures as values: %r" % values)
        # A screen reader speaks a changed value as a bare percentage, and two
        # equal ones as one: the figures are spoken, each named, by the
        # notification alone.
        check(not any(e[0] == "object:property-change:accessible-value" for e in events),
              "no bare percentage is announced for the bars")

        # F10 from the date box, as a keyboard user presses it.
        edit.queryComponent().grabFocus()
        check(wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), 5),
              "the date box takes the focus")
        menubar = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)[0]
        pyatspi.Registry.generateKeyboardEvent(0xFFC7, None, pyatspi.KEY_SYM)  # F10

        def focus_in_menu_bar():
            if menubar.getState().contains(pyatspi.STATE_FOCUSED):
                return "the menu bar"
            for i in range(menubar.childCount):
                child = menubar.getChildAtIndex(i)
                if child.getState().contains(pyatspi.STATE_FOCUSED):
                    return child.name
            return None

        where = wait_for(focus_in_menu_bar, 5)
        check(where is not None and not edit.getState().contains(pyatspi.STATE_FOCUSED),
              "F10 puts the focus on the menu bar (%s)" % where)
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape
        check(wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), 5),
              "Escape gives the focus back to the date box")
    finally:
        stop(window, manager)


if __name__ == "__main__":
    main()
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
