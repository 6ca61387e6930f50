"""The places the missions stop at and the things along the streets: the toll plaza
(its barrier arm a node of its own, pivoting at the post), fuel and gas stations, the
police station, the wreck and debris of the accident, and the street props."""
import math

import palette as P
import shapes as S
import textures
from kit import Kit
from PIL import Image, ImageDraw


def stripes(a, b, count=8):
    img = Image.new("RGB", (128, 16), tuple(int(c * 255) for c in a[:3]))
    d = ImageDraw.Draw(img)
    for i in range(0, count, 2):
        d.rectangle([i * 128 // count, 0, (i + 1) * 128 // count - 1, 15], fill=tuple(int(c * 255) for c in b[:3]))
    return img


def toll_plaza():
    """A canopy across the 14 m road on four pillars with a booth on an island at each side;
    nodes "Plaza" and "BarrierArm" (14 m long, from its pivot towards -x)."""
    kit = Kit()
    kit.material("Concrete", P.PAVING)
    kit.material("Roof", P.TEAL)
    kit.material("Booth", P.CREAM)
    kit.material("Glass", P.GLASS, None)
    kit.material("Sign", P.SUN, emissive=[0.2, 0.16, 0.05])
    kit.material("Stripes", P.WHITE, ("arm", lambda: stripes(P.RED, P.WHITE)))
    kit.material("Post", P.STEEL)
    p = kit.parts()
    for x in (-9.5, 9.5):
        S.bevel_box(p["Concrete"], (3.0, 0.25, 10.0), (x, 0.12, 0), 0.08)
        S.bevel_box(p["Booth"], (2.2, 2.6, 3.0), (x, 1.55, 0), 0.12)
        S.bevel_box(p["Glass"], (2.24, 1.1, 2.0), (x, 1.9, 0), 0.0)
        S.bevel_box(p["Roof"], (2.6, 0.2, 3.4), (x, 2.95, 0), 0.06)
        for z in (-3.5, 3.5):
            S.cylinder(p["Post"], 0.22, 6.0, (x, 3.0, z), "y", 10)
    S.bevel_box(p["Roof"], (23.0, 0.8, 9.0), (0, 6.3, 0), 0.25)
    S.bevel_box(p["Sign"], (12.0, 0.9, 0.1), (0, 6.3, -4.55), 0.03)
    S.bevel_box(p["Sign"], (12.0, 0.9, 0.1), (0, 6.3, 4.55), 0.03)
    kit.node("Plaza", p)
    arm = kit.parts()
    S.bevel_box(arm["Stripes"], (14.0, 0.22, 0.14), (-7.0, 0, 0), 0.04)
    S.bevel_box(arm["Post"], (0.5, 0.5, 0.4), (0.1, 0, 0), 0.06)
    kit.node("BarrierArm", arm)
    post = kit.parts()
    S.bevel_box(post["Booth"], (0.6, 1.3, 0.6), (0, 0.65, 0), 0.08)
    S.bevel_box(post["Stripes"], (0.62, 0.2, 0.62), (0, 1.05, 0), 0.0)
    kit.node("BarrierPost", post)
    return kit.bytes()


def station(kind):
    """A roadside canopy over the lane and pavement on its right with two pumps and a sign
    totem; kind "fuel" (red and white) or "gas" (green and white). The canopy spans x 0..12."""
    colour, light = (P.RED, P.WHITE) if kind == "fuel" else (P.LEAF, P.CREAM)
    kit = Kit()
    kit.material("Canopy", light)
    kit.material("Brand", colour, emissive=[c * 0.25 for c in colour[:3]])
    kit.material("Pillar", P.STEEL)
    kit.material("Pump", P.WHITE)
    kit.material("Screen", P.GLASS, None, emissive=[0.05, 0.15, 0.2])
    kit.material("Hose", P.CHARCOAL)
    kit.material("Concrete", P.PAVING)
    p = kit.parts()
    S.bevel_box(p["Canopy"], (12.0, 0.7, 10.0), (6.0, 5.6, 0), 0.2)
    S.bevel_box(p["Brand"], (12.1, 0.3, 10.1), (6.0, 5.35, 0), 0.1)
    for x, z in ((9.0, -3.5), (9.0, 3.5)):
        S.bevel_box(p["Pillar"], (0.5, 5.3, 0.5), (x, 2.65, z), 0.08)
    S.bevel_box(p["Concrete"], (2.0, 0.2, 9.0), (9.0, 0.1, 0), 0.06)
    for z in (-2.0, 2.0):
        S.bevel_box(p["Pump"], (0.8, 1.7, 0.55), (9.0, 1.05, z), 0.1)
        S.bevel_box(p["Brand"], (0.82, 0.3, 0.57), (9.0, 1.75, z), 0.05)
        S.bevel_box(p["Screen"], (0.84, 0.35, 0.3), (9.0, 1.3, z), 0.0)
        S.cylinder(p["Hose"], 0.04, 0.9, (8.55, 0.9, z + 0.15), "y", 6)
    S.bevel_box(p["Pillar"], (0.4, 6.0, 0.4), (12.5, 3.0, 6.0), 0.05)
    S.bevel_box(p["Brand"], (0.5, 2.2, 2.2), (12.5, 6.5, 6.0), 0.12)
    S.bevel_box(p["Canopy"], (0.55, 0.6, 1.8), (12.5, 6.9, 6.0), 0.05)
    kit.node("Station", p)
    return kit.bytes()


def police_station(w, d):
    from buildings import walls
    kit = Kit()
    kit.material("Facade", P.WHITE, ("plaster", lambda: textures.facade("station")))
    kit.material("Band", P.NAVY)
    kit.material("Light", P.SKY, emissive=[0.1, 0.3, 0.6])
    kit.material("Roof", P.WHITE, ("roof", textures.roof))
    kit.material("Steps", P.PAVING)
    p = kit.parts()
    walls(p["Facade"], w, d, 0, 12.8, 3.0, 3.2)
    S.bevel_box(p["Band"], (w + 0.2, 1.2, d + 0.2), (0, 4.0, 0), 0.1)
    S.bevel_box(p["Band"], (w + 0.3, 0.5, d + 0.3), (0, 12.9, 0), 0.1)
    S.bevel_box(p["Roof"], (w - 0.2, 0.2, d - 0.2), (0, 12.8, 0), 0.0)
    for sx, sz in ((0, -1), (-1, 0)):
        c = (sx * (w / 2 + 0.2), 6.0, sz * (d / 2 + 0.2))
        S.bevel_box(p["Light"], (6.0 if sx == 0 else 0.3, 1.2, 0.3 if sx == 0 else 6.0), c, 0.1)
        S.bevel_box(p["Steps"], (8 if sx == 0 else 2, 0.4, 2 if sx == 0 else 8),
                    (sx * (w / 2 + 1), 0.2, sz * (d / 2 + 1)), 0.05)
    S.cylinder(p["Band"], 0.08, 6, (w / 2 - 2, 15.8, -d / 2 + 2), "y", 6)
    kit.node("PoliceStation", p)
    return kit.bytes()


def wreck():
    """A crushed saloon on its side a little, bonnet folded, glass gone; and debris."""
    kit = Kit()
    kit.material("Paint", [0.35, 0.3, 0.3, 1])
    kit.material("Burnt", P.CHARCOAL)
    kit.material("Tyre", P.RUBBER)
    kit.material("Glass", [0.6, 0.75, 0.85, 0.8], None)
    p = kit.parts()
    S.block(p["Paint"], (1.8, 0.6, 4.2), (0, 0.45, 0), top_inset=(0.05, 0.1), top_shift=(0.1, 0))
    S.block(p["Burnt"], (1.5, 0.5, 1.9), (0.05, 1.0, -0.3), top_inset=(0.2, 0.35), top_shift=(0.25, 0.1))
    S.hexahedron(p["Paint"], [(-0.9, 0.5, 1.2), (0.9, 0.5, 1.2), (0.9, 0.5, 2.1), (-0.9, 0.5, 2.1),
                              (-0.8, 0.95, 1.3), (0.8, 1.1, 1.3), (0.7, 0.8, 1.95), (-0.8, 0.7, 1.9)])
    for x, z in ((-0.85, 1.3), (0.85, 1.35), (-0.85, -1.3), (0.9, -1.25)):
        S.cylinder(p["Tyre"], 0.33, 0.22, (x, 0.33, z), "x", 10)
    kit.node("Wreck", p)
    d = kit.parts()
    for i in range(9):
        a = i * 2.4
        r = 1.6 + (i % 3) * 0.9
        S.bevel_box(d["Paint" if i % 2 else "Burnt"], (0.3 + (i % 3) * 0.15, 0.05, 0.2 + (i % 2) * 0.2),
                    (math.cos(a) * r, 0.03, math.sin(a) * r + 0.5), 0.0)
        S.block(d["Glass"], (0.12, 0.02, 0.1), (math.cos(a + 1) * r * 0.8, 0.01, math.sin(a + 1) * r * 0.8))
    kit.node("Debris", d)
    return kit.bytes()


def prop(name):
    kit = Kit()
    p = kit.parts()
    if name == "cone":
        kit.material("Orange", P.ORANGE)
        kit.material("White", P.WHITE)
        S.bevel_box(p["Orange"], (0.45, 0.05, 0.45), (0, 0.025, 0), 0.02)
        S.cylinder(p["Orange"], 0.17, 0.7, (0, 0.4, 0), "y", 10, radius2=0.04)
        S.cylinder(p["White"], 0.13, 0.12, (0, 0.45, 0), "y", 10, radius2=0.105)
    elif name == "barrier":
        kit.material("Stripes", P.WHITE, ("stripes", lambda: stripes(P.RED, P.WHITE, 6)))
        kit.material("Leg", P.CHARCOAL)
        S.bevel_box(p["Stripes"], (2.0, 0.3, 0.1), (0, 0.85, 0), 0.03)
        for x in (-0.8, 0.8):
            S.block(p["Leg"], (0.1, 1.0, 0.6), (x, 0.5, 0), top_inset=(0, 0.25))
    elif name == "lamp":
        kit.material("Pole", P.CHARCOAL)
        kit.material("Lamp", P.HEADLIGHT, emissive=[0.6, 0.55, 0.4])
        S.cylinder(p["Pole"], 0.1, 7.0, (0, 3.5, 0), "y", 8, radius2=0.07)
        S.bevel_box(p["Pole"], (0.12, 0.12, 1.6), (0, 7.0, 0.75), 0.03)
        S.bevel_box(p["Pole"], (0.4, 0.16, 0.7), (0, 6.95, 1.5), 0.05)
        S.bevel_box(p["Lamp"], (0.3, 0.05, 0.55), (0, 6.86, 1.5), 0.0)
    elif name.startswith("tree"):
        kit.material("Trunk", P.WOOD)
        kit.material("Leaves", P.LEAF if name == "tree_round" else P.DARK_LEAF)
        S.cylinder(p["Trunk"], 0.16, 2.4, (0, 1.2, 0), "y", 7, radius2=0.11)
        if name == "tree_round":
            S.sphere(p["Leaves"], 1.5, (0, 3.4, 0), 5, 8, (1, 0.9, 1))
            S.sphere(p["Leaves"], 1.0, (0.7, 4.2, 0.3), 4, 7)
        else:
            for y, r in ((2.0, 1.6), (3.2, 1.25), (4.3, 0.85)):
                S.cone(p["Leaves"], r, 1.8, (0, y, 0), 8)
    elif name == "bench":
        kit.material("Wood", P.WOOD)
        kit.material("Iron", P.CHARCOAL)
        for z in (-0.15, 0.05, 0.25):
            S.bevel_box(p["Wood"], (1.8, 0.05, 0.16), (0, 0.45, z), 0.015)
        for y in (0.65, 0.82):
            S.bevel_box(p["Wood"], (1.8, 0.14, 0.05), (0, y, 0.36), 0.015)
        for x in (-0.75, 0.75):
            S.bevel_box(p["Iron"], (0.06, 0.45, 0.5), (x, 0.22, 0.05), 0.0)
    elif name.startswith("sign_"):
        limit = name.split("_")[1]
        kit.material("Pole", P.STEEL)
        kit.material("Face", P.WHITE, (f"limit{limit}", lambda: speed_sign(limit)))
        S.cylinder(p["Pole"], 0.05, 2.6, (0, 1.3, 0), "y", 6)
        S.cylinder(p["Face"], 0.4, 0.05, (0, 2.6, -0.05), "z", 16, cap_uv=((0.5, 0.5), 0.5))
    elif name == "traffic_light":  # the lamps that are lit are nodes of their own, shown by the light
        kit.material("Pole", P.CHARCOAL)
        kit.material("Visor", P.SUN)
        kit.material("Lens", [0.12, 0.12, 0.13, 1])
        S.cylinder(p["Pole"], 0.09, 4.6, (0, 2.3, 0.1), "y", 8)
        S.bevel_box(p["Pole"], (0.5, 1.35, 0.36), (0, 4.18, 0), 0.08)
        S.bevel_box(p["Visor"], (0.56, 1.41, 0.04), (0, 4.18, 0.2), 0.0)
        lamps = []
        for i, (lamp, colour) in enumerate((("LampRed", P.RED), ("LampYellow", P.SUN), ("LampGreen", P.LEAF))):
            y = 4.6 - 0.42 * i
            S.cylinder(p["Lens"], 0.14, 0.03, (0, y, -0.19), "z", 12)
            S.bevel_box(p["Pole"], (0.34, 0.04, 0.14), (0, y + 0.17, -0.25), 0.0)
            kit.material(lamp, colour, None, emissive=[c * 0.9 for c in colour[:3]])
            lit = kit.parts()
            S.cylinder(lit[lamp], 0.13, 0.03, (0, 0, 0), "z", 12)
            lamps.append((lamp, lit, (0, y, -0.24)))
        kit.node(name, p)
        for lamp, lit, at in lamps:
            kit.node(lamp, lit, translation=at)
        return kit.bytes()
    elif name == "fence":  # 40 m of post and rail, seen from afar
        kit.material("Wood", P.WOOD)
        for x in range(0, 41, 4):
            S.block(p["Wood"], (0.14, 1.2, 0.14), (x - 20.0, 0.6, 0))
        for y in (0.45, 0.95):
            S.block(p["Wood"], (40.2, 0.12, 0.06), (0, y, 0.08))
    elif name == "container":
        kit.material("Steel", P.TEAL)
        kit.material("Rib", P.NAVY)
        S.bevel_box(p["Steel"], (2.3, 2.0, 4.6), (0, 0, 0), 0.05)
        for z in range(-2, 3):
            S.bevel_box(p["Rib"], (2.34, 2.04, 0.08), (0, 0, z * 0.9), 0.0)
    kit.node(name, p)
    return kit.bytes()


def speed_sign(limit):
    img = Image.new("RGB", (64, 64), (245, 245, 240))
    d = ImageDraw.Draw(img)
    d.ellipse([1, 1, 62, 62], fill=(217, 68, 58))
    d.ellipse([9, 9, 54, 54], fill=(245, 245, 240))
    d.text((24, 26), limit, fill=(30, 30, 30))
    return img
