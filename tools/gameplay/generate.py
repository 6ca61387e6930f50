#!/usr/bin/env python3
"""Writes the gameplay scene, content/scenes/Gameplay.json: the shared world, the
registry content, the HUD and the ten missions. `--check` only compares the file with
what would be written (the test that keeps the committed scene current)."""
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]  # this generator's modules, then the scene library

import hud  # noqa: E402
import missions  # noqa: E402
import registry  # noqa: E402
import traffic  # noqa: E402
import world  # noqa: E402
from scenelib import indented, write_or_check  # noqa: E402

ROOT = HERE.parents[1]
TARGET = ROOT / "content" / "scenes" / "Gameplay.json"
ROAD_MAP = ROOT / "content" / "maps" / "roads.json"


def dialogue_lines():
    table = json.loads((ROOT / "tools" / "gameplay" / "dialogue.json").read_text())
    return {line["key"]: line["text"] for line in table["lines"]}


def scene():
    objects = registry.build() + world.build() + [missions.build(dialogue_lines())]
    objects += hud.build()
    templates = {**hud.TEMPLATES, **traffic.build(objects)}  # the traffic goes under /City
    return {"scene": "Gameplay", "objects": objects, "templates": templates}


def road_map():
    """The road centre lines, for whoever plans a route through the city (the autoplay)."""
    return {"laneOffset": world.LANE, "roadWidth": world.ROAD_WIDTH,
            "roads": [{"from": list(a), "to": list(b)} for a, b in world.roads() + world.tracks()]}


def main():
    check = "--check" in sys.argv
    if check:
        silent = [key for key in dialogue_lines() if not (ROOT / "content" / missions.voice(key)).is_file()]
        if silent:
            print("lines without a voice clip (run tools/gameplay/make_voices.py): " + ", ".join(silent))
            return 1
    outputs = {TARGET: indented(scene()), ROAD_MAP: indented(road_map())}
    return write_or_check(outputs, check, "tools/gameplay/generate.py")


if __name__ == "__main__":
    sys.exit(main())
