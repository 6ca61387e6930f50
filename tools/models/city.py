"""The city's streets as one model (asphalt, lane markings, stop lines, zebra crossings,
kerbs and pavements on the road grid of tools/gameplay/world.py), the highway, and the
land round it all: flat grass where the world is played, rising to hills at the edge."""
import math
import pathlib
import sys

import numpy as np

import palette as P
import shapes as S
import textures
from kit import Kit

sys.path[:0] = [str(pathlib.Path(__file__).resolve().parents[1] / "gameplay"), str(pathlib.Path(__file__).resolve().parents[1])]
import world  # noqa: E402

HALF = world.ROAD_WIDTH / 2
WALK = world.SIDEWALK
KERB_H = 0.15
Y = 0.021  # just above the old road boxes' top, so nothing flickers where both lie


def flat(g, x0, z0, x1, z1, y, tile=1.0):
    g.polygon([(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)], (0.5 * (x0 + x1), y - 1, 0.5 * (z0 + z1)), tile)


def street_materials(kit):
    kit.material("Asphalt", P.ASPHALT, ("asphalt", textures.asphalt))
    kit.material("Marking", P.WHITE)
    kit.material("Paving", P.PAVING, ("paving", textures.paving))
    kit.material("Kerb", P.KERB)


def road_along(p, a, b, across, fixed, cross_points):
    """One road between junctions: its markings and, between junctions, its pavements.
    `fixed` is the road's centre coordinate; `across` true when the road runs along z."""
    def put(u0, u1, v0, v1, y, mat, tile=1.0):
        if across:
            flat(p[mat], fixed + v0, u0, fixed + v1, u1, y, tile)
        else:
            flat(p[mat], u0, fixed + v0, u1, fixed + v1, y, tile)

    put(a, b, -HALF, HALF, Y, "Asphalt", 6.0)
    stops = sorted(cross_points)
    for c0, c1 in zip([a - HALF] + stops, stops + [b + HALF]):
        lo, hi = c0 + HALF, c1 - HALF
        if hi - lo < 1:
            continue
        u = lo + 12.0
        while u + 3 < hi - 12.0:
            put(u, u + 3, -0.12, 0.12, Y + 0.004, "Marking")
            u += 6.0
        for edge, sign in ((lo, 1), (hi, -1)):
            if edge in (a - HALF + HALF, b + HALF - HALF) and edge not in [s + HALF for s in stops] + \
                    [s - HALF for s in stops]:
                continue
            # The stop line across the lane that arrives here, and the zebra before it.
            stop_u = edge + sign * 3.0
            lane = (0.0, HALF) if (sign < 0) == across else (-HALF, 0.0)
            put(min(stop_u, stop_u + sign * 0.5), max(stop_u, stop_u + sign * 0.5), lane[0], lane[1], Y + 0.004,
                "Marking")
            for k in range(7):
                v = -HALF + 0.6 + k * 2.0
                put(min(edge + sign * 0.4, edge + sign * 2.6), max(edge + sign * 0.4, edge + sign * 2.6), v, v + 1.0,
                    Y + 0.004, "Marking")
        for side in (-1, 1):
            v0, v1 = (HALF, HALF + WALK) if side > 0 else (-HALF - WALK, -HALF)
            put(lo, hi, v0, v1, KERB_H, "Paving", 2.0)
            kerb = (HALF, HALF + 0.25) if side > 0 else (-HALF - 0.25, -HALF)
            put(lo, hi, kerb[0], kerb[1], KERB_H + 0.01, "Kerb")
            # The kerb's face towards the road.
            edge_v = HALF if side > 0 else -HALF
            if across:
                q = [(fixed + edge_v, Y, lo), (fixed + edge_v, Y, hi), (fixed + edge_v, KERB_H, hi),
                     (fixed + edge_v, KERB_H, lo)]
                p["Kerb"].polygon(q, (fixed, 0, 0.5 * (lo + hi)))
            else:
                q = [(lo, Y, fixed + edge_v), (hi, Y, fixed + edge_v), (hi, KERB_H, fixed + edge_v),
                     (lo, KERB_H, fixed + edge_v)]
                p["Kerb"].polygon(q, (0.5 * (lo + hi), 0, fixed))


