"""The text runs of a PDF page as Qt's PDF writer draws them, with each
glyph mapped back through its font's ToUnicode table. pdftotext turns a
no-break space into a blank and splits words there; this keeps the
characters the page was drawn from."""
import re
import zlib


def _cmap(data):
    table = {}
    for block in re.findall(rb"beginbfrange(.*?)endbfrange", data, re.S):
        for lo, hi, dest in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>)",
                                       block):
            lo, hi = int(lo, 16), int(hi, 16)
            if dest.startswith(b"["):
                for code, target in zip(range(lo, hi + 1), re.findall(rb"<([0-9A-Fa-f]+)>", dest)):
                    table[code] = bytes.fromhex(target.decode()).decode("utf-16-be")
            else:
                base = int(dest[1:-1], 16)
                for code in range(lo, hi + 1):
                    table[code] = chr(base + code - lo)
    for block in re.findall(rb"beginbfchar(.*?)endbfchar", data, re.S):
        for code, target in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
            table[int(code, 16)] = bytes.fromhex(target.decode()).decode("utf-16-be")
    return table


def text_runs(pdf_bytes):
    """Each BT ... ET block's characters, in the order drawn."""
    objects = {}
    for match in re.finditer(rb"(\d+) 0 obj\s*(.*?)endobj", pdf_bytes, re.S):
        objects[int(match.group(1))] = match.group(2)

    def stream(body):
        found = re.search(rb"stream\r?\n(.*?)endstream", body, re.S)
        if not found:
            return b""
        data = found.group(1)
        return zlib.decompress(data) if b"FlateDecode" in body[: found.start()] else data

    fonts = {}
    for number, body in objects.items():
        to_unicode = re.search(rb"/Type /Font.*?/ToUnicode (\d+) 0 R", body, re.S)
        if to_unicode:
            fonts[number] = _cmap(stream(objects[int(to_unicode.group(1))]))
    runs = []
    for body in objects.values():
        if b"stream" not in body:
            continue
        try:
            content = stream(body)
        except zlib.error:
            continue
        for block in re.findall(rb"\bBT\b(.*?)\bET\b", content, re.S):
            table, text = {}, ""
            for font, glyphs in re.findall(rb"/F(\d+) [\d.]+ Tf|<([0-9A-Fa-f]+)> Tj", block):
                if font:
                    table = fonts.get(int(font), {})
                else:
                    for i in range(0, len(glyphs), 4):
                        text += table.get(int(glyphs[i:i + 4], 16), "\ufffd")
            if text:
                runs.append(text)
    return runs
