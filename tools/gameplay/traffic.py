"""The city's AI traffic, put under /City so that it hides with the city: node paths along
every lane of the road grid (one path per lane segment and way on at its far junction,
each ending in a node that hands over to the paths of the segment it leads into), spawn
nodes, light groups at every junction but the four corners, a few speed-limit and
overtaking zones, and the spawner with its vehicle templates. The vehicle table starts
full: the cars stand at segment starts when the scene loads, and the spawner refills the
slot of any that is removed."""
import math

from scenelib import comp, obj
from world import LANE, ROAD_X, ROAD_Z, model, paint

ROOT = "/City/Traffic"
RIDE = 0.55              # a vehicle's origin above the road
JUNCTION_HALF = 10.0     # junction centre to stop line (the road is 14 m wide)
TURN_RADIUS = JUNCTION_HALF - LANE
LANE_STOPS = [10.0, 110.0]  # lane nodes, metres from the junction a segment leaves: start and stop line
VEHICLES = 40           # the most traffic vehicles alive at once
STARTS = [JUNCTION_HALF, 35.0, 60.0, 85.0]  # where cars may stand along a lane when the scene loads
VEHICLE_LAYER = 8
FAR_RADIUS = 60.0        # cars farther than this from the truck drive the cheap far tier
KEEP_CLEAR = 22.0        # no vehicle starts or spawns this near a mission stop or truck pose
APPROACH_CYCLE = 10.0    # light clock rate: 3 s yellow, 6 s green
LIGHT_ZONE_START = LANE_STOPS[-1] - 40  # a light's zone reaches 40 m back from its stop line
PASS_AFTER_TRUCK = 30.0  # overtaking stays allowed this far past a parked truck
CLEARANCE_CYCLE = 30.0   # the all-red pause after each turn, 3 s: the last car in clears the junction

# Lane segments where a mission parks the truck (filled by build from the missions).
PARKED = set()

# Directions: 0 east (+x), 1 north (+z), 2 west, 3 south.
STEP = [(1, 0), (0, 1), (-1, 0), (0, -1)]
SPACING = ROAD_X[1] - ROAD_X[0]
SIZE = len(ROAD_X)

# Lane segments (junction x index, z index, direction) with a posted limit, and those
# where passing is allowed: a few of the longer through routes.
SLOW_SEGMENTS = [(2, 2, 1), (2, 3, 3), (1, 1, 0), (2, 1, 2)]
OVERTAKE_SEGMENTS = [(0, 2, 0), (1, 2, 2), (3, 2, 0), (4, 2, 2), (1, 3, 1), (1, 4, 3), (3, 0, 1), (3, 1, 3)]
SLOW_LIMIT, NORMAL_LIMIT = 30, 45


def inside(x, z):
    return 0 <= x < SIZE and 0 <= z < SIZE


def ahead(x, z, d):
    return x + STEP[d][0], z + STEP[d][1]


def lane_point(seg, along):
    """A point of segment seg's lane, `along` metres from the junction it leaves."""
    x, z, d = seg
    dx, dz = STEP[d]
    return (ROAD_X[x] + dx * along + dz * LANE, ROAD_Z[z] + dz * along - dx * LANE)


def yaw(d):
    return 90.0 - 90.0 * d


