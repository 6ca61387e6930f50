"""The world every mission shares: the ground, a city on a road grid with blocks of
buildings, and an off-road area east of it joined by a highway."""
from scenelib import box, comp, obj

# The city grid: north-south roads at these x, east-west roads at these z (metres).
ROAD_X = [-240, -120, 0, 120, 240]
ROAD_Z = [-240, -120, 0, 120, 240]
ROAD_WIDTH = 14.0
LANE = 3.5                 # lane centre from the road's centre line (drive on the right)
CITY_EDGE = 260.0          # roads run from -CITY_EDGE to +CITY_EDGE
SIDEWALK = 6.0
HIGHWAY_END_X = 700.0      # the east-west road z = 0 runs on to the off-road area
OFFROAD = (320.0, 700.0, -220.0, 220.0)  # x min, x max, z min, z max
WORLD_MIN, WORLD_MAX = (-600.0, -600.0), (1000.0, 600.0)  # the ground's corners (x, z)
FENCE = (4.0, 3.0)         # the world's edge: thickness and height, metres
HEDGE = [0.18, 0.34, 0.16, 1]

ASPHALT = [0.22, 0.22, 0.24, 1]
LINE = [0.9, 0.9, 0.85, 1]
GRASS = [0.32, 0.52, 0.26, 1]
DIRT = [0.55, 0.42, 0.28, 1]
BUILDING_COLORS = [[0.72, 0.66, 0.58, 1], [0.58, 0.62, 0.70, 1], [0.80, 0.76, 0.70, 1], [0.62, 0.52, 0.48, 1],
                   [0.66, 0.70, 0.64, 1]]


def city_roads():
    """The centre lines of the city's roads as ((x0, z0), (x1, z1)) segments."""
    lines = [((x, -CITY_EDGE), (x, CITY_EDGE)) for x in ROAD_X]
    return lines + [((-CITY_EDGE, z), (CITY_EDGE, z)) for z in ROAD_Z]


def highway():
    """The road from the city's east edge out to the off-road area."""
    return [((CITY_EDGE, 0.0), (HIGHWAY_END_X, 0.0))]


def roads():
    return city_roads() + highway()


def tracks():
    """The off-road track's centre line (driven on dirt, drawn by `offroad`)."""
    return [((600.0, -60.0), (600.0, 100.0))]


def model(name, file, position=None, rotation=None, active=True, materials=None, children=None, extra=None):
    """An object drawn as the model `file` of content/models ("truck.glb" or "truck.glb#Wheel")."""
    renderer = comp("MeshRenderer", mesh="models/" + file)
    if materials:
        renderer["materials"] = materials
    return obj(name, [renderer] + (extra or []), children, position, rotation, active)


def paint(colour):
    """Repaints a model's "Paint" material in `colour`."""
    return [{"name": "Paint", "color": colour}]


def ground():
    """The played ground is a flat box, fenced at its edges so that nothing drives off the
    world; the land drawn over it rises to hills beyond."""
    (x0, z0), (x1, z1) = WORLD_MIN, WORLD_MAX
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    return [
        obj("Ground", [comp("BoxCollider", size=[w, 1, d])], [model("Land", "terrain.glb", [-200, 0.5, 0])],
            position=[cx, -0.5, cz]),
        box("FenceWest", [FENCE[0], FENCE[1], d], HEDGE, [x0 - FENCE[0] / 2, FENCE[1] / 2, cz]),
        box("FenceEast", [FENCE[0], FENCE[1], d], HEDGE, [x1 + FENCE[0] / 2, FENCE[1] / 2, cz]),
        box("FenceSouth", [w, FENCE[1], FENCE[0]], HEDGE, [cx, FENCE[1] / 2, z0 - FENCE[0] / 2]),
        box("FenceNorth", [w, FENCE[1], FENCE[0]], HEDGE, [cx, FENCE[1] / 2, z1 + FENCE[0] / 2]),
    ]


def road_surfaces(name, lines, surface):
    """The roads' extents, which the traffic watch reads (not drawn: the model `surface`
    draws the asphalt, markings and pavements)."""
    children = []
    for i, ((x0, z0), (x1, z1)) in enumerate(lines):
        along_z = x0 == x1
        length = abs(z1 - z0) if along_z else abs(x1 - x0)
        centre = [(x0 + x1) / 2, 0.01, (z0 + z1) / 2]
        size = [ROAD_WIDTH, 0.02, length] if along_z else [length, 0.02, ROAD_WIDTH]
        children.append(obj(f"Road{i}", [comp("MeshRenderer", mesh="Box", size=size, color=ASPHALT, enabled=False)],
                            position=centre))
    return obj(name, children=[model("Surface", surface)] + children)


# The buildings' kinds in the order the lots take them (models/building_KIND.glb), and
# their heights in metres (ground floor, floors of 3.2 m, parapet).
BUILDING_KINDS = [("office_tall", 33.4), ("brick_mid", 17.4), ("plaster_mid", 20.6), ("office_mid", 23.8),
                  ("brick_low", 14.2), ("plaster_low", 14.2)]
POLICE_LOT = 21  # the lot of the police station (beside the toll road at x = 0)