def streets():
    kit = Kit()
    street_materials(kit)
    p = kit.parts()
    e = world.CITY_EDGE
    for x in world.ROAD_X:
        road_along(p, -e, e, True, x, world.ROAD_Z)
    for z in world.ROAD_Z:
        # East-west roads: their asphalt within junctions is already laid by the north-south ones.
        road_along(p, -e, e, False, z, world.ROAD_X)
    for x in world.ROAD_X:
        for z in world.ROAD_Z:
            for sx in (-1, 1):
                for sz in (-1, 1):
                    x0, x1 = sorted((x + sx * HALF, x + sx * (HALF + WALK)))
                    z0, z1 = sorted((z + sz * HALF, z + sz * (HALF + WALK)))
                    flat(p["Paving"], x0, z0, x1, z1, KERB_H, 2.0)
    kit.node("Streets", p)
    return kit.bytes()


def highway():
    kit = Kit()
    street_materials(kit)
    kit.material("Verge", P.SAND)
    p = kit.parts()
    (x0, _), (x1, _) = world.highway()[0]
    flat(p["Asphalt"], x0, -HALF, x1, HALF, Y, 6.0)
    u = x0 + 4
    while u + 4 < x1:
        flat(p["Marking"], u, -0.12, u + 4, 0.12, Y + 0.004)
        u += 10
    for v in (-HALF + 0.4, HALF - 0.6):
        flat(p["Marking"], x0, v, x1, v + 0.2, Y + 0.004)
    for v0, v1 in ((HALF, HALF + 2.0), (-HALF - 2.0, -HALF)):
        flat(p["Verge"], x0, v0, x1, v1, Y - 0.005, 2.0)
    kit.node("Highway", p)
    return kit.bytes()


def height(x, z):
    """Flat over the played area (the ground box of world.py and a margin), hills beyond."""
    dx = max(0.0, abs(x - 200) - 820)
    dz = max(0.0, abs(z) - 620)
    d = math.hypot(dx, dz)
    if d <= 0:
        return -0.02
    rise = min(1.0, d / 700.0)
    waves = 0.6 + 0.4 * math.sin(x * 0.004 + 1.3) * math.cos(z * 0.005 + 0.4)
    return -0.02 + rise * rise * 90.0 * waves + 12.0 * rise * math.sin(x * 0.013) * math.sin(z * 0.011)


def terrain():
    kit = Kit()
    kit.material("Grass", P.GRASS, ("grass", textures.grass))
    p = kit.parts()
    g = p["Grass"]
    xs = np.linspace(200 - 2600, 200 + 2600, 53)
    zs = np.linspace(-2600, 2600, 53)
    h = np.array([[height(x, z) for x in xs] for z in zs])
    base = len(g.p)
    for j, z in enumerate(zs):
        for i, x in enumerate(xs):
            hx = h[j, min(i + 1, len(xs) - 1)] - h[j, max(i - 1, 0)]
            hz = h[min(j + 1, len(zs) - 1), i] - h[max(j - 1, 0), i]
            n = np.array([-hx / (2 * (xs[1] - xs[0])), 1.0, -hz / (2 * (zs[1] - zs[0]))])
            n /= np.linalg.norm(n)
            g.p.append([round(float(x), 3), round(float(h[j, i]), 3), round(float(z), 3)])
            g.n.append([round(float(v), 5) for v in n])
            g.uv.append([round(float(x) / 8.0, 4), round(float(z) / 8.0, 4)])
    w = len(xs)
    for j in range(len(zs) - 1):
        for i in range(w - 1):
            a = base + j * w + i
            g.idx += [a, a + w, a + 1, a + 1, a + w, a + w + 1]
    kit.node("Terrain", p)
    return kit.bytes()
