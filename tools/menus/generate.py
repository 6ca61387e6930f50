#!/usr/bin/env python3
"""Writes the menu scenes, content/scenes/Consent.json, Main_Menu.json and
Level_Selection.json, and their UI pictures under content/textures/ui/. `--check` only
compares the files with what would be written (the test that keeps the committed scenes
current)."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import consent  # noqa: E402
import level_selection  # noqa: E402
import main_menu  # noqa: E402
import textures  # noqa: E402
from common import render  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
SCENES = CONTENT / "scenes"
PICTURES = CONTENT / "textures" / "ui"


def main():
    check = "--check" in sys.argv[1:]
    files = {}
    for module in (consent, main_menu, level_selection):
        name, objects = module.build()
        files[SCENES / (name + ".json")] = render(name, objects).encode()
    for name, data in textures.build().items():
        files[PICTURES / name] = data
    stale = []
    for target, data in files.items():
        if check:
            if not target.exists() or target.read_bytes() != data:
                stale.append(target.name)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    if stale:
        print("out of date (run tools/menus/generate.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
