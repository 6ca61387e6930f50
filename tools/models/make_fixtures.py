#!/usr/bin/python3
"""Writes the small models the loader's tests read, tests/fixtures/models/: one good
model with two materials (one textured), a three-node chain and one animation for
each channel kind, and broken files the loader must refuse."""
import math
import pathlib
import struct
import sys

from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import glb  # noqa: E402
import shapes  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "fixtures" / "models"


def fixture():
    w = glb.Writer()
    checker = Image.new("RGBA", (2, 2), (255, 255, 255, 255))
    checker.putpixel((1, 0), (255, 0, 0, 255))
    texture = w.image(glb.png(checker), "checker")
    red = w.material("Paint", [1.0, 0.5, 0.25, 1.0], texture)
    grey = w.material("Metal", [0.2, 0.3, 0.4, 1.0], emissive=[0.5, 0.0, 0.0])
    left, right = shapes.Geometry(), shapes.Geometry()
    shapes.block(left, (1, 1, 1), (-1, 0, 0))   # a 1 m cube at x = -1 (game axes)
    shapes.block(right, (1, 2, 1), (1, 0, 0))   # a 1 x 2 x 1 block at x = +1
    body = w.mesh("Body", [(left, red), (right, grey)])
    small = shapes.Geometry()
    shapes.block(small, (0.5, 0.5, 0.5))
    part = w.mesh("Part", [(small, grey)])
    root = w.node("Root", body)
    arm = w.node("Arm", part, translation=(1, 0, 0), parent=root)
    w.node("Tip", part, translation=(0, 0, 2), scale=(1, 1, 1), parent=arm)
    quarter = [0, math.sin(math.pi / 4), 0, math.cos(math.pi / 4)]  # 90 degrees about y
    w.animation("Move", [(arm, "translation", "LINEAR", [0, 1], [(1, 0, 0), (3, 0, 0)])])
    w.animation("Turn", [(arm, "rotation", "LINEAR", [0, 2], [(0, 0, 0, 1), quarter])])
    w.animation("Blink", [(2, "scale", "STEP", [0, 0.5, 1], [(1, 1, 1), (2, 2, 2), (1, 1, 1)])])
    return w


def with_bad_index():
    w = glb.Writer()
    g = shapes.Geometry()
    shapes.block(g, (1, 1, 1))
    w.node("Box", w.mesh("Box", [(g, w.material("Plain", [1, 1, 1, 1]))]))
    indices = w.doc["accessors"][w.doc["meshes"][0]["primitives"][0]["indices"]]
    offset = w.doc["bufferViews"][indices["bufferView"]]["byteOffset"]
    w.bin[offset:offset + 4] = struct.pack("<I", 9999)
    return w.to_bytes()


def with_cubic_spline():
    w = glb.Writer()
    node = w.node("Spinner")
    w.animation("Spin", [(node, "translation", "LINEAR", [0, 1], [(0, 0, 0), (1, 0, 0)])])
    w.doc["animations"][0]["samplers"][0]["interpolation"] = "CUBICSPLINE"
    return w.to_bytes()


def with_image_outside():
    """The fixture, its picture's buffer view pointing far past the end of the buffer."""
    w = fixture()
    view = w.doc["images"][0]["bufferView"]
    w.doc["bufferViews"][view]["byteOffset"] = 1 << 20
    return w.to_bytes()


def outputs():
    good = fixture().to_bytes()
    return {"fixture.glb": good, "truncated.glb": good[:200], "not_a_model.glb": b"this is not a model\n",
            "bad_index.glb": with_bad_index(), "cubic_spline.glb": with_cubic_spline(),
            "image_outside.glb": with_image_outside()}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in outputs().items():
        (OUT / name).write_bytes(data)
        print(f"wrote {(OUT / name).relative_to(OUT.parents[2])}")


if __name__ == "__main__":
    main()
