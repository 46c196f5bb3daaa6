"""The desktop entry and the AppStream file as installed carry every language
of po/LINGUAS, and the English they were merged into stays as it is:
  desktop_languages.py PLAIN_ENTRY MERGED_ENTRY PLAIN_METAINFO MERGED_METAINFO LANGUAGE...
Every translatable key of the entry gets a Key[language]= line, and every
translatable element of the AppStream file (summary, developers' name, each
paragraph and list item of a description, each screenshot caption) an
xml:lang twin beside it, in each language; removing the translations again
gives the plain files back."""
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
ENTRY_KEYS = ("GenericName", "Comment", "Keywords")

plain_entry, merged_entry, plain_metainfo, merged_metainfo, *languages = sys.argv[1:]
if not languages:
    sys.exit("no languages given")
failures = []


def fail(text):
    failures.append(text)


# The desktop entry.
with open(merged_entry, encoding="utf-8") as f:
    merged_lines = f.read().splitlines()
with open(plain_entry, encoding="utf-8") as f:
    plain_lines = f.read().splitlines()
localized = re.compile(r"^([A-Za-z0-9-]+)\[([^]]+)\]=(.*)$")
found = {}
for line in merged_lines:
    m = localized.match(line)
    if m:
        found.setdefault(m.group(1), {})[m.group(2)] = m.group(3)
for key in ENTRY_KEYS:
    english = next((l.split("=", 1)[1] for l in plain_lines if l.startswith(key + "=")), None)
    if english is None:
        fail(f"{plain_entry}: no {key}=")
        continue
    for language in languages:
        value = found.get(key, {}).get(language)
        if not value:
            fail(f"{merged_entry}: no {key}[{language}]=")
        elif key == "Keywords" and not value.endswith(";"):
            fail(f"{merged_entry}: Keywords[{language}]= does not end with ';'")
unexpected = sorted(set(found) - set(ENTRY_KEYS))
if unexpected:
    fail(f"{merged_entry}: translated keys {unexpected}, which should stay as they are")
if [l for l in merged_lines if not localized.match(l)] != plain_lines:
    fail(f"{merged_entry}: without its translations it is not {plain_entry}")


# The AppStream file: each English element is followed by its translations.
def translatable(root):
    yield from root.findall("summary")
    yield from root.findall("developer_name")
    for description in root.iter("description"):
        for element in description.iter():
            if element.tag in ("p", "li"):
                yield element
    yield from root.iter("caption")


def parents(root):
    return {child: parent for parent in root.iter() for child in parent}


merged = ET.parse(merged_metainfo).getroot()
parent_of = parents(merged)
checked = 0
for element in translatable(merged):
    if element.get(LANG):
        continue
    checked += 1
    siblings = list(parent_of[element])
    twins = {}
    for other in siblings[siblings.index(element) + 1:]:
        if other.tag != element.tag or not other.get(LANG):
            break
        twins[other.get(LANG)] = (other.text or "").strip()
    text = " ".join((element.text or "").split())
    for language in languages:
        if not twins.get(language):
            fail(f"{merged_metainfo}: <{element.tag}> \"{text[:50]}\" has no {language} text")
if checked == 0:
    fail(f"{merged_metainfo}: nothing translatable found")


def without_translations(root):
    for parent in root.iter():
        for child in [c for c in parent if c.get(LANG)]:
            parent.remove(child)
    return root


def canonical(root):
    for element in root.iter():
        element.text = " ".join(element.text.split()) if element.text else None
        element.tail = None
    return ET.tostring(root, encoding="unicode")


plain = ET.parse(plain_metainfo).getroot()
if canonical(without_translations(merged)) != canonical(plain):
    fail(f"{merged_metainfo}: without its translations it is not {plain_metainfo}")

for text in failures:
    print(text)
if failures:
    sys.exit(1)
print(f"{len(languages)} languages in {merged_entry} ({', '.join(ENTRY_KEYS)}) and in "
      f"{checked} texts of {merged_metainfo}")
