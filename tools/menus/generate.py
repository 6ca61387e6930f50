#!/usr/bin/env python3
"""Writes the menu scenes, content/scenes/Consent.json, Main_Menu.json and
Level_Selection.json, and their UI pictures under content/textures/ui/. `--check` only
compares the files with what would be written (the test that keeps the committed scenes
current)."""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]  # this generator's modules, then the scene library

import consent  # noqa: E402
import level_selection  # noqa: E402
import main_menu  # noqa: E402
import textures  # noqa: E402
from scenelib import compact, write_or_check  # noqa: E402

CONTENT = HERE.parents[1] / "content"
SCENES = CONTENT / "scenes"
PICTURES = CONTENT / "textures" / "ui"


def main():
    files = {}
    for module in (consent, main_menu, level_selection):
        name, objects = module.build()
        files[SCENES / (name + ".json")] = compact({"scene": name, "objects": objects})
    for name, data in textures.build().items():
        files[PICTURES / name] = data
    return write_or_check(files, "--check" in sys.argv[1:], "tools/menus/generate.py")


if __name__ == "__main__":
    sys.exit(main())
