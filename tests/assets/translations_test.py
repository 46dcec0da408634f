"""Checks the translation files:  translations_test.py TEXT_FOLDER"""
import json
import re
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"\{\d+\}")


def faults(language):
    """The game merges a language's files, so a key that stands twice would silently lose one translation."""
    homes = {}
    for file in sorted(language.glob("*.json")):
        for key, translation in json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=list):
            where = f'{language.name}/{file.name}: "{key}"'
            if key in homes:
                yield f"{where} stands in {homes[key]} already"
            if sorted(PLACEHOLDER.findall(key)) != sorted(PLACEHOLDER.findall(translation)):
                yield f"{where} has other placeholders than its translation"
            homes[key] = file.name
    if not homes:
        yield f"{language.name} has no translations"


folder = Path(sys.argv[1])
languages = json.loads((folder / "languages.json").read_text(encoding="utf-8"))[1:]
sys.exit("\n".join(fault for language in languages for fault in faults(folder / language["folder"])) or None)
