"""Reads a gettext catalogue (.po) into {(context, msgid): [msgstr forms]}:
enough of the format for the project's own catalogues (contexts, plural
forms, continued strings, comments), so the tests need no extra library."""
import ast


def read_po(path):
    entries = {}
    entry, key = {}, None

    def flush():
        if "msgid" in entry:
            forms = [entry[k] for k in sorted(k for k in entry if k.startswith("msgstr"))]
            entries[(entry.get("msgctxt"), entry["msgid"])] = forms
        entry.clear()

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                if not line:
                    flush()
                continue
            if line.startswith('"'):
                entry[key] += ast.literal_eval(line)
                continue
            word, _, text = line.partition(" ")
            if word == "msgctxt" and "msgid" in entry:
                flush()
            key = word
            entry[key] = ast.literal_eval(text)
        flush()
    return entries
