#!/usr/bin/env python3
"""Writes the gameplay scene, content/scenes/Gameplay.json: the shared world, the
registry content, the HUD and the ten missions. `--check` only compares the file with
what would be written (the test that keeps the committed scene current)."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import hud  # noqa: E402
import missions  # noqa: E402
import registry  # noqa: E402
import traffic  # noqa: E402
import world  # noqa: E402
from scene import obj  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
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


def render(data):
    return json.dumps(data, indent=1) + "\n"


def main():
    outputs = {TARGET: render(scene()), ROAD_MAP: render(road_map())}
    if "--check" in sys.argv:
        silent = [key for key in dialogue_lines() if not (ROOT / "content" / missions.voice(key)).is_file()]
        if silent:
            print("lines without a voice clip (run tools/gameplay/make_voices.py): " + ", ".join(silent))
            return 1
        stale = [str(p.relative_to(ROOT)) for p, text in outputs.items() if not p.exists() or p.read_text() != text]
        if stale:
            print("out of date (run tools/gameplay/generate.py): " + ", ".join(stale))
            return 1
        print("gameplay scene is current and every line has its voice")
        return 0
    for path, text in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        print(f"wrote {path.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
