#!/usr/bin/env python3
"""variant.py IN OUT PATH=on|off ... : a copy of scene IN with the objects at PATH shown or
hidden, for pictures of one menu screen without clicking through to it."""
import json
import sys


def find(objects, parts):
    for o in objects:
        if o["name"] == parts[0]:
            return o if len(parts) == 1 else find(o.get("children", []), parts[1:])
    sys.exit("no object " + "/".join(parts))


def main():
    scene = json.load(open(sys.argv[1]))
    for arg in sys.argv[3:]:
        path, state = arg.split("=", 1)
        o = find(scene["objects"], path.strip("/").split("/"))
        if state == "on":
            o.pop("active", None)
        else:
            o["active"] = False
    json.dump(scene, open(sys.argv[2], "w"))


if __name__ == "__main__":
    main()
