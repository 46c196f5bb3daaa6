#!/usr/bin/env python3
"""Fails when a numbered place (%1 ... %9) of a text is filled with a
translated word outside tests/i18n/filled_words_allowed.txt.

A word translated alone and slotted into a sentence cannot take the case,
article or preposition that sentence needs in another language ("--png
используется с график"): such sentences are written whole, once per
combination. The check reads the sources of both programs and looks at every
FillPattern(pattern, {...}) and every QString .arg(...): an argument is a
translated word when it calls Tr, TrN or QtTr, reads a table of words
(words.x, ...Words()), calls a function whose return gives one (found in the
sources, to a fixed point), or names a variable of the enclosing function that
is set from one of those.

  filled_words_check.py <source folder>       the programs' sources
  filled_words_check.py --self-test <folder>  the fixture of planted faults
"""
import os
import re
import sys

FOLDERS = ["app", "calc", "chart", "cli", "i18n", "output"]
TRANSLATING = re.compile(r"(?<![\w.])(?:oscivant::)?(?:Tr|TrN|QtTr)\s*\(")
WORD_TABLE = re.compile(r"(?<![\w])(?:words|\w*Words\s*\(\s*\))\s*(?:\.|->)")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "static_assert"}


def strip_comments(text):
    """The text with comments blanked (line breaks kept) and string literals
    kept as they are, so that offsets stay those of the file."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and (text[i - 1].isalnum()))):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def blank_strings(text):
    """The text with the contents of string and character literals blanked."""
    return re.sub(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])\'',
                  lambda m: m.group(0)[0] + " " * (len(m.group(0)) - 2) + m.group(0)[-1], text)


def closing(code, start, open_ch="(", close_ch=")"):
    """The index of the bracket closing the one at start (code has blank
    strings)."""
    depth = 0
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = []
    for i in range(start, len(code)):
        ch = code[i]
        if ch in pairs:
            stack.append(pairs[ch])
        elif ch in ")}]":
            if stack:
                stack.pop()
            if not stack:
                return i
    return len(code) - 1


def split_top(code, text, start, end):
    """The top-level comma-separated pieces of text[start:end], by the blanked
    code, as (offset, piece)."""
    pieces, depth, begin = [], 0, start
    for i in range(start, end):
        ch = code[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == "," and depth == 0:
            pieces.append((begin, text[begin:i].strip()))
            begin = i + 1
    if text[begin:end].strip():
        pieces.append((begin, text[begin:end].strip()))
    return pieces


def function_spans(code):
    """(name, body start, body end) of every function definition."""
    spans = []
    for m in re.finditer(r"(\w+)\s*\(", code):
        name = m.group(1)
        if name in KEYWORDS:
            continue
        close = closing(code, m.end() - 1)
        after = re.match(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>\s*&]+)?\{",
                         code[close + 1:])
        if not after:
            continue
        # A definition, not a call followed by a block: something declares
        # a type before the name (or it is a member defined with ::).
        before = code[max(0, m.start() - 80):m.start()]
        if not re.search(r"[\w>*&:]\s*$", before) or re.search(r"(?:return|=|,|\(|\.)\s*$", before):
            continue
        body = close + 1 + after.end() - 1
        spans.append((name, body, closing(code, body, "{", "}")))
    return spans


class Source:
    def __init__(self, path, rel):
        self.rel = rel
        with open(path, encoding="utf-8") as f:
            self.text = strip_comments(f.read())
        self.code = blank_strings(self.text)
        self.functions = function_spans(self.code)

    def line(self, offset):
        return self.text.count("\n", 0, offset) + 1

    def enclosing(self, offset):
        best = (0, len(self.code))
        for _, start, end in self.functions:
            if start <= offset <= end and end - start < best[1] - best[0]:
                best = (start, end)
        return best


def word_functions(sources):
    """Names of functions whose returned value holds a translated text."""
    known = set()
    changed = True
    while changed:
        changed = False
        for s in sources:
            for name, start, end in s.functions:
                if name in known:
                    continue
                body = s.code[start:end]
                for r in re.finditer(r"\breturn\b([^;]*);", body):
                    expr = s.text[start + r.start(1):start + r.end(1)]
                    if translated(s, (start, end), expr, known):
                        known.add(name)
                        changed = True
                        break
    return known


# Calls that hand their argument on as it is: a translated word stays one.
WRAPPERS = re.compile(r"^(?:oscivant::|output::)*(?:ToQString|std::string|std::string_view|"
                      r"QString::fromStdString|QString::fromUtf8|QString|std::move|Page)\s*\(")
STRIP = re.compile(r"(?:\.toStdString\(\)|\.c_str\(\)|\.data\(\)|\.value_or\([^()]*\))$")


def operands(expr):
    """The top-level operands of expr: split at + ? : and <<, outer
    brackets, wrappers and pointer marks removed."""
    code = blank_strings(expr)
    pieces, depth, begin, i = [], 0, 0, 0
    while i < len(code):
        ch = code[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0 and (ch in "+?" or (ch == ":" and code[i - 1:i] != ":" and
                                               code[i + 1:i + 2] != ":")
                             or code.startswith("<<", i)):
            pieces.append(expr[begin:i])
            begin = i + (2 if code.startswith("<<", i) else 1)
            i = begin
            continue
        i += 1
    pieces.append(expr[begin:])
    out = []
    for piece in pieces:
        piece = piece.strip().lstrip("*&=").strip()
        while True:
            stripped = STRIP.sub("", piece).strip().lstrip("*&").strip()
            m = WRAPPERS.match(stripped)
            if m and closing(blank_strings(stripped), m.end() - 1) == len(stripped) - 1:
                stripped = stripped[m.end():-1].strip()
            elif stripped.startswith("(") and closing(blank_strings(stripped), 0) == len(stripped) - 1:
                stripped = stripped[1:-1].strip()
            if stripped == piece:
                break
            piece = stripped
        if piece:
            out.append(piece)
    return out


def translating(expr, known):
    """Whether an operand is a translated text by itself: a call of Tr, TrN,
    QtTr or a word function, a table of words, or a sentence filled from a
    translated pattern."""
    for op in operands(expr):
        if TRANSLATING.match(op) or WORD_TABLE.match(op):
            return True
        call = re.match(r"(?:[\w]+::)*(\w+)\s*\(", op)
        if call and call.group(1) in known:
            return True
        # A function handed the words of the language gives them back.
        if call:
            code = blank_strings(op)
            args = split_top(code, op, call.end(), closing(code, call.end() - 1))
            if any(re.fullmatch(r"(?:\w+::)*(?:\w*Words\s*\(\s*\)|words)", a) for _, a in args):
                return True
        if call and call.group(1) == "FillPattern":
            inner = split_top(blank_strings(op), op, call.end(), closing(blank_strings(op), call.end() - 1))
            if inner and translating(inner[0][1], known):
                return True
    return False


def translated(s, span, expr, known, depth=0):
    """Whether expr gives a translated text: by itself, or through a
    variable the enclosing function sets from one (declarations and
    assignments, followed a few steps)."""
    if translating(expr, known):
        return True
    if depth > 4:
        return False
    body = s.code[span[0]:span[1]]
    for op in operands(expr):
        name = re.fullmatch(r"([A-Za-z_]\w*)(?:\s*\[[^\]]*\])?", op)
        if not name:
            continue
        name = re.escape(name.group(1))
        for m in re.finditer(r"(?<![\w.])%s\s*\+?=(?!=)|(?<=[\w>&*]\s)%s\s*[({](?!\s*[)}])"
                             % (name, name), body):
            init_end = body.find(";", m.end())
            init = s.text[span[0] + m.end():span[0] + (init_end if init_end >= 0 else len(body))]
            if m.group(0).rstrip().endswith(("(", "{")):
                init = "(" + init
            # Up to the end of the initializer: a bracket it does not open
            # closes an if (...) or a call around it.
            code, depth = blank_strings(init), 0
            for k, ch in enumerate(code):
                depth += {"(": 1, "[": 1, "{": 1, ")": -1, "]": -1, "}": -1}.get(ch, 0)
                if depth < 0:
                    init = init[:k]
                    break
            if init.strip() and translated(s, span, init, known, depth + 1):
                return True
    return False


def pattern_key(s, span, expr, offset):
    """The pattern's msgid if it is a Tr call or a variable set from one (the
    last time before the fill), else its expression."""
    lit = re.search(r'(?:Tr|TrN|QtTr)\s*\(\s*"(?:\\.|[^"\\])*"\s*,\s*("(?:\\.|[^"\\])*"(?:\s*"(?:\\.|[^"\\])*")*)', expr)
    if lit:
        return "".join(re.findall(r'"((?:\\.|[^"\\])*)"', lit.group(1)))
    name = re.fullmatch(r"\*?\s*([A-Za-z_]\w*)", expr.strip())
    if name:
        body = s.text[span[0]:offset]
        sets = list(re.finditer(r"(?<![\w.])%s\s*=\s*([^;]*);" % re.escape(name.group(1)), body))
        if sets:
            inner = pattern_key(s, span, sets[-1].group(1), offset)
            if inner != sets[-1].group(1).strip():
                return inner
    return " ".join(expr.split())


def calls(s):
    """(offset, pattern expression, [argument expressions]) of every fill."""
    found = []
    for m in re.finditer(r"(?<![\w.])FillPattern\s*\(", s.code):
        open_at = m.end() - 1
        close = closing(s.code, open_at)
        parts = split_top(s.code, s.text, open_at + 1, close)
        if len(parts) < 2:
            continue
        pattern = parts[0][1]
        brace = s.code.find("{", parts[1][0])
        args = [p for _, p in split_top(s.code, s.text, brace + 1, closing(s.code, brace, "{", "}"))]
        found.append((m.start(), pattern, args))
    for m in re.finditer(r"\.arg\s*\(", s.code):
        open_at = m.end() - 1
        close = closing(s.code, open_at)
        args = [p for _, p in split_top(s.code, s.text, open_at + 1, close)]
        # The receiver: back over a chain of calls, names, . and ->.
        j = m.start()
        while True:
            while j > 0 and s.code[j - 1].isspace():
                j -= 1
            if j > 0 and s.code[j - 1] == ")":
                depth, k = 0, j - 1
                while k > 0:
                    depth += {")": 1, "(": -1}.get(s.code[k], 0)
                    if depth == 0:
                        break
                    k -= 1
                j = k
            while j > 0 and (s.code[j - 1].isalnum() or s.code[j - 1] in "_:"):
                j -= 1
            if j > 0 and s.code[j - 1] == ".":
                j -= 1
            elif j > 1 and s.code[j - 2:j] == "->":
                j -= 2
            else:
                break
        receiver = s.text[j:m.start()]
        # Chained .arg(a).arg(b) are found one by one; the pattern is the
        # innermost receiver.
        receiver = re.split(r"\.arg\s*\(", receiver)[0]
        found.append((m.start(), receiver, args))
    return found


def findings(root, folders):
    sources = []
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    path = os.path.join(dirpath, f)
                    sources.append(Source(path, os.path.relpath(path, root)))
    known = word_functions(sources)
    out = []
    for s in sources:
        for offset, pattern, args in calls(s):
            span = s.enclosing(offset)
            words = [a for a in args if translated(s, span, a, known)]
            if words:
                out.append((s.rel, s.line(offset), pattern_key(s, span, pattern, offset), words))
    return out


def read_allowed(path):
    allowed = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = [p.strip() for p in line.split(" | ")]
            if len(parts) != 3 or not parts[2]:
                sys.exit(f"{path}:{number}: want 'file | pattern | reason'")
            allowed[(parts[0], parts[1])] = parts[2]
    return allowed


def check(root, folders, allowed):
    status = 0
    used = set()
    for rel, line, key, words in findings(root, folders):
        if (rel, key) in allowed:
            used.add((rel, key))
            continue
        status = 1
        print(f"{rel}:{line}: \"{key}\" is filled with translated words: {'; '.join(words)}")
        print("  write a whole sentence per combination, or add the sentence with its reason to"
              " tests/i18n/filled_words_allowed.txt")
    for key in sorted(set(allowed) - used):
        status = 1
        print(f"filled_words_allowed.txt: '{key[0]} | {key[1]}' matches nothing; remove it")
    return status


def self_test(fixture):
    """The fixture marks each fill it plants a fault in with 'planted' in
    the pattern; the others must pass."""
    got = {(key, tuple(words)) for _, _, key, words in findings(fixture, ["."])}
    planted = set()
    with open(os.path.join(fixture, "expected.txt"), encoding="utf-8") as f:
        for raw in f:
            if raw.strip() and not raw.startswith("#"):
                key, _, words = raw.rstrip("\n").partition(" | ")
                planted.add((key, tuple(words.split(" ; "))))
    for item in sorted(planted - got):
        print("not found:", item)
    for item in sorted(got - planted):
        print("found, not planted:", item)
    return 0 if got == planted else 1


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--self-test":
        sys.exit(self_test(sys.argv[2]))
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    sys.exit(check(root, FOLDERS,
                   read_allowed(os.path.join(root, "tests", "i18n", "filled_words_allowed.txt"))))
