"""The city's buildings, one per lot: a shop floor, upper floors of one facade kind,
a parapet and roof plant. Facade pictures repeat one bay (3 m) by one floor (3.2 m)."""
import palette as P
import shapes as S
import textures
from kit import Kit

FLOOR, BAY, GROUND = 3.2, 3.0, 4.0

# name: (facade kind, upper floors, roof trim colour)
KINDS = {
    "office_tall": ("office", 9, P.STEEL),
    "office_mid": ("office", 6, P.NAVY),
    "brick_mid": ("brick", 4, P.CREAM),
    "brick_low": ("brick", 3, P.CREAM),
    "plaster_mid": ("plaster", 5, P.TERRACOTTA),
    "plaster_low": ("plaster", 3, P.TEAL),
}


def height(kind):
    return GROUND + KINDS[kind][1] * FLOOR + 0.6


def walls(g, w, d, y0, y1, tile_w, tile_h, inset=0.0):
    """Four walls with texture coordinates counting bays and floors (v down from the top)."""
    hw, hd = w / 2 - inset, d / 2 - inset
    corners = [(-hw, -hd), (hw, -hd), (hw, hd), (-hw, hd)]
    for i in range(4):
        (x0, z0), (x1, z1) = corners[i], corners[(i + 1) % 4]
        length = abs(x1 - x0) + abs(z1 - z0)
        bays = max(1, round(length / tile_w))
        floors = (y1 - y0) / tile_h
        quad = [(x0, y0, z0), (x1, y0, z1), (x1, y1, z1), (x0, y1, z0)]
        g.polygon(quad, (0, (y0 + y1) / 2, 0), uvs=[(0, floors), (bays, floors), (bays, 0), (0, 0)])


def building(kind, w, d):
    facade, floors, trim = KINDS[kind]
    kit = Kit()
    kit.material("Facade", P.WHITE, (facade, lambda: textures.facade(facade)))
    kit.material("Shop", P.WHITE, ("shop", lambda: textures.facade("shop")))
    kit.material("Roof", P.WHITE, ("roof", textures.roof))
    kit.material("Trim", trim)
    kit.material("Plant", P.STEEL)
    p = kit.parts()
    top = GROUND + floors * FLOOR
    walls(p["Shop"], w, d, 0, GROUND, BAY * 1.5, GROUND)
    walls(p["Facade"], w - 0.6, d - 0.6, GROUND, top, BAY, FLOOR)
    S.bevel_box(p["Trim"], (w + 0.2, 0.35, d + 0.2), (0, GROUND, 0), 0.08)          # shop fascia
    S.bevel_box(p["Roof"], (w - 0.6, 0.2, d - 0.6), (0, top, 0), 0.0)
    for sx, sz, lx, lz in ((0, 1, w, 0.4), (0, -1, w, 0.4), (1, 0, 0.4, d), (-1, 0, 0.4, d)):
        S.bevel_box(p["Trim"], (lx, 0.6, lz), (sx * (w / 2 - 0.2), top + 0.3, sz * (d / 2 - 0.2)), 0.05)
    for i, (x, z) in enumerate(((-w * 0.2, d * 0.15), (w * 0.18, -d * 0.2), (w * 0.25, d * 0.25))):
        S.bevel_box(p["Plant"], (3.0 + i, 1.6, 2.4), (x, top + 0.9, z), 0.1)
    S.cylinder(p["Plant"], 1.4, 2.6, (-w * 0.28, top + 1.4, -d * 0.28), "y", 10)
    kit.node("Building", p)
    return kit.bytes()
