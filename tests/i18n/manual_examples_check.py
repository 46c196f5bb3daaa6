"""The examples of oscivant-chart(1) show what the program prints: each
example of the page's catalogue (an entry kept line by line that starts with
a "$ " command) is run in a scratch folder, in the catalogue's language, and
its standard output must be the lines shown under the command. English reads
the template's entries, a language its msgstr. "$ cat FILE" writes FILE with
the lines shown, so the later commands read it; commands that write files
or open programs are left out, as is what follows them. A no-break space
and a space look the same on a terminal, so they count as the same.
    manual_examples_check.py <oscivant-chart> <catalogue> <language|en>
"""
import os
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_reader import read_po  # noqa: E402

program, catalogue, language = sys.argv[1:]
entries = read_po(catalogue)
examples = [msgid if language == "en" else forms[0]
            for (_, msgid), forms in entries.items() if msgid.startswith("$ oscivant-chart")
            or msgid.startswith("$ cat ")]
if language != "en":
    env = dict(os.environ, LANGUAGE=language, LC_ALL="C.UTF-8")
else:
    env = dict(os.environ, LANGUAGE="", LC_ALL="C")
failures, checked = [], 0


def same(line):
    return line.replace("\u00a0", " ").replace("\u202f", " ")


def commands(example):
    """(command, shown output lines) in order; a roff \\e ends a continued line."""
    result, command, shown = [], None, []
    lines = example.rstrip("\n").split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("$ "):
            if command is not None:
                result.append((command, shown))
            command, shown = line[2:], []
            while command.endswith("\\e") and i + 1 < len(lines):
                i += 1
                command = command[:-2] + " " + lines[i].strip()
        elif command is not None:
            shown.append(line)
        i += 1
    if command is not None:
        result.append((command, shown))
    return result


for example in examples:
    with tempfile.TemporaryDirectory() as folder:
        for command, shown in commands(example):
            words = shlex.split(command)
            if words[0] == "cat" and len(words) == 2:
                with open(os.path.join(folder, words[1]), "w", encoding="utf-8") as f:
                    f.write("".join(line + "\n" for line in shown))
                continue
            if words[0] != "oscivant-chart" or "|" in words or any(
                    w in words for w in ("--png", "--svg", "--pdf", "--ics")):
                break
            run = subprocess.run([program] + words[1:], cwd=folder, env=env, capture_output=True)
            printed = run.stdout.decode("utf-8").rstrip("\n").split("\n")
            checked += 1
            if run.returncode != 0 or list(map(same, printed)) != list(map(same, shown)):
                failures.append(f"{command}\n  shown:   {shown}\n  printed: {printed} "
                                f"(status {run.returncode}, {run.stderr.decode('utf-8').strip()})")
for failure in failures:
    print("FAIL:", failure)
print(f"{language}: {checked} example commands run, {len(failures)} differ from the page")
sys.exit(1 if failures or checked == 0 else 0)
