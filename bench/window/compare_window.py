#!/usr/bin/env python3
"""Does the window look the same in two builds?

Runs the real program (BUILD/app/oscivant) of each build on one private Xvfb,
so both see the same screen and the same fonts, and takes from outside, as a
user's desktop would see them:
  - a screenshot of the window as first shown;
  - a screenshot after typing both birth dates and pressing Calculate (the
    pointer then moves off the controls, so no hover look is captured);
  - the window's _NET_WM_ICON property, the icon the X server was given.
Each build runs twice, so that a difference between two runs of one build
(a blinking cursor, say) is not blamed on the change. The pictures and the
icon are kept in OUT_DIR; the exit status is 0 only if everything is
identical pixel for pixel and byte for byte.

  bench/window/compare_window.py BEFORE_BUILD AFTER_BUILD [--out OUT_DIR]
      [--your 01/01/1990] [--their 24/12/1985]

Needs Xvfb, xdotool, xprop and ImageMagick's import and compare.
"""
import argparse
import hashlib
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_startup import private_xvfb  # noqa: E402

LAYOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                      "biorhythm_u1.ui")
CAPTION = "Biorhythm partner compatibility"
CLIENT_HEIGHT = 564


def control_centres():
    """Centre of each named control in client-area coordinates, from the layout."""
    centres = {}
    for widget in ElementTree.parse(LAYOUT).iter("widget"):
        rect = widget.find("./property[@name='geometry']/rect")
        if rect is None:
            continue
        x, y, w, h = (int(rect.find(tag).text) for tag in ("x", "y", "width", "height"))
        centres[widget.get("name")] = (x + w // 2, y + h // 2)
    return centres


def tool(env, *command):
    return subprocess.run(command, env=env, check=True, stdout=subprocess.PIPE,
                          text=True).stdout


def wait_idle(seconds=0.8):
    # Long enough for the window to map, paint and settle on a busy machine.
    time.sleep(seconds)


def capture(build, env, out_prefix, your, their):
    """Runs one build's window; returns (first paint PNG, after Calculate PNG, icon)."""
    program = os.path.join(build, "app", "oscivant")
    window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        window_id = tool(env, "xdotool", "search", "--sync", "--onlyvisible", "--name",
                         f"^{CAPTION}$").split()[0]
        wait_idle()
        first = out_prefix + "-first-paint.png"
        tool(env, "import", "-window", window_id, first)
        icon = tool(env, "xprop", "-len", "100000000", "-id", window_id, "-f", "_NET_WM_ICON",
                    "32c", "=$0+\n", "_NET_WM_ICON")
        with open(out_prefix + "-net-wm-icon.txt", "w") as f:
            f.write(icon)

        geometry = dict(line.split("=") for line in tool(
            env, "xdotool", "getwindowgeometry", "--shell", window_id).split())
        menu = int(geometry["HEIGHT"]) - CLIENT_HEIGHT  # the client area lies below the menu bar
        centres = control_centres()

        def click(name):
            x, y = centres[name]
            tool(env, "xdotool", "mousemove", "--window", window_id, str(x), str(y + menu),
                 "click", "1")

        for name, text in (("edBirthDateYour", your), ("edBirthDateTheir", their)):
            click(name)
            tool(env, "xdotool", "key", "ctrl+a", "BackSpace")
            tool(env, "xdotool", "type", "--delay", "20", text)
        click("btCalculate")
        # Off every control: over the empty silver right of the chart.
        tool(env, "xdotool", "mousemove", "--window", window_id, "825", str(menu + 200))
        wait_idle()
        after = out_prefix + "-after-calculate.png"
        tool(env, "import", "-window", window_id, after)
        return first, after, icon
    finally:
        window.terminate()
        window.wait()


def differing_pixels(a, b):
    done = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, check=False)
    if done.returncode > 1:  # 0 same, 1 different, 2 an error such as unequal sizes
        return f"not comparable ({done.stderr.strip()})"
    return int(float(done.stderr.split()[0]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--out", help="where to keep the pictures (default: a new temporary one)")
    parser.add_argument("--your", default="01/01/1990")
    parser.add_argument("--their", default="24/12/1985")
    args = parser.parse_args()
    out = args.out or tempfile.mkdtemp(prefix="oscivant-window-")
    os.makedirs(out, exist_ok=True)

    with private_xvfb(None) as display:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        shots = {}
        for label, build in (("before", args.before), ("after", args.after)):
            for run in (1, 2):
                shots[label, run] = capture(build, env, os.path.join(out, f"{label}-{run}"),
                                            args.your, args.their)

    same = True
    checks = [("before, run 1 and run 2", ("before", 1), ("before", 2)),
              ("after, run 1 and run 2", ("after", 1), ("after", 2)),
              ("before and after", ("before", 1), ("after", 1))]
    for title, a, b in checks:
        results = []
        for index, name in ((0, "first paint"), (1, "after Calculate")):
            diff = differing_pixels(shots[a][index], shots[b][index])
            same = same and diff == 0
            results.append(f"{name}: {'identical' if diff == 0 else f'{diff} pixels differ'}")
        icon_a, icon_b = shots[a][2], shots[b][2]
        same = same and icon_a == icon_b
        digest = hashlib.sha256(icon_a.encode()).hexdigest()[:12]
        results.append(f"_NET_WM_ICON: {'identical' if icon_a == icon_b else 'differs'} "
                       f"({icon_a.count(',') + 1} values, sha256 {digest}...)")
        print(f"{title}: " + "; ".join(results))
    print(f"pictures and icons in {out}")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
