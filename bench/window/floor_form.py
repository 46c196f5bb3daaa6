#!/usr/bin/env python3
"""The window's form as a floor: the same controls, geometry, texts and
palette, but every class of the program's own replaced by the Qt class it
builds on, so that the floor has the controls' classes without the window's
code. The properties those classes add become dynamic properties, which the
floor may read; the font figures go into a header.

  floor_form.py WINDOW_UI FLOOR_UI FONTS_HEADER
"""
import sys
import xml.etree.ElementTree as ET

# A class of the program's own and the Qt class the floor puts in its place.
STAND_INS = {
    "oscivant::ClientArea": "QWidget",
    "oscivant::MemoBox": "QPlainTextEdit",
    "oscivant::ShapeBox": "QWidget",
}
# The properties those classes add to their Qt classes.
OWN_PROPERTIES = {"pixelHeight", "fontFamilies", "fillColor", "meter"}


def main():
    source, target, header = sys.argv[1:4]
    tree = ET.parse(source)
    root = tree.getroot()
    custom = root.find("customwidgets")
    if custom is not None:
        root.remove(custom)
    client_height = None
    memo_height = None
    memo_families = []
    for widget in root.iter("widget"):
        own = widget.get("class")
        if own in STAND_INS:
            widget.set("class", STAND_INS[own])
        for prop in widget.findall("property"):
            name = prop.get("name")
            if name not in OWN_PROPERTIES:
                continue
            prop.set("stdset", "0")
            if name == "pixelHeight":
                height = int(prop.find("number").text)
                if own == "oscivant::ClientArea":
                    client_height = height
                else:
                    memo_height = height
            if name == "fontFamilies":
                memo_families = [s.text for s in prop.iter("string")]
    if client_height is None or memo_height is None or not memo_families:
        sys.exit(f"{source}: the font figures were not found")
    root.find("class").text = "FloorForm"
    root.find("widget").set("name", "FloorForm")
    tree.write(target, encoding="UTF-8", xml_declaration=True)
    families = ", ".join('QStringLiteral("%s")' % f.replace('"', '\\"') for f in memo_families)
    with open(header, "w", encoding="utf-8") as f:
        f.write("// Made by floor_form.py from the window's form.\n#pragma once\n\n"
                "#include <QStringList>\n\n"
                f"inline constexpr int kFloorControlsPixelHeight = {client_height};\n"
                f"inline constexpr int kFloorMemoPixelHeight = {memo_height};\n"
                f"inline QStringList FloorMemoFamilies() {{ return {{{families}}}; }}\n")


if __name__ == "__main__":
    main()
