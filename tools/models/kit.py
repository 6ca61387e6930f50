"""A model being made: its named materials (painted ones wear the paint grain), its
meshes built from one Geometry per material, and its nodes."""
import glb
import textures
from shapes import Geometry


class Kit:
    def __init__(self):
        self.w = glb.Writer()
        self.lib = textures.Library(self.w)
        self.materials = {}

    def material(self, name, colour, texture="grain", emissive=None, tile=None):
        """`texture`: "grain" (the paint mottling), None (flat), or (key, maker) for a picture."""
        if texture == "grain":
            texture = ("grain", textures.grain)
        index = self.lib.get(*texture) if texture else None
        self.materials[name] = self.w.material(name, colour, index, emissive)
        return self.materials[name]

    def parts(self):
        return Parts(self)

    def node(self, name, parts=None, translation=None, rotation=None, scale=None, parent=None):
        mesh = parts.mesh(name) if parts is not None else None
        return self.w.node(name, mesh, translation, rotation, scale, parent)

    def bytes(self):
        return self.w.to_bytes()


class Parts:
    """Geometry grouped by material name, made into one mesh of one primitive per material."""

    def __init__(self, kit):
        self.kit, self.by_material = kit, {}

    def __getitem__(self, material):
        if material not in self.kit.materials:
            raise KeyError(f"no material {material}")
        return self.by_material.setdefault(material, Geometry())

    def mesh(self, name):
        return self.kit.w.mesh(name, [(g, self.kit.materials[m]) for m, g in self.by_material.items()])
