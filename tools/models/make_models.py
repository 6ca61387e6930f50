#!/usr/bin/python3
"""Writes every model of the game into content/models/ (glTF binary files made from the
scripts beside this one: vehicles, people, buildings, places, streets and land).
`--check` only compares the committed files with what would be written; it exits 77
(skipped) where numpy or Pillow is missing."""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
OUT = ROOT / "content" / "models"
sys.path.insert(0, str(HERE))

try:
    import numpy  # noqa: F401
    import PIL  # noqa: F401
except ImportError:
    print("numpy and Pillow are needed (apt-get install python3-numpy python3-pil)")
    sys.exit(77 if "--check" in sys.argv else 1)

import buildings  # noqa: E402
import city  # noqa: E402
import palette  # noqa: E402
import people  # noqa: E402
import places  # noqa: E402
import vehicles  # noqa: E402

LOT = 43.0  # every lot of the city grid is this many metres square (see tools/gameplay/world.py)


def models():
    out = {}
    for i in range(len(vehicles.TRUCKS)):
        name, data = vehicles.tanker(i)
        out[name] = data
    for kind in vehicles.CARS:
        out[f"car_{kind}"] = vehicles.car(kind, palette.WHITE)
        out[f"car_{kind}_lamps"] = vehicles.car_lamps(kind)
    out["person"] = people.person()
    for kind in buildings.KINDS:
        out[f"building_{kind}"] = buildings.building(kind, LOT, LOT)
    out["police_station"] = places.police_station(LOT, LOT)
    out["toll_plaza"] = places.toll_plaza()
    out["fuel_station"] = places.station("fuel")
    out["gas_station"] = places.station("gas")
    out["wreck"] = places.wreck()
    for prop in ("cone", "barrier", "lamp", "tree_round", "tree_pine", "bench", "sign_30", "sign_45",
                 "traffic_light", "fence", "container"):
        out[prop] = places.prop(prop)
    out["streets"] = city.streets()
    out["highway"] = city.highway()
    out["terrain"] = city.terrain()
    files = {OUT / f"{name}.glb": data for name, data in out.items()}
    files[ROOT / "content" / "textures" / "showroom_floor.png"] = showroom_floor()
    return files


def showroom_floor():
    """Polished tiles, a metre each (the floor repeats its picture every 4 m)."""
    import glb
    import textures
    from PIL import ImageDraw
    img = textures.tinted(50, [0.9, 0.9, 0.92], 0.04, 128, 2)
    d = ImageDraw.Draw(img)
    for i in range(0, 128, 32):
        d.line([(i, 0), (i, 127)], fill=(120, 124, 130), width=2)
        d.line([(0, i), (127, i)], fill=(120, 124, 130), width=2)
    return glb.png(img)


def main():
    made = models()
    if "--check" in sys.argv:
        stale = [p.name for p, data in made.items() if not p.exists() or p.read_bytes() != data]
        extra = [p.name for p in OUT.glob("*.glb") if p not in made]
        if stale or extra:
            print("out of date (run make models): " + ", ".join(stale + extra))
            return 1
        print(f"{len(made)} models are what tools/models makes")
        return 0
    OUT.mkdir(parents=True, exist_ok=True)
    for path, data in made.items():
        path.write_bytes(data)
    print(f"wrote {len(made)} models to {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
