#!/usr/bin/python3
"""The critical days dialog's heading as a screen reader reads it, in
English and in each language: its first and last day written as the
language writes a date (1 August 2025 is a first of the month), English's
as YYYY-MM-DD.

Run inside a D-Bus session on an X server of its own:
    xvfb-run -a dbus-run-session -- critical_heading_x11.py PROGRAM WINDOW-MANAGER XDOTOOL \
        PO-FOLDER LANGUAGE...
PROGRAM is the window with the day fixed at 15 August 2025, in the language
OSCIVANT_TEST_LANGUAGE names. The keys go through XTEST, as a keyboard's do;
the dialog is opened from the chart's menu (Shift+F10), found by the item's
name in the language's catalogue.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app"))
sys.path.insert(0, HERE)
import atspi_window as at  # noqa: E402
import pyatspi  # noqa: E402
from po_reader import read_po  # noqa: E402

NBSP = "\u00a0"
# The dialog's first and last day: the chart's months, August to October 2025.
WRITTEN = {
    "en": ("2025-08-01", "2025-10-31"),
    "de": ("1. August 2025", "31. Oktober 2025"),
    "es": ("1 de agosto de 2025", "31 de octubre de 2025"),
    "fr": ("1er août 2025", "31 octobre 2025"),
    "it": ("1º agosto 2025", "31 ottobre 2025"),
    "nl": ("1 augustus 2025", "31 oktober 2025"),
    "pl": ("1 sierpnia 2025", "31 października 2025"),
    "pt_BR": ("1º de agosto de 2025", "31 de outubro de 2025"),
    "ru": ("1 августа 2025" + NBSP + "г.", "31 октября 2025" + NBSP + "г."),
    "zh_CN": ("2025年8月1日", "2025年10月31日"),
}


def read_heading(program, language, po_folder):
    item = "Critical days…"
    env = dict(os.environ)
    env.pop("OSCIVANT_TEST_LANGUAGE", None)
    if language != "en":
        item = read_po(os.path.join(po_folder, language + ".po"))[("chart menu", item)][0]
        env["OSCIVANT_TEST_LANGUAGE"] = language
    item = item.replace("&", "")
    window = subprocess.Popen([program], env=env)
    try:
        app = at.wait_for(lambda: at.application(os.path.basename(program)), 20)
        at.check(app is not None, "%s: the program shows up on the accessibility bus" % language)
        if app is None:
            return
        edit = at.wait_for(lambda: [n for n in at.find_all(
            app, lambda n: n.getRole() == pyatspi.ROLE_TEXT
            and n.getState().contains(pyatspi.STATE_FOCUSED))], 10)
        at.check(bool(edit), "%s: a date box has the focus" % language)
        at.keys("ctrl+a")
        at.typed("12/05/1990")
        at.keys("Tab", "ctrl+a")
        at.typed("03/03/1991")
        at.keys("Tab", "Tab", "space")
        at.spin(0.5)
        at.check(at.menu_item(item), "%s: Shift+F10 and Down reach %r" % (language, item))
        first, last = WRITTEN[language]
        heading = at.wait_for(lambda: at.find_all(
            app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and first in (n.name or "")), 5)
        at.check(len(heading) == 1, "%s: one label names %r" % (language, first))
        if heading:
            name = heading[0].name
            at.check(last in name, "%s: the heading %r names %r" % (language, name, last))
            if language == "en":
                at.check(name == "Critical days from 2025-08-01 to 2025-10-31",
                         "English keeps its heading: %r" % name)
        at.keys("Escape")
    finally:
        at.stop(window)


def main():
    program, window_manager, at.XDOTOOL, po_folder = sys.argv[1:5]
    at.enable_accessibility()
    at.follow_menu_focus()
    manager = subprocess.Popen([window_manager, "--sm-disable"], stderr=subprocess.DEVNULL)
    at.spin(0.5)
    try:
        for language in sys.argv[5:]:
            read_heading(program, language, po_folder)
    finally:
        at.stop(manager)
    sys.exit(1 if at.failures else 0)


if __name__ == "__main__":
    main()