def buildings():
    """Four buildings in every block, set back behind the sidewalks."""
    children = []
    k = 0
    for xi in range(len(ROAD_X) - 1):
        for zi in range(len(ROAD_Z) - 1):
            x_lo = ROAD_X[xi] + ROAD_WIDTH / 2 + SIDEWALK
            x_hi = ROAD_X[xi + 1] - ROAD_WIDTH / 2 - SIDEWALK
            z_lo = ROAD_Z[zi] + ROAD_WIDTH / 2 + SIDEWALK
            z_hi = ROAD_Z[zi + 1] - ROAD_WIDTH / 2 - SIDEWALK
            half_x, half_z = (x_hi - x_lo) / 2, (z_hi - z_lo) / 2
            for qx in range(2):
                for qz in range(2):
                    kind, height = BUILDING_KINDS[(k * 5 + xi) % len(BUILDING_KINDS)]
                    if k == POLICE_LOT:
                        kind, height = "police", 13.4
                    w, d = half_x - 4, half_z - 4
                    cx = x_lo + half_x * qx + half_x / 2
                    cz = z_lo + half_z * qz + half_z / 2
                    file = "police_station.glb" if kind == "police" else f"building_{kind}.glb"
                    children.append(obj(f"Building{k}", [comp("BoxCollider", size=[w, height, d])],
                                        [model("Model", file, [0, -height / 2, 0], [0, 90 * ((k * 3) % 4), 0])],
                                        position=[cx, height / 2, cz]))
                    k += 1
    return obj("Buildings", children=children)


def offroad():
    """The off-road area: dirt, a track and rocks beside it. Shown in the off-road mission."""
    x0, x1, z0, z1 = OFFROAD
    rocks = []
    for i in range(24):
        x = x0 + 30 + (i * 53) % (x1 - x0 - 60)
        z = z0 + 20 + (i * 97) % (z1 - z0 - 40)
        if abs(z) < 20 or abs(z - 80) < 16:  # keep the track clear
            z += 40
        size = 2 + (i % 3)
        rocks.append(box(f"Rock{i}", [size, size * 0.7, size], [0.45, 0.43, 0.40, 1], [x, size * 0.35, z]))
    return obj("OffRoad", children=[
        road_surfaces("Highway", highway(), "highway.glb"),
        box("Dirt", [x1 - x0, 0.02, z1 - z0], DIRT, [(x0 + x1) / 2, 0.005, (z0 + z1) / 2], collider=False),
        box("Track", [20, 0.03, 160], [0.48, 0.36, 0.24, 1], [600, 0.012, 20], collider=False),
        obj("Rocks", children=rocks),
    ])


def sky():
    """The sun, the sky and a light haze over the city."""
    return obj("Sky", [comp("Light", color=[1.0, 0.96, 0.88], intensity=1.0, ambientColor=[0.38, 0.42, 0.5],
                            shadows=True),
                       comp("Atmosphere", skyColor=[0.36, 0.58, 0.88], horizonColor=[0.78, 0.86, 0.94],
                            fogColor=[0.76, 0.82, 0.9], fogStart=150, fogEnd=700)], rotation=[50, -30, 0])


def street_props():
    """Trees and lamps along the pavements, benches here and there; a fence round the played land."""
    trees, lamps, benches = [], [], []
    edge = ROAD_WIDTH / 2 + SIDEWALK - 1.2
    for i, x in enumerate(ROAD_X):
        for side in (-1, 1):
            for j, z in enumerate(range(-int(CITY_EDGE) + 20, int(CITY_EDGE) - 10, 20)):
                if min(abs(z - rz) for rz in ROAD_Z) < ROAD_WIDTH / 2 + SIDEWALK + 3:
                    continue
                n = len(trees) + len(lamps)
                if (j + i) % 3 == 0:
                    lamps.append(model(f"Lamp{len(lamps)}", "lamp.glb", [x + side * (edge + 0.6), 0.15, z],
                                       [0, 90 if side < 0 else 270, 0]))
                else:
                    kind = "tree_round.glb" if n % 3 else "tree_pine.glb"
                    trees.append(model(f"Tree{len(trees)}", kind, [x + side * edge, 0.15, z], [0, (n * 47) % 360, 0]))
                if (j + i + side) % 7 == 0:
                    benches.append(model(f"Bench{len(benches)}", "bench.glb", [x + side * (edge - 1.5), 0.15, z + 6],
                                         [0, 90 if side > 0 else 270, 0]))
    for i, z in enumerate(ROAD_Z):
        for side in (-1, 1):
            for j, x in enumerate(range(-int(CITY_EDGE) + 20, int(CITY_EDGE) - 10, 20)):
                if min(abs(x - rx) for rx in ROAD_X) < ROAD_WIDTH / 2 + SIDEWALK + 3:
                    continue
                if (j + i) % 2 == 0:
                    kind = "tree_round.glb" if (i + j) % 4 else "tree_pine.glb"
                    trees.append(model(f"Tree{len(trees)}", kind, [x, 0.15, z + side * edge], [0, (j * 61) % 360, 0]))
    fence = []
    x0, x1, z0, z1 = 200 - 780, 200 + 780, -580, 580
    for k, x in enumerate(range(int(x0) + 20, int(x1), 40)):
        fence += [model(f"FenceS{k}", "fence.glb", [x, 0, z0]), model(f"FenceN{k}", "fence.glb", [x, 0, z1])]
    for k, z in enumerate(range(z0 + 20, z1, 40)):
        fence += [model(f"FenceW{k}", "fence.glb", [x0, 0, z], [0, 90, 0]),
                  model(f"FenceE{k}", "fence.glb", [x1, 0, z], [0, 90, 0])]
    return obj("Streets", children=[obj("Trees", children=trees), obj("Lamps", children=lamps),
                                    obj("Benches", children=benches), obj("Fence", children=fence)])


def build():
    return [sky()] + ground() + [obj("City", children=[road_surfaces("Roads", city_roads(), "streets.glb"), buildings(),
                                                       street_props()]), offroad()]
