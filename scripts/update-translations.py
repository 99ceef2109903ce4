#!/usr/bin/env python3
"""Keeps translations/hueloom_en.ts in step with the interface's Japanese texts.

Every QStringLiteral("…") or Tr("…") under src/ whose text holds Japanese (adjacent literals
joined) is a source of the one context "Hueloom". Sources missing from the file are added
as unfinished; entries already there, and those added by hand for composed messages (with
%1 where a number stands), are kept as they are. A statement under a comment saying "the same
in every language" (a file name) is not an interface text.

  update-translations.py          add the missing sources
  update-translations.py --check  list sources without a finished translation; exit 1 if any
"""
import html
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TS = ROOT / "translations" / "hueloom_en.ts"
CONTEXT = "Hueloom"
# The command line speaks its own texts; these are not the interface's.
SKIPPED = {"cli"}
# The translation code itself, whose patterns hold Japanese punctuation.
SKIPPED_FILES = {"engine/Translate.cpp"}

JAPANESE = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
CALL = re.compile(r'\b(?:QStringLiteral|Tr)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def sources():
    found = []
    for path in sorted((ROOT / "src").rglob("*")):
        relative = path.relative_to(ROOT / "src")
        if (path.suffix not in (".cpp", ".h") or relative.parts[0] in SKIPPED
                or relative.as_posix() in SKIPPED_FILES):
            continue
        path_text = path.read_text(encoding="utf-8")
        for call in CALL.finditer(path_text):
            text = "".join(unescape(m.group(1)) for m in LITERAL.finditer(call.group(1)))
            # A statement under a comment saying "the same in every language" makes a file
            # name or a format, not an interface text.
            statement = path_text.rfind(";", 0, call.start())
            if "the same in every language" in path_text[statement:call.start()]:
                continue
            if JAPANESE.search(text) and text not in found:
                found.append(text)
    return found


def read_entries():
    if not TS.exists():
        return []
    entries = []
    for message in ET.parse(TS).getroot().iter("message"):
        translation = message.find("translation")
        entries.append((message.findtext("source"), translation.text or "",
                        translation.get("type") == "unfinished"))
    return entries


def escape(text):
    return html.escape(text, quote=False).replace("\r", "&#xd;")


def write_entries(entries):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="en" sourcelanguage="ja">', "<context>",
             f"    <name>{CONTEXT}</name>"]
    for source, translation, unfinished in entries:
        kind = ' type="unfinished"' if unfinished else ""
        lines += ["    <message>", f"        <source>{escape(source)}</source>",
                  f"        <translation{kind}>{escape(translation)}</translation>",
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    TS.write_text("\n".join(lines), encoding="utf-8")


def main():
    entries = read_entries()
    known = {source for source, _, _ in entries}
    missing = [s for s in sources() if s not in known]
    if "--check" in sys.argv[1:]:
        open_ones = missing + [s for s, t, unfinished in entries if unfinished or not t]
        for source in open_ones:
            print("untranslated: " + source.replace("\r", "\\r").replace("\n", "\\n"))
        return 1 if open_ones else 0
    write_entries(entries + [(s, "", True) for s in missing])
    print(f"{len(missing)} added, {len(entries) + len(missing)} in all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