def yaw_to(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def segments():
    return [(x, z, d) for x in range(SIZE) for z in range(SIZE) for d in range(4) if inside(*ahead(x, z, d))]


def exits(seg, turn=0):
    """The ways on at the far end of a segment (left, straight, right, those inside the
    grid), cycled to four entries so that every drawn decision leaves; `turn` varies which
    decision goes where from junction to junction. Oncoming traffic has green at the same
    time: a car turning left gives way to it."""
    x, z, d = seg
    bx, bz = ahead(x, z, d)
    ways = [w for w in ((d + 1) % 4, d, (d + 3) % 4) if inside(*ahead(bx, bz, w))]
    # No way leads into a lane where a mission parks the truck, where it could hem in
    # the cars behind it and the junction they queue back into (unless there is no other).
    ways = [w for w in ways if (bx, bz, w) not in PARKED] or ways
    return [ways[(i + turn) % len(ways)] for i in range(4)]


def path_name(seg, way):
    x, z, d = seg
    return f"Lane{x}{z}{'ENWS'[d]}{'ENWS'[way]}"


def path_ref(seg, way):
    return f"{ROOT}/Paths/{path_name(seg, way)}"


def node(name, p, heading, branches=(), spawn=False):
    comps = [comp("ESExtrudePath", Extrudedpath=list(branches))]
    if spawn:
        comps += [comp("ES_Assign_Path"), comp("BoxCollider", size=[3, 3, 5], isTrigger=True)]
    return obj(name, comps, position=[p[0], RIDE, p[1]], rotation=[0, heading, 0])


def turn_points(seg, way):
    """The lane through the far junction onto the next segment, ending on the next
    segment's first node. A turn is a quarter circle of TURN_RADIUS: a right turn hugs its
    corner from the stop line, a left turn runs on to 3 m short of the centre first, so
    that it keeps to its own quarter of the junction and two cars turning left from
    opposite sides pass each other."""
    x, z, d = seg
    jx, jz = ahead(x, z, d)
    end = lane_point((jx, jz, way), JUNCTION_HALF)
    if way == d:
        return [end]
    fwd, right = STEP[d], (STEP[d][1], -STEP[d][0])

    def world(f, r):
        return (ROAD_X[jx] + fwd[0] * f + right[0] * r, ROAD_Z[jz] + fwd[1] * f + right[1] * r)

    # In the junction's frame (f ahead, r to the right of the way in): the turn's centre.
    side = 1 if way == (d + 3) % 4 else -1
    cf, cr = (-LANE - TURN_RADIUS, LANE + TURN_RADIUS) if side == 1 else (LANE - TURN_RADIUS, LANE - TURN_RADIUS)
    angles = (45,) if side == 1 else (0, 45, 90)
    arc = [world(cf + TURN_RADIUS * math.sin(math.radians(a)), cr - side * TURN_RADIUS * math.cos(math.radians(a)))
           for a in angles]
    return arc + [end]


def lane_path(seg, way, spawn):
    """Segment seg's lane, then the way `way` through its far junction; the last node
    hands over to the paths of the segment it leads into."""
    nxt = (*ahead(seg[0], seg[1], seg[2]), way)
    pts = [lane_point(seg, a) for a in LANE_STOPS] + turn_points(seg, way)
    hand_over = [path_ref(nxt, w) for w in exits(nxt, nxt[0] + nxt[1])]
    nodes = []
    for i, p in enumerate(pts):
        last = i == len(pts) - 1
        heading = yaw_to(pts[i - 1], p) if last else yaw_to(p, pts[i + 1])
        nodes.append(node(f"Node{i}", p, heading, hand_over if last else (), spawn and i == 0))
    branch = not spawn
    return obj(path_name(seg, way), [comp("ES_Traffic_Node_Placer", ExtrudedPath=branch, NotSpawnPoint=branch),
                                     comp("ES_Path_Type", m_PathType=1)], nodes)


def clear_of(p, keep_clear):
    return all(math.dist(p, q) > KEEP_CLEAR for q in keep_clear)


def paths(keep_clear):
    """Every lane segment's paths; the first of each is its spawn path unless its start
    lies near a mission stop or truck pose."""
    out = []
    for seg in segments():
        ways = list(dict.fromkeys(exits(seg)))
        spawn = clear_of(lane_point(seg, JUNCTION_HALF), keep_clear)
        out += [lane_path(seg, way, spawn and i == 0) for i, way in enumerate(ways)]
    return obj("Paths", children=out)


def lamp_post(name):
    """Pole, housing and the three lamps, beside the road to the right of the lane."""
    lamps = [model(colour, f"traffic_light.glb#Lamp{colour}", [4.5, 4.6 - 0.42 * i, -0.24])
             for i, colour in enumerate(("Red", "Yellow", "Green"))]
    parts = [model("Post", "traffic_light.glb", [4.5, 0, 0])]
    ctrl = comp("ES_TrafficLight_Controller", CycleSpeed=APPROACH_CYCLE, RedLight=f"{name}/Red",
                YellowLight=f"{name}/Yellow", GreenLight=f"{name}/Green")
    return ctrl, parts + lamps


def light_groups():
    """Two groups in step at every junction but the corners (where the two turns never
    cross), one for the eastbound and northbound approaches, one for the westbound and
    southbound: opposing approaches move together, east-west then north-south, each turn
    followed by an all-red pause. A side with no approach gets a light without a zone, so
    that the two groups keep in step."""
    groups = []
    for x in range(SIZE):
        for z in range(SIZE):
            approaches = [d for d in range(4) if inside(x - STEP[d][0], z - STEP[d][1])]
            if len(approaches) < 3:
                continue
            for half, dirs in (("A", (0, 1)), ("B", (2, 3))):
                group = f"{ROOT}/Lights/Junction{x}{z}{half}"
                children, order = [], []
                for d in dirs:
                    if d in approaches:
                        seg = (x - STEP[d][0], z - STEP[d][1], d)
                        name = f"Approach{'ENWS'[d]}"
                        ctrl, parts = lamp_post(f"{group}/{name}")
                        p = lane_point(seg, LANE_STOPS[-1])
                        # The light stands at the stop line; its zone reaches 40 m back along the lane.
                        children.append(obj(name, [comp("BoxCollider", size=[5, 3, 40], center=[0, 1.5, -20],
                                                        isTrigger=True), ctrl], parts, position=[p[0], 0, p[1]],
                                            rotation=[0, yaw(d), 0], tag="TrafficLight"))
                    else:
                        name = f"NoApproach{'ENWS'[d]}"
                        children.append(obj(name, [comp("ES_TrafficLight_Controller", CycleSpeed=APPROACH_CYCLE)]))
                    children.append(obj(f"Clear{'ENWS'[d]}", [comp("ES_TrafficLight_Controller",
                                                                   CycleSpeed=CLEARANCE_CYCLE)]))
                    order += [f"{group}/{name}", f"{group}/Clear{'ENWS'[d]}"]
                # Neighbouring junctions start half a round apart.
                groups.append(obj(f"Junction{x}{z}{half}", [comp("ES_TrafficLight_Manager",
                                                                  m_trafficlightcontroller=order,
                                                                  current=(x + z) % 2 * 2)], children))
    return obj("Lights", children=groups)


def lane_zone(name, tag, seg, start, end, extra=()):
    """A trigger volume over one lane from `start` to `end` metres along its segment."""
    p = lane_point(seg, (start + end) / 2)
    return obj(name, [comp("BoxCollider", size=[5, 3, end - start], center=[0, 1.5, 0], isTrigger=True)] + list(extra),
               position=[p[0], 0, p[1]], rotation=[0, yaw(seg[2]), 0], tag=tag)


def lane_at(p):
    """The lane segment and the metres along it of a point on a lane, or None."""
    for seg in segments():
        x, z, d = seg
        dx, dz = STEP[d]
        start = lane_point(seg, 0.0)
        along = (p[0] - start[0]) * dx + (p[1] - start[1]) * dz
        across = (p[0] - start[0]) * dz - (p[1] - start[1]) * dx
        if abs(across) < 1.0 and LANE_STOPS[0] <= along <= LANE_STOPS[-1]:
            return seg, along
    return None


def parking_lanes(truck_poses):
    """Where a mission parks the truck on a lane short of its light's zone: overtaking is
    allowed from the lane's start to past the truck, so that cars drive round it while it
    stands (within a light's zone they queue)."""
    out = []
    for p in truck_poses:
        found = lane_at(p)
        if found and found not in out and found[1] + PASS_AFTER_TRUCK < LIGHT_ZONE_START:
            out.append(found)
    return out


def zones(truck_poses=()):
    out = []
    for i, (seg, along) in enumerate(parking_lanes(truck_poses)):
        out.append(lane_zone(f"PassTruck{i}", "OverTake", seg, LANE_STOPS[0] + 2, LANE_STOPS[0] + 4))
        end = along + PASS_AFTER_TRUCK
        out.append(lane_zone(f"EndPassTruck{i}", "DoNotOverTake", seg, end, end + 2))
    for i, seg in enumerate(SLOW_SEGMENTS):
        out.append(lane_zone(f"Slow{i}", "SpeedLimit", seg, 14, 100, [comp("ES_SetSpeedLimit", SpeedLimit=SLOW_LIMIT)]))
        out.append(lane_zone(f"EndSlow{i}", "SpeedLimit", seg, 103, 105,
                             [comp("ES_SetSpeedLimit", SpeedLimit=NORMAL_LIMIT)]))
    for i, seg in enumerate(OVERTAKE_SEGMENTS):
        out.append(lane_zone(f"Pass{i}", "OverTake", seg, 15, 17))
        out.append(lane_zone(f"EndPass{i}", "DoNotOverTake", seg, 61, 63))
    return obj("Zones", children=out)


def speed_zone_refs():
    return [f"{ROOT}/Zones/Slow{i}" for i in range(len(SLOW_SEGMENTS))]


# The vehicle templates: (name, colour, mass kg, collider box, track, wheelbase, wheel
# radius, motor and brake torque N·m, cruising speed, following gap, passing reach). Cars
# are never passed (reach 0); the slower van lets followers close to 10 m and passes
# those within 18 m.
KINDS = [
    ("sedan", [0.72, 0.12, 0.10, 1], 1200, (1.8, 1.2, 4.2), 1.6, 2.6, 0.35, 300, 1200, 45, 20, 0),
    ("hatch", [0.16, 0.36, 0.70, 1], 1000, (1.7, 1.3, 3.6), 1.5, 2.3, 0.33, 260, 1000, 45, 18, 0),
    ("van", [0.90, 0.90, 0.86, 1], 2200, (2.0, 2.0, 5.2), 1.8, 3.2, 0.40, 550, 2200, 36, 10, 18),
]
MODELS = {"sedan": "car_sedan.glb", "hatch": "car_hatch.glb", "van": "car_van.glb"}  # content/models/
# The paints of the cars standing in the city when it loads, one after another.
PAINTS = [[0.85, 0.27, 0.23, 1], [0.44, 0.72, 0.9, 1], [0.96, 0.96, 0.94, 1], [0.96, 0.77, 0.26, 1],
          [0.5, 0.78, 0.66, 1], [0.12, 0.23, 0.34, 1], [0.95, 0.55, 0.16, 1], [0.72, 0.75, 0.78, 1]]


def overtaking_nodes(side, half):
    """The nodes a follower drives along to pass this vehicle: out beside it, towards the
    centre line for the left side, and back in ahead of it."""
    s = -1 if side == "Left" else 1
    pts = [(3.0 * s, -half - 1), (3.0 * s, half + 4), (1.5 * s, half + 11), (0, half + 17)]
    return obj("OverTake" + side, children=[obj(f"Node{i}", position=[x, 0, z]) for i, (x, z) in enumerate(pts)])


def car_lamps(label):
    """The car's lit lamps, hidden until its CarLights shows them."""
    lamps = MODELS[label].replace(".glb", "_lamps.glb")
    return [model(n, f"{lamps}#{n}", active=False) for n in ("BrakeLit", "IndicatorL", "IndicatorR")]


def vehicle(kind, name=None, position=None, heading=0.0, path=None, node=0, colour=None):
    """A vehicle template, or with a name and a path one standing in the scene (whose
    references name it by its full path, where a template's start with "./")."""
    label, kind_colour, mass, size, track, base, radius, torque, brake, speed, apart, reach = kind
    colour = colour or kind_colour
    w, h, length = size
    wheels, meshes = [], []
    for tag, x, z in (("FL", -track / 2, base / 2), ("FR", track / 2, base / 2),
                      ("RL", -track / 2, -base / 2), ("RR", track / 2, -base / 2)):
        wheels.append(obj("Wheel" + tag, [comp("PhysicsWheel", radius=radius, suspensionDistance=0.3)],
                          position=[x, 0, z]))
        meshes.append(obj("Mesh" + tag, children=[model("Tyre", f"{MODELS[label]}#Wheel{tag}")], position=[x, 0, z]))
    body = [model("Body", MODELS[label], materials=paint(colour))] + car_lamps(label)
    me = f"{ROOT}/Vehicles/{name}/" if path else "./"
    ai = comp("ES_AI_Traffic_Controller",
              m_wheelsettings={"m_frontwheel": {"m_frontwheelcollider": [me + "WheelFL", me + "WheelFR"],
                                                "m_frontwheelmeshes": [me + "MeshFL", me + "MeshFR"]},
                               "m_rearwheel": {"m_rearwheelcollider": [me + "WheelRL", me + "WheelRR"],
                                               "m_rearwheelmeshes": [me + "MeshRL", me + "MeshRR"]}},
              m_MotorTorque=torque, m_BrakeTorque=brake, m_turnspeed=6, m_maxsteerangle=32,
              overTakeSpeed=speed + 15, overtaketorque=torque * 1.6, startspeed=speed, distnaceapartAI=apart,
              overtakingdist=reach, distanceapart=5, distapartovertakenodes=4.5, maxsidedot=2.5, skinwidth=1.2,
              sharpanglespeed=15, mask=1 << VEHICLE_LAYER,
              OverPathParent_Left=me + "OverTakeLeft", OverPathParent_Right=me + "OverTakeRight")
    if path:
        ai["path"] = path
        ai["m_speedregulator"] = f"{ROOT}/SpawnPoint"
        if node:
            ai["currentnode"] = node
    return obj(name or label.capitalize(), [
        comp("RigidBody", mass=mass),
        comp("BoxCollider", size=list(size), center=[0, h / 2 - 0.2, 0]),
        ai, comp("ES_Destroy_AI"), comp("CarLights", brakeLamp=me + "BrakeLit", leftLamp=me + "IndicatorL",
                                        rightLamp=me + "IndicatorR")],
        wheels + meshes + body + [overtaking_nodes("Left", length / 2), overtaking_nodes("Right", length / 2)],
        position=position if position is None else [position[0], RIDE, position[1]],
        rotation=[0, heading, 0], tag="TrafficAIVehicle", layer=VEHICLE_LAYER)


def starting_vehicles(keep_clear):
    """Cars standing along the lane segments, clear of the missions: first one at the start
    of every other segment, then of the others, then farther along each, each on one of
    its segment's paths (driving to its second node when it stands past the first), until
    the table is full."""
    starts = []
    for along in STARTS:
        lanes = [seg for seg in segments() if clear_of(lane_point(seg, along), keep_clear)]
        starts += [(seg, along) for seg in lanes[::2] + lanes[1::2]]
    out = []
    for k, (seg, along) in enumerate(starts[:VEHICLES]):
        ways = list(dict.fromkeys(exits(seg)))
        out.append(vehicle(KINDS[k % len(KINDS)], f"Car{k}", lane_point(seg, along), yaw(seg[2]),
                           path_ref(seg, ways[k % len(ways)]), 0 if along <= JUNCTION_HALF else 1,
                           PAINTS[k % len(PAINTS)]))
    return obj("Vehicles", children=out)


def mission_points(objects, names=None):
    """Where the missions stop or pose the truck: every stop and marker under /Missions
    (their parents are unrotated groups at the origin, so positions simply add up), or
    only those called one of `names`."""
    points = []

    def walk(o, offset):
        p = o.get("position", [0, 0, 0])
        at = (offset[0] + p[0], offset[1] + p[2])
        if "position" in o and (names is None or o["name"] in names):
            points.append(at)
        for child in o.get("children", []):
            walk(child, at)

    for o in objects:
        if o["name"] == "Missions":
            walk(o, (0, 0))
    return points


def build(objects):
    """Puts the traffic under the /City object of `objects`, clear of every mission's stops
    and truck poses; returns the vehicle templates for the scene's template table."""
    keep_clear = mission_points(objects)
    trucks = mission_points(objects, ("Truck", "TruckStart"))
    PARKED.clear()
    PARKED.update(found[0] for found in map(lane_at, trucks) if found)
    vehicles = starting_vehicles(keep_clear)
    table = [f"{ROOT}/Vehicles/{v['name']}" for v in vehicles["children"]]
    lights = light_groups()
    spawner = obj("SpawnPoint", [comp("ES_AI_Speed_regulator", Amount=VEHICLES, spawndelay=5, farRadius=FAR_RADIUS,
                                      SpwanVehiclePrefab=[k[0] for k in KINDS],
                                      m_trafficcontroller=table, Spawnvehicle=table)])
    watch = obj("Watch", [comp("TrafficWatch", spawner=f"{ROOT}/SpawnPoint",
                               roads=[f"/City/Roads/Road{i}" for i in range(len(ROAD_X) + len(ROAD_Z))],
                               lights=[f"{ROOT}/Lights/{g['name']}/{c['name']}" for g in lights["children"]
                                       for c in g["children"] if c["name"].startswith("Approach")],
                               speedZones=speed_zone_refs())], active=False)
    city = next(o for o in objects if o["name"] == "City")
    city["children"].append(obj("Traffic", children=[spawner, paths(keep_clear), lights, zones(trucks), vehicles, watch]))
    return {k[0]: vehicle(k) for k in KINDS}
