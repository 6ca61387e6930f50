"""Low-poly geometry for the game's models: flat-shaded convex pieces (bevelled
boxes, tapered blocks, cylinders, cones) and smooth spheres, in metres, in the
game's axes (x right, y up, z forward). Faces get texture coordinates projected on
their main axis, one texture repeat every `tile` metres, v running down."""
import math

import numpy as np


class Geometry:
    def __init__(self):
        self.p, self.n, self.uv, self.idx = [], [], [], []

    def empty(self):
        return not self.idx

    def arrays(self):
        return (np.array(self.p, dtype=np.float64), np.array(self.n, dtype=np.float64),
                np.array(self.uv, dtype=np.float64), np.array(self.idx, dtype=np.uint32))

    def polygon(self, points, centre=None, tile=1.0, uvs=None):
        """A flat convex polygon; its normal faces away from `centre` (a point inside
        the solid it bounds) when given, else follows the points' winding."""
        pts = [np.array(q, dtype=np.float64) for q in points]
        normal = np.zeros(3)
        for i in range(1, len(pts) - 1):
            normal += np.cross(pts[i] - pts[0], pts[i + 1] - pts[0])
        length = np.linalg.norm(normal)
        if length < 1e-12:
            return
        normal /= length
        if centre is not None and np.dot(normal, np.mean(pts, axis=0) - np.array(centre)) < 0:
            pts.reverse()
            normal = -normal
            if uvs is not None:
                uvs = list(reversed(uvs))
        # The triangles must wind counter-clockwise seen from outside (the game's axes are left-handed,
        # so that is clockwise in the maths above): reversed once more for the writer's mirror.
        base = len(self.p)
        ax = int(np.argmax(np.abs(normal)))
        for k, q in enumerate(pts):
            self.p.append([round(float(v), 5) for v in q])
            self.n.append([round(float(v), 5) for v in normal])
            if uvs is not None:
                u, v = uvs[k]
            elif ax == 1:
                u, v = q[0] / tile, q[2] / tile
            elif ax == 0:
                u, v = q[2] * math.copysign(1, normal[0]) / tile, -q[1] / tile
            else:
                u, v = -q[0] * math.copysign(1, normal[2]) / tile, -q[1] / tile
            self.uv.append([round(float(u), 5), round(float(v), 5)])
        for i in range(1, len(pts) - 1):
            self.idx += [base, base + i + 1, base + i]

    def add(self, other):
        base = len(self.p)
        self.p += other.p
        self.n += other.n
        self.uv += other.uv
        self.idx += [i + base for i in other.idx]
        return self


def hexahedron(g, c, tile=1.0):
    """A convex block from 8 corners: c[0..3] the bottom ring, c[4..7] the top ring, same order."""
    centre = np.mean(np.array(c, dtype=np.float64), axis=0)
    g.polygon([c[0], c[1], c[2], c[3]], centre, tile)
    g.polygon([c[4], c[5], c[6], c[7]], centre, tile)
    for i in range(4):
        j = (i + 1) % 4
        g.polygon([c[i], c[j], c[j + 4], c[i + 4]], centre, tile)
    return g


def block(g, size, centre=(0, 0, 0), top_inset=(0, 0), top_shift=(0, 0), tile=1.0):
    """A box of `size`, its top face narrowed by `top_inset` (x, z) and shifted by `top_shift`."""
    sx, sy, sz = (s / 2 for s in size)
    cx, cy, cz = centre
    ix, iz = top_inset
    tx, tz = top_shift
    bottom = [(cx - sx, cy - sy, cz - sz), (cx + sx, cy - sy, cz - sz), (cx + sx, cy - sy, cz + sz),
              (cx - sx, cy - sy, cz + sz)]
    top = [(cx - sx + ix + tx, cy + sy, cz - sz + iz + tz), (cx + sx - ix + tx, cy + sy, cz - sz + iz + tz),
           (cx + sx - ix + tx, cy + sy, cz + sz - iz + tz), (cx - sx + ix + tx, cy + sy, cz + sz - iz + tz)]
    return hexahedron(g, bottom + top, tile)


