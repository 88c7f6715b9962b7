#!/usr/bin/env python3
"""The desktop entry and its action, the file managers' entries and the metainfo
carry every translatable text in every language of data/translations:

    desktop_languages.py DATA-DIR LANGUAGE...

A desktop file's Name, GenericName, Comment and Keywords need Key[language]= in the
same group; the metainfo's name, summary, developer name and each paragraph and item
of its description need a twin with xml:lang; Nautilus's extension, in Python, holds
the same label and tip as the other file managers' entries. The program's name alone,
ZOL, is the same in every language and needs none."""

import ast
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PROGRAM_NAME = "ZOL"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_TAGS = ("name", "summary", "developer_name", "p", "li")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_groups(path):
    """Each group of a desktop file, with its keys and values."""
    groups, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            group = groups.setdefault(line[1:-1], {})
        elif "=" in line and group is not None:
            key, value = line.split("=", 1)
            group[key.strip()] = value.strip()
    return groups


def desktop_faults(path, languages):
    faults = []
    for name, keys in desktop_groups(path).items():
        for key in DESKTOP_KEYS:
            if key not in keys or keys[key] == PROGRAM_NAME:
                continue
            missing = [lang for lang in languages if f"{key}[{lang}]" not in keys]
            if missing:
                faults.append(f"{path} [{name}] {key}: no {key}[...] for {' '.join(missing)}")
    return faults


def metainfo_faults(path, languages):
    root = ElementTree.parse(path).getroot()
    faults = []
    for tag in METAINFO_TAGS:
        elements = list(root.iter(tag))
        english = [e for e in elements if XML_LANG not in e.attrib and (e.text or "").strip() != PROGRAM_NAME]
        for lang in languages:
            translated = [e for e in elements if e.attrib.get(XML_LANG) == lang]
            if len(translated) != len(english):
                faults.append(f"{path} <{tag}>: {len(english)} in English, {len(translated)} in {lang}")
    return faults


def nautilus_faults(path, entry, languages):
    """Nautilus's label and tip in each language, as the shared action entry has them."""
    texts = {}
    for node in ast.parse(path.read_text(encoding="utf-8")).body:
        if isinstance(node, ast.Assign) and [t.id for t in node.targets if isinstance(t, ast.Name)] == ["TEXTS"]:
            texts = ast.literal_eval(node.value)
    keys = desktop_groups(entry)["Desktop Entry"]
    faults = []
    for lang in languages:
        if lang not in texts:
            faults.append(f"{path}: no texts for {lang}")
        elif texts[lang][0] != keys.get(f"Name[{lang}]"):
            faults.append(f"{path}: the {lang} label differs from {entry}'s Name[{lang}]")
    return faults


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: desktop_languages.py DATA-DIR LANGUAGE...")
    data, languages = Path(sys.argv[1]), sys.argv[2:]
    desktop_files = [data / "desktop" / "org.example.zol.desktop"]
    desktop_files += sorted(p for p in (data / "file-managers").rglob("*")
                            if p.suffix in (".desktop", ".nemo_action"))
    faults = []
    for path in desktop_files:
        faults += desktop_faults(path, languages)
    faults += nautilus_faults(data / "file-managers" / "nautilus" / "zol_nautilus.py",
                              data / "file-managers" / "actions" / "org.example.zol.desktop", languages)
    faults += metainfo_faults(data / "desktop" / "org.example.zol.metainfo.xml.in", languages)
    for fault in faults:
        print(f"desktop languages: FAIL: {fault}", file=sys.stderr)
    if faults:
        sys.exit(1)
    print(f"desktop languages: ok: {len(desktop_files)} desktop files and the metainfo speak {' '.join(languages)}")


main()
