"""A small glTF 2.0 binary (.glb) writer for the game's models.

Models are built in the game's axes (x right, y up, z forward, metres); glTF's x
points the other way, so positions, normals, rotations and triangle order are
mirrored on the way out (the game's loader mirrors them back). The output depends
only on the input, so the committed files can be compared with a fresh run."""
import io
import json
import struct

import numpy as np

FLOAT, UINT32 = 5126, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963


def mirror_quat(q):
    """A rotation (x, y, z, w) seen in the mirrored axes."""
    x, y, z, w = q
    return [x, -y, -z, w]


class Writer:
    def __init__(self):
        self.bin = bytearray()
        self.doc = {"asset": {"version": "2.0", "generator": "tanker tools/models"}, "scene": 0,
                    "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [], "accessors": [],
                    "bufferViews": [], "buffers": []}
        self.material_index = {}

    def _view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.bin += data
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def _accessor(self, array, kind, component=FLOAT, target=None, bounds=False):
        array = np.ascontiguousarray(array, dtype=np.float32 if component == FLOAT else np.uint32)
        accessor = {"bufferView": self._view(array.tobytes(), target), "componentType": component,
                    "count": int(array.shape[0]), "type": kind}
        if bounds:
            accessor["min"] = [round(float(v), 6) for v in array.min(axis=0)]
            accessor["max"] = [round(float(v), 6) for v in array.max(axis=0)]
        self.doc["accessors"].append(accessor)
        return len(self.doc["accessors"]) - 1

    def image(self, png_bytes, name):
        self.doc.setdefault("images", []).append({"name": name, "mimeType": "image/png",
                                                  "bufferView": self._view(png_bytes)})
        self.doc.setdefault("samplers", [{"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}])
        self.doc.setdefault("textures", []).append({"source": len(self.doc["images"]) - 1, "sampler": 0})
        return len(self.doc["textures"]) - 1

    def material(self, name, color, texture=None, emissive=None):
        """The material `name` (made once): an RGBA base colour factor, an optional
        texture index from `image`, an optional RGB emission."""
        if name in self.material_index:
            return self.material_index[name]
        pbr = {"baseColorFactor": [round(float(c), 4) for c in color], "metallicFactor": 0.0, "roughnessFactor": 0.8}
        if texture is not None:
            pbr["baseColorTexture"] = {"index": texture}
        m = {"name": name, "pbrMetallicRoughness": pbr}
        if emissive is not None:
            m["emissiveFactor"] = [round(float(c), 4) for c in emissive]
        if len(color) == 4 and color[3] < 1:
            m["alphaMode"] = "BLEND"
        self.doc["materials"].append(m)
        self.material_index[name] = len(self.doc["materials"]) - 1
        return self.material_index[name]

    def mesh(self, name, parts):
        """A mesh of one primitive per (Geometry, material index) in `parts`."""
        primitives = []
        for geometry, material in parts:
            if geometry.empty():
                continue
            p, n, uv, idx = geometry.arrays()
            p = p * [-1, 1, 1]
            n = n * [-1, 1, 1]
            idx = idx.reshape(-1, 3)[:, [0, 2, 1]].reshape(-1)
            primitives.append({"attributes": {
                "POSITION": self._accessor(p, "VEC3", target=ARRAY_BUFFER, bounds=True),
                "NORMAL": self._accessor(n, "VEC3", target=ARRAY_BUFFER),
                "TEXCOORD_0": self._accessor(uv, "VEC2", target=ARRAY_BUFFER)},
                "indices": self._accessor(idx, "SCALAR", UINT32, ELEMENT_ARRAY_BUFFER), "material": material})
        self.doc["meshes"].append({"name": name, "primitives": primitives})
        return len(self.doc["meshes"]) - 1

    def node(self, name, mesh=None, translation=None, rotation=None, scale=None, parent=None):
        """A node (a root unless `parent` is given); rotation is a quaternion (x, y, z, w)."""
        n = {"name": name}
        if mesh is not None:
            n["mesh"] = mesh
        if translation is not None:
            n["translation"] = [round(-float(translation[0]), 6), round(float(translation[1]), 6),
                                round(float(translation[2]), 6)]
        if rotation is not None:
            n["rotation"] = [round(float(v), 7) for v in mirror_quat(rotation)]
        if scale is not None:
            n["scale"] = [round(float(v), 6) for v in scale]
        self.doc["nodes"].append(n)
        index = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(index)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(index)
        return index

    def animation(self, name, channels):
        """`channels`: (node, path, interpolation, times, values) with path "translation",
        "rotation" (quaternions x, y, z, w) or "scale", interpolation "LINEAR" or "STEP"."""
        samplers, out = [], []
        for node, path, interpolation, times, values in channels:
            values = np.array(values, dtype=np.float32)
            if path == "translation":
                values = values * [-1, 1, 1]
            elif path == "rotation":
                values = values * [1, -1, -1, 1]
            kind = {"translation": "VEC3", "scale": "VEC3", "rotation": "VEC4"}[path]
            samplers.append({"input": self._accessor(np.array(times, dtype=np.float32).reshape(-1, 1), "SCALAR",
                                                      bounds=True),
                             "output": self._accessor(values, kind), "interpolation": interpolation})
            out.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        self.doc.setdefault("animations", []).append({"name": name, "samplers": samplers, "channels": out})

    def to_bytes(self):
        while len(self.bin) % 4:
            self.bin.append(0)
        self.doc["buffers"] = [{"byteLength": len(self.bin)}]
        text = json.dumps(self.doc, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(self.bin), 0x004E4942)
        body += bytes(self.bin)
        return struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body


def png(image):
    """The PNG bytes of a Pillow image, the same each run."""
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=False)
    return buffer.getvalue()