def bevel_box(g, size, centre=(0, 0, 0), bevel=0.05, tile=1.0):
    """A box of `size` with every edge cut at 45 degrees by `bevel` metres."""
    h = [s / 2 for s in size]
    b = min(bevel, *(v * 0.45 for v in h))
    c = np.array(centre, dtype=np.float64)
    if b <= 1e-4:
        return block(g, size, centre, tile=tile)

    def pt(v):
        return tuple(c + np.array(v))

    for axis in range(3):
        u, w = (axis + 1) % 3, (axis + 2) % 3
        for s in (-1, 1):
            quad = []
            for du, dw in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                v = [0.0, 0.0, 0.0]
                v[axis], v[u], v[w] = s * h[axis], du * (h[u] - b), dw * (h[w] - b)
                quad.append(pt(v))
            g.polygon(quad, centre, tile)
    for axis in range(3):  # the edges along `axis`
        u, w = (axis + 1) % 3, (axis + 2) % 3
        for su in (-1, 1):
            for sw in (-1, 1):
                quad = []
                for sa, (bu, bw) in ((-1, (0, b)), (1, (0, b)), (1, (b, 0)), (-1, (b, 0))):
                    v = [0.0, 0.0, 0.0]
                    v[axis] = sa * (h[axis] - b)
                    v[u] = su * (h[u] - bu)
                    v[w] = sw * (h[w] - bw)
                    quad.append(pt(v))
                g.polygon(quad, centre, tile)
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                g.polygon([pt((sx * h[0], sy * (h[1] - b), sz * (h[2] - b))),
                           pt((sx * (h[0] - b), sy * h[1], sz * (h[2] - b))),
                           pt((sx * (h[0] - b), sy * (h[1] - b), sz * h[2]))], centre, tile)
    return g


def _axis_frame(axis):
    return {"x": (0, 1, 2), "y": (1, 2, 0), "z": (2, 0, 1)}[axis]


def cylinder(g, radius, length, centre=(0, 0, 0), axis="x", segments=12, caps=True, tile=1.0, radius2=None,
             cap_uv=None):
    """A prism of `segments` sides around `axis`, `length` long; `radius2` makes the far end a
    different size (a cone's frustum). Caps get planar coordinates, or `cap_uv` (centre, radius)
    of a round picture in the texture."""
    a, u, w = _axis_frame(axis)
    r2 = radius if radius2 is None else radius2
    c = np.array(centre, dtype=np.float64)

    def pt(t, ang, r):
        v = [0.0, 0.0, 0.0]
        v[a] = t
        v[u] = r * math.cos(ang)
        v[w] = r * math.sin(ang)
        return tuple(c + np.array(v))

    half = length / 2
    for i in range(segments):
        a0, a1 = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        quad = [pt(-half, a0, radius), pt(-half, a1, radius), pt(half, a1, r2), pt(half, a0, r2)]
        mid = tuple(c)
        uvs = [(i / segments * 3, 0), ((i + 1) / segments * 3, 0), ((i + 1) / segments * 3, 1),
               (i / segments * 3, 1)]
        g.polygon(quad, mid, tile, uvs=uvs)
    if caps:
        for t, r in ((-half, radius), (half, r2)):
            if r <= 1e-4:
                continue
            ring = [pt(t, 2 * math.pi * i / segments, r) for i in range(segments)]
            uvs = None
            if cap_uv:
                (cu, cv), cr = cap_uv
                uvs = [(cu + cr * math.cos(2 * math.pi * i / segments), cv + cr * math.sin(2 * math.pi * i / segments))
                       for i in range(segments)]
            g.polygon(ring, tuple(c), tile, uvs=uvs)
    return g


def cone(g, radius, height, base=(0, 0, 0), segments=8, tile=1.0):
    cx, cy, cz = base
    return cylinder(g, radius, height, (cx, cy + height / 2, cz), "y", segments, True, tile, radius2=0.0)


def sphere(g, radius, centre=(0, 0, 0), rings=6, segments=10, scale=(1, 1, 1)):
    """A smooth-shaded sphere (or an ellipsoid by `scale`)."""
    c = np.array(centre, dtype=np.float64)
    base = len(g.p)
    for r in range(rings + 1):
        phi = math.pi * r / rings
        for s in range(segments + 1):
            th = 2 * math.pi * s / segments
            n = np.array([math.sin(phi) * math.cos(th), math.cos(phi), math.sin(phi) * math.sin(th)])
            g.p.append([round(float(v), 5) for v in c + n * radius * np.array(scale)])
            nn = n / np.array(scale)
            nn /= np.linalg.norm(nn)
            g.n.append([round(float(v), 5) for v in nn])
            g.uv.append([s / segments, r / rings])
    for r in range(rings):
        for s in range(segments):
            i0 = base + r * (segments + 1) + s
            i1 = i0 + segments + 1
            g.idx += [i0, i0 + 1, i1, i0 + 1, i1 + 1, i1]
    return g


def quad_strip(g, points, centre, tile=1.0):
    """Flat faces between consecutive pairs of a closed outline's points (a list of quads)."""
    for quad in points:
        g.polygon(quad, centre, tile)
    return g
