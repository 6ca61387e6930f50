#!/usr/bin/env python3
"""Writes the menu scenes, content/scenes/Consent.json, Main_Menu.json and
Level_Selection.json. `--check` only compares the files with what would be written
(the test that keeps the committed scenes current)."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import consent  # noqa: E402
import level_selection  # noqa: E402
import main_menu  # noqa: E402
from common import render  # noqa: E402

SCENES = pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for module in (consent, main_menu, level_selection):
        name, objects = module.build()
        target = SCENES / (name + ".json")
        text = render(name, objects)
        if check:
            if not target.exists() or target.read_text() != text:
                stale.append(target.name)
        else:
            target.write_text(text)
    if stale:
        print("out of date (run tools/menus/generate.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
