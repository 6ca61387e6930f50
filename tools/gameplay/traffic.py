"""The city's traffic: AI vehicles circling blocks in the right-hand lane (right turns
only, so no two paths cross), a light group at one junction, a speed-limit zone, an
overtaking stretch, and the spawner with its vehicle templates."""
import math

from scene import comp, obj
from world import LANE, ROAD_X, ROAD_Z

RIDE = 0.55            # height of a vehicle's origin above the road
STEP = 10.0            # metres between the nodes of a path
CORNER = 5.0           # radius of a path's rounded corner
TRAFFIC_LAYER = 8      # the vehicles' layer, the only one their sensors see
# The blocks the traffic circles, by the indexes of their west and south roads.
BLOCKS = [(0, 0), (1, 2), (2, 1), (3, 3), (0, 3), (3, 0)]


def yaw_to(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def straight(a, b):
    n = max(1, int(math.dist(a, b) // STEP))
    return [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n)]


def rounded(corners):
    """A closed polyline through `corners`, each corner rounded by a quadratic curve."""
    points = []
    for i, c in enumerate(corners):
        a, b = corners[i - 1], corners[(i + 1) % len(corners)]
        ua = [(a[k] - c[k]) / math.dist(a, c) for k in (0, 1)]
        ub = [(b[k] - c[k]) / math.dist(b, c) for k in (0, 1)]
        start = (c[0] + ua[0] * CORNER, c[1] + ua[1] * CORNER)
        end = (c[0] + ub[0] * CORNER, c[1] + ub[1] * CORNER)
        for j in range(5):
            t = j / 4
            points.append(((1 - t) ** 2 * start[0] + 2 * t * (1 - t) * c[0] + t * t * end[0],
                           (1 - t) ** 2 * start[1] + 2 * t * (1 - t) * c[1] + t * t * end[1]))
        following = corners[(i + 1) % len(corners)]
        points += straight((c[0] + ub[0] * (CORNER + STEP), c[1] + ub[1] * (CORNER + STEP)),
                           (following[0] - ub[0] * (CORNER + STEP), following[1] - ub[1] * (CORNER + STEP)))
    return points


def block_loop(xi, zi):
    """Clockwise round block (xi, zi) in the right-hand lane: north on its west road, east
    on its north road, south on its east road, west on its south road."""
    x0, x1 = ROAD_X[xi] + LANE, ROAD_X[xi + 1] - LANE
    z0, z1 = ROAD_Z[zi] + LANE, ROAD_Z[zi + 1] - LANE
    return rounded([(x0, z0), (x0, z1), (x1, z1), (x1, z0)])


def node(name, p, nxt, branches=(), spawn=False):
    components = [comp("ESExtrudePath", Extrudedpath=list(branches))]
    if spawn:
        components += [comp("ES_Assign_Path"), comp("BoxCollider", size=[3, 3, 5], isTrigger=True)]
    return obj(name, components, position=[p[0], RIDE, p[1]], rotation=[0, yaw_to(p, nxt), 0])


def path(name, points, after, branch):
    """One path of nodes; its last node hands the vehicle on to path `after`."""
    nodes = []
    for i, p in enumerate(points):
        nxt = points[i + 1] if i + 1 < len(points) else p
        last = i + 1 == len(points)
        nodes.append(node(f"Node{i}", p, nxt if not last else (2 * p[0] - points[i - 1][0], 2 * p[1] - points[i - 1][1]),
                          [after] * 4 if last else (), spawn=i == 0 and not branch))
    return obj(name, [comp("ES_Traffic_Node_Placer", ExtrudedPath=branch, NotSpawnPoint=branch),
                      comp("ES_Path_Type", m_PathType=1)], nodes)


def loops():
    """Each block's loop as two paths handing over to each other: the first half spawns."""
    paths = []
    for k, (xi, zi) in enumerate(BLOCKS):
        points = block_loop(xi, zi)
        half = len(points) // 2
        a, b = f"Loop{k}A", f"Loop{k}B"
        paths.append(path(a, points[:half + 1], f"/Traffic/Paths/{b}", False))
        paths.append(path(b, points[half:] + [points[0]], f"/Traffic/Paths/{a}", True))
    return obj("Paths", children=paths)


def zone(name, tag, p, yaw, size, centre=(0, 1.5, 0), extra=(), children=()):
    return obj(name, [comp("BoxCollider", size=list(size), center=list(centre), isTrigger=True)] + list(extra),
               list(children), position=[p[0], 0, p[1]], rotation=[0, yaw, 0], tag=tag)


def light(name, p, yaw):
    lamps = [obj(colour, [comp("MeshRenderer", mesh="Sphere", size=[0.4, 0.4, 0.4], color=rgba)], position=[4, 4, 0])
             for colour, rgba in (("Red", [1, 0, 0, 1]), ("Yellow", [1, 1, 0, 1]), ("Green", [0, 1, 0, 1]))]
    path_to = f"/Traffic/Lights/{name}"
    controller = comp("ES_TrafficLight_Controller", RedLight=f"{path_to}/Red", YellowLight=f"{path_to}/Yellow",
                      GreenLight=f"{path_to}/Green")
    # The light stands at the stop line; its zone reaches 30 m back along the lane.
    return zone(name, "TrafficLight", p, yaw, (7, 3, 30), (0, 1.5, -15), [controller], lamps)


def lights():
    """A light group at the junction (-120, 0): the loops of blocks (0, 1) and (1, 2) meet it."""
    x, z = ROAD_X[1], ROAD_Z[2]
    return [obj("Lights", children=[light("NorthBound", (x + LANE, z - 10), 0),
                                    light("SouthBound", (x - LANE, z + 10), 180)]),
            obj("LightGroup", [comp("ES_TrafficLight_Manager", m_trafficlightcontroller=[
                "/Traffic/Lights/NorthBound", "/Traffic/Lights/SouthBound"])])]


def zones():
    """A 30 km/h stretch and an overtaking stretch on block (0, 0)'s west road."""
    x = ROAD_X[0] + LANE
    return obj("Zones", children=[
        zone("SlowZone", "SpeedLimit", (x, -200), 0, (7, 3, 30), extra=[comp("ES_SetSpeedLimit", SpeedLimit=30)]),
        zone("OverTakeStart", "OverTake", (x, -170), 0, (7, 3, 2)),
        zone("OverTakeEnd", "DoNotOverTake", (x, -140), 0, (7, 3, 2))])


def vehicle(name, mass, box, track, base, radius, torque, brake, speed, apart, pass_within, overtake_speed, colour):
    wheels, meshes = [], []
    for label, x, z in (("FL", -track / 2, base / 2), ("FR", track / 2, base / 2),
                        ("RL", -track / 2, -base / 2), ("RR", track / 2, -base / 2)):
        wheels.append(obj("Wheel" + label, [comp("PhysicsWheel", radius=radius, suspensionDistance=0.3)],
                          position=[x, 0, z]))
        meshes.append(obj("Mesh" + label, [comp("MeshRenderer", mesh="Cylinder", size=[0.3, radius * 2, radius * 2],
                                                color=[0.08, 0.08, 0.08, 1])], position=[x, 0, z]))
    half = box[2] / 2

    def over(side):
        s = -1 if side == "Left" else 1
        points = [(3.8 * s, -half - 1), (3.8 * s, half + 4), (1.9 * s, half + 11), (0, half + 17)]
        return obj("OverTake" + side, children=[obj(f"Node{i}", position=[x, 0, z]) for i, (x, z) in enumerate(points)])

    ai = comp("ES_AI_Traffic_Controller",
              m_wheelsettings={"m_frontwheel": {"m_frontwheelcollider": ["./WheelFL", "./WheelFR"],
                                                "m_frontwheelmeshes": ["./MeshFL", "./MeshFR"]},
                               "m_rearwheel": {"m_rearwheelcollider": ["./WheelRL", "./WheelRR"],
                                               "m_rearwheelmeshes": ["./MeshRL", "./MeshRR"]}},
              m_MotorTorque=torque, m_BrakeTorque=brake, m_turnspeed=6, m_maxsteerangle=32,
              overTakeSpeed=overtake_speed, overtaketorque=torque * 1.6, startspeed=speed, distnaceapartAI=apart,
              overtakingdist=pass_within, distanceapart=8, distapartovertakenodes=4.5, mask=1 << TRAFFIC_LAYER,
              OverPathParent_Left="./OverTakeLeft", OverPathParent_Right="./OverTakeRight")
    return obj(name, [comp("RigidBody", mass=mass), comp("BoxCollider", size=list(box), center=[0, box[1] / 2 - 0.2, 0]),
                      comp("MeshRenderer", mesh="Box", size=list(box), color=colour), ai],
               wheels + meshes + [over("Left"), over("Right")], position=[0, RIDE, 0], tag="TrafficAIVehicle",
               layer=TRAFFIC_LAYER)


# Followers keep 20 m behind a car and never pass it; a truck lets them within 8 m and
# is passed from 15 m.
TEMPLATES = {
    "truck": vehicle("TrafficTruck", 3000, (2.2, 2.0, 6.0), 2.0, 4.0, 0.45, 700, 2500, 22, 8, 15, 45,
                     [0.55, 0.35, 0.2, 1]),
    "car": vehicle("TrafficCar", 1200, (1.8, 1.2, 4.2), 1.6, 2.6, 0.35, 300, 1200, 40, 20, 0, 60,
                   [0.2, 0.45, 0.7, 1]),
}


def build():
    return obj("Traffic", children=[
        obj("SpawnPoint", [comp("ES_AI_Speed_regulator", Amount=len(BLOCKS) * 2, spawndelay=3,
                                SpwanVehiclePrefab=["truck", "car"])]),
        loops(), zones()] + lights())
