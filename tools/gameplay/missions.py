"""The ten mission roots: each a level script with its markers, cameras and props, and
its chain of stops to a finish, placed along the city's roads (mission 8 off-road)."""
from scenelib import box, comp, marker, obj
from world import LANE, model

BEACON = [1.0, 0.78, 0.1, 0.55]
TEXTURES = ["textures/tank_silver.png", "textures/tank_orange.png", "textures/tank_blue.png"]
MODELS = 3


def voice(key):
    return f"audio/voice/{key}.wav"


def say(lines, mission, field, index=None):
    """(text, clip) of a dialogue line by its key."""
    key = f"m{mission}.{field}" + (f".{index}" if index is not None else "")
    return lines[key], voice(key)


def stop(name, component, position, heading=0.0, size=(14, 4, 10), on_foot=False, extra=None):
    """A stop or finish: a trigger volume, inactive until its leg begins, whose first child
    is the beacon hidden when the truck arrives: a tall column seen from afar, or for a
    place reached on foot a disc on the ground that hides nothing behind it."""
    beacon = ([2.6, 0.1, 2.6], [0, -0.9, 0]) if on_foot else ([3, 8, 3], [0, 3, 0])
    return obj(name, [comp("BoxCollider", size=list(size), isTrigger=True), component], [
        obj("Beacon", [comp("MeshRenderer", mesh="Cylinder", size=beacon[0], color=BEACON)], position=beacon[1])]
        + (extra or []), position=[position[0], 1.0, position[1]], rotation=[0, heading, 0], active=False)


def fuel_stop(name, component, position, heading, path):
    """A stop at a station (drawn by `stations`): its nozzle's stream, off until the truck
    stands at the pump, runs from the nearer pump's hose toward the lane."""
    component["nozzle"] = f"{path}/{name}/Nozzle#ParticleEmitter"
    nozzle = obj("Nozzle", [comp("ParticleEmitter", emitting=False, rate=60, lifetime=0.45, speed=4,
                                 direction=[-1, 0.2, 0], spread=0.05, gravity=[0, -6, 0], startSize=0.14,
                                 endSize=0.08, startColor=[0.95, 0.75, 0.25, 0.85], endColor=[0.9, 0.7, 0.2, 0.3],
                                 glow=True, maxParticles=40, lowShare=0.5, seed=51)], position=[8.4, 0.1, -1.85])
    return stop(name, component, position, heading, extra=[nozzle])


def lane(x, z, heading):
    """A truck pose on the right-hand lane of the road through (x, z), facing `heading`
    (0 north along +z, 90 east along +x)."""
    offsets = {0: (LANE, 0), 180: (-LANE, 0), 90: (0, -LANE), 270: (0, LANE)}
    dx, dz = offsets[heading]
    return [x + dx, 0.85, z + dz], heading


def place(name, pose):
    position, heading = pose
    return marker(name, position, heading)


def camera(name, position, heading=0.0, pitch=15.0, look_at=None):
    """A cut-scene camera; with `look_at` it drifts sideways keeping that point in view."""
    components = [comp("Camera", fieldOfView=55, depth=5)]
    if look_at:
        components.append(comp("CamRotate", target=look_at))
    return obj(name, components, position=position, rotation=[pitch, heading, 0], active=False)


def walkway(name, x, z, size=40.0):
    """Where the characters of a scene walk: a navigation surface of its own."""
    return obj(name, [comp("NavSurface", size=[size, 0.2, size])], position=[x, -0.1, z])


def root(n, script, children):
    return obj(f"Mission{n}", children=[obj("Script", [script])] + children)


def mission1(lines):
    t1, c1 = say(lines, 1, "dialogue_1")
    t2, c2 = say(lines, 1, "dialogue_2")
    t3, c3 = say(lines, 1, "dialogue_3")
    p = "/Missions/Mission1"
    script = comp("Level1", levelTime=240, employee_Pos=f"{p}/Markers/Employee", player_Pos=f"{p}/Markers/Player",
                  cutScene_Cam=f"{p}/CutSceneCam", camPos=f"{p}/Markers/Cam", camPos2=f"{p}/Markers/Cam2",
                  driverStart_Pos=f"{p}/Markers/DriverStart", truckStart_Pos=f"{p}/Markers/TruckStart",
                  containers=[f"{p}/Props/Container{m}" for m in range(MODELS)], waterEffect=f"{p}/Props/Water",
                  clip_1=c1, clip_2=c2, clip_3=c3, dialogue_1=t1, dialogue_2=t2, dialogue_3=t3,
                  startPoint=f"{p}/Stops/Boarding", endPoint=f"{p}/Stops/Delivery",
                  reverseTruckPos=f"{p}/Markers/Reverse", camPos3=f"{p}/Markers/Cam3",
                  Cam_Rot_Pos=f"{p}/Markers/LookAt", Cam_Rot_Pos2=f"{p}/Markers/LookAt2")
    truck = lane(-120, -180, 0)
    return root(1, script, [
        obj("Markers", children=[
            marker("Employee", [-108, 0, -186], 270), marker("Player", [-110.5, 0, -186], 90),
            marker("Cam", [-111, 2.0, -194], 10), marker("Cam2", [-128, 4, -170], 150),
            marker("DriverStart", [-108, 0, -182], 270), place("TruckStart", truck),
            marker("Reverse", [-60, 0.85, 12], 180), marker("Cam3", [-44, 6, 10], 250),
            marker("LookAt", [-109, 1.5, -186]), marker("LookAt2", [-60, 1, 8])]),
        camera("CutSceneCam", [-111, 2.0, -194], 10, look_at=f"{p}/Markers/LookAt"),
        obj("Props", children=[box(f"Container{m}", [2.3, 2, 4.6], [0.8, 0.8, 0.85, 1], [-126, 1, -176 + 6 * m],
                                   collider=False, active=False) for m in range(MODELS)] + [
            box("Water", [3, 0.1, 3], [0.2, 0.5, 0.9, 0.7], [-126, 0.05, -186], collider=False, active=False)]),
        walkway("Yard", -112, -184, 30),
        obj("Stops", children=[
            stop("Boarding", comp("Trigger"), (-113.5, -180), 0, (3, 3, 7), on_foot=True),
            stop("Delivery", comp("EndPoint", isShowRatePanel=True), (-60, 0), 90),
        ]),
    ])


def mission2(lines):
    p = "/Missions/Mission2"
    fields = {}
    for field, clip in (("initialDialogue", "initialClip"), ("dialogue_1", "clip1"), ("dialogue_2", "clip2"),
                        ("dialogue_3", "clip3"), ("dialogue_4", "clip4"), ("dialogue_5", "clip5"),
                        ("dialogue_6", "clip6")):
        fields[field], fields[clip] = say(lines, 2, field)
    script = comp("Level_2", level_Time=240, level2_Cam=f"{p}/Level2Cam", camPos1=f"{p}/Markers/Cam1",
                  camPos2=f"{p}/Markers/Cam2", truck_Pos=f"{p}/Markers/Truck", policeMan_Pos=f"{p}/Markers/Officer",
                  driverPos=f"{p}/Markers/Driver", driverPos2=f"{p}/Markers/Driver2", employeePos=f"{p}/Markers/Employee",
                  checkPost=f"{p}/Stops/TollPlaza", endPoint=f"{p}/Stops/Delivery",
                  policeManDestination=f"{p}/Markers/OfficerAtCab", barrierHandle=f"{p}/Stops/TollPlaza/Gate/Arm",
                  arrow=f"{p}/Props/Arrow", **fields)
    toll = stop("TollPlaza", comp("TollPlazaStop"), (0, -100), 0)
    toll["children"].append(obj("Gate", children=[
        model("Post", "toll_plaza.glb#BarrierPost", [8, -1.0, 2]),
        obj("Arm", position=[8, 0.4, 2], children=[model("Bar", "toll_plaza.glb#BarrierArm")])]))
    return root(2, script, [
        obj("Markers", children=[
            place("Truck", lane(0, -200, 0)), marker("Cam1", [10, 3, -92], 230), marker("Cam2", [72, 3, 108], 300),
            marker("Officer", [9, 0, -96], 270), marker("OfficerAtCab", [5.5, 0, -98], 270),
            marker("Driver", [5.2, 0, -98], 90), marker("Driver2", [56, 0, 110], 90),
            marker("Employee", [62, 0, 110], 270)]),
        camera("Level2Cam", [10, 3, -92], 230),
        obj("Props", children=[obj("Arrow", [comp("MeshRenderer", mesh="Cylinder", size=[1, 2, 1],
                                                   color=[1, 0.85, 0.1, 1]), comp("Arrow")],
                                   position=[60, 6, 116.5], active=False)]),
        walkway("TollWalk", 4, -98, 24), walkway("YardWalk", 60, 110, 24),
        model("TollPlaza", "toll_plaza.glb#Plaza", [0, 0, -98]),
        obj("Stops", children=[toll, stop("Delivery", comp("Level2_End", isShowRatePanel=True), (60, 120), 90)]),
    ])


def level3(n, lines, start, stations, finish, time, boost):
    """Missions 3, 7, 9 and 10: fuel stations in turn, then the finish."""
    p = f"/Missions/Mission{n}"
    initial, initial_clip = say(lines, n, "initialDialogue")
    line, line_clip = say(lines, n, "dialogue2")
    names = [f"Fuel{i + 1}" for i in range(len(stations))] + ["Finish"]
    script = comp("Level_3", level_Time=time, truck_Pos=f"{p}/Markers/Truck",
                  dropPoints=[f"{p}/Stops/{name}" for name in names], initialDialogue=initial, initialClip=initial_clip,
                  dialogue2=line, clip2=line_clip, city="/City", offRoad="/OffRoad", switchEnvironment=True,
                  container_M=TEXTURES, levelNum=n)
    stops = [fuel_stop(f"Fuel{i + 1}", comp("FuelStation", fuelStationNum=i + 1,
                                            boostSpeed=boost and i == len(stations) - 1, arrow=f"{p}/Props/Arrow"),
                       pos, heading, f"{p}/Stops")
             for i, (pos, heading) in enumerate(stations)]
    for fuel in stops:  # the pump runs while the tank fills
        fuel["components"].append(comp("AudioPlayer", clip="audio/fx/pump.wav", loop=True, volume=0.5,
                                       playOnAwake=False))
    stops.append(stop("Finish", comp("Level3_End", isShowRatePanel=n == 3), finish[0], finish[1]))
    return root(n, script, [
        obj("Markers", children=[place("Truck", start)]),
        obj("Props", children=[obj("Arrow", [comp("MeshRenderer", mesh="Cylinder", size=[1, 2, 1],
                                                   color=[1, 0.85, 0.1, 1]), comp("Arrow")],
                                   position=[stations[-1][0][0], 6, stations[-1][0][1]])]),
        obj("Stops", children=stops),
    ])


def mission4(lines):
    p = "/Missions/Mission4"
    fields = {}
    for i in (1, 2, 3):
        fields[f"dialogue{i}"], fields[f"clip{i}"] = say(lines, 4, f"dialogue{i}")
    script = comp("Level_4", levelTime=240, dummyTruck_Pos=f"{p}/Markers/Dummy", dummyTruck_Pos1=f"{p}/Markers/Park0",
                  dummyTruck_Pos2=f"{p}/Markers/Park1", dummyTruck_Pos3=f"{p}/Markers/Park2",
                  truckPos=f"{p}/Markers/Truck", driverPos=f"{p}/Markers/Driver", employee_Pos=f"{p}/Markers/Employee",
                  lvl4CamPos=f"{p}/Markers/Cam", camPos2=f"{p}/Markers/Cam2", lvl4Cam=f"{p}/Lvl4Cam",
                  endPoint=f"{p}/Stops/Site", container_M=TEXTURES, **fields)
    return root(4, script, [
        obj("Markers", children=[
            place("Truck", lane(-240, -40, 0)), marker("Dummy", [-232, 0.85, -60], 0),
            marker("Driver", [-229, 0, -56], 270), marker("Employee", [-229, 0, -50], 270),
            marker("Cam", [-230, 2.5, -68], 340), marker("Cam2", [-168, 6, 252], 200),
            marker("Park0", [-190, 0.85, 254], 90), marker("Park1", [-190, 0.85, 250], 90),
            marker("Park2", [-190, 0.85, 246], 90), marker("LookAt", [-230, 1.5, -54])]),
        camera("Lvl4Cam", [-230, 2.5, -68], 340, look_at=f"{p}/Markers/LookAt"),
        obj("Props", children=[
            box("Tank", [2.3, 2, 4.6], [0.8, 0.8, 0.85, 1], [-178, 1, 252], collider=False, active=False,
                extra=[]),
            box("Water", [4, 0.1, 4], [0.2, 0.5, 0.9, 0.7], [-174, 0.05, 252], collider=False, active=False)]),
        obj("Stops", children=[stop("Site", comp("Level4_End", isShowRatePanel=True,
                                                 container="/Missions/Mission4/Props/Tank",
                                                 waterEffect="/Missions/Mission4/Props/Water"), (-180, 240), 90)]),
    ])


def mission5(lines):
    p = "/Missions/Mission5"
    fields = {}
    for field, clip in (("dialogue1", "clip1"), ("dialogue", "clip"), ("dialogue2", "clip2"), ("dialogue3", "clip3")):
        fields[field], fields[clip] = say(lines, 5, field)
    gas, gas_clip = say(lines, 5, "dialogues", 0)
    script = comp("Level_5", level_Time=300, truck_Pos=f"{p}/Markers/Truck", lvl5_Cam=f"{p}/Lvl5Cam",
                  camPos1=f"{p}/Markers/Cam1", camPos2=f"{p}/Markers/Cam2", camPos3=f"{p}/Markers/Cam3",
                  policeMan_Pos2=f"{p}/Markers/Officer2", driverPos_2=f"{p}/Markers/Driver2",
                  accidentPoint=f"{p}/Stops/Accident", driver_Pos=f"{p}/Markers/Driver",
                  policeCar_Pos=f"{p}/Markers/Car", policeCar_Pos2=f"{p}/Markers/Car2",
                  policeMan_Pos=f"{p}/Markers/Officer", accidentMaterial=f"{p}/Props/Wreck",
                  ambulance=f"{p}/Props/Ambulance", lvl5_EndPoint=[f"{p}/Stops/GasStation", f"{p}/Stops/Finish"],
                  clips=[gas_clip], dialogues=[gas], container_M=TEXTURES, **fields)
    return root(5, script, [
        obj("Markers", children=[
            place("Truck", lane(0, 220, 180)), marker("Cam1", [10, 3, 56], 200), marker("Cam2", [-12, 4, 46], 120),
            marker("Cam3", [12, 5, 44], 250), marker("Driver", [-6, 0, 62], 90), marker("Driver2", [-6, 0, 52], 90),
            marker("Officer", [6, 0, 48], 0), marker("Officer2", [-2, 0, 50], 270), marker("Car", [9, 0.6, 40], 0),
            marker("Car2", [9, 0.6, 48], 0)]),
        camera("Lvl5Cam", [10, 3, 56], 200),
        obj("Props", children=[
            obj("Wreck", position=[-2, 0.6, 44], rotation=[0, 35, 8], children=[
                model("Car", "wreck.glb#Wreck", [0, -0.6, 0]), model("Debris", "wreck.glb#Debris", [0, -0.6, 0])]),
            obj("Ambulance", position=[-9, 1.2, 40], active=False, children=[
                model("Van", "car_van.glb", [0, -0.8, 0], materials=[{"name": "Paint", "color": [0.96, 0.96, 0.94, 1]}]),
                box("Cross", [2.04, 0.3, 1.6], [0.85, 0.27, 0.23, 1], [0, 0.3, -0.6], collider=False),
                box("Beacon", [1.0, 0.16, 0.3], [0.9, 0.2, 0.1, 1], [0, 1.25, 1.6], collider=False)]),
            obj("Cones", children=[model(f"Cone{i}", "cone.glb", [-6 + 2.5 * i, 0, 36 + (i % 2)]) for i in range(5)]),
            model("Barrier", "barrier.glb", [3, 0, 38], [0, 80, 0])]),
        obj("Stops", children=[
            stop("Accident", comp("AccidentPoint"), (0, 66), 180),
            fuel_stop("GasStation", comp("Level5_GasStation", clipNum=0), (60, 0), 90, "/Missions/Mission5/Stops"),
            stop("Finish", comp("Level5_End", isShowRatePanel=True), (120, -60), 180),
        ]),
    ])


def mission6(lines):
    p = "/Missions/Mission6"
    fields = {}
    for i in range(1, 6):
        fields[f"dialogue{i}"], fields[f"clip{i}"] = say(lines, 6, f"dialogue{i}")
    stations = [say(lines, 6, "dialogue", i) for i in (0, 1)]
    script = comp("Level_6", levelTime=300, level6_Cam=f"{p}/Level6Cam", level6_Cam_Pos=f"{p}/Markers/Cam",
                  policeMan_Pos=f"{p}/Markers/Officer", policeMan_Pos2=f"{p}/Markers/Officer2",
                  policeMan_Pos3=f"{p}/Markers/Officer3", driver_Pos=f"{p}/Markers/Driver",
                  driver_Pos2=f"{p}/Markers/Driver2", driver_Pos3=f"{p}/Markers/Driver3",
                  truck_Pos=f"{p}/Markers/Dummy", employee_Pos=f"{p}/Markers/Employee",
                  employee_Pos2=f"{p}/Markers/Employee2", policeCarPos1=f"{p}/Markers/Car",
                  policeCarPos2=f"{p}/Markers/Car2", originalTruck_Pos=f"{p}/Markers/Truck",
                  lvl6_EndPoint2=[f"{p}/Stops/Police1", f"{p}/Stops/Police2", f"{p}/Stops/Finish"],
                  dialogue=[t for t, _ in stations], clip=[c for _, c in stations], container_M=TEXTURES, **fields)
    return root(6, script, [
        obj("Markers", children=[
            place("Truck", lane(240, 200, 180)), marker("Dummy", [248, 0.85, 206], 180),
            marker("Cam", [258, 3, 196], 300), marker("Officer", [254, 0, 214], 180),
            marker("Officer2", [252, 0, 206], 270), marker("Officer3", [251, 0, 204], 270),
            marker("Driver", [249, 0, 200], 90), marker("Driver2", [250, 0, 202], 90),
            marker("Driver3", [250, 0, 200], 90), marker("Employee", [254, 0, 200], 270),
            marker("Employee2", [254, 0, 200], 315), marker("Car", [258, 0.6, 212], 0),
            marker("Car2", [258, 0.6, 190], 0)]),
        camera("Level6Cam", [258, 3, 196], 300),
        walkway("Yard", 254, 204, 30),
        obj("Stops", children=[
            stop("Police1", comp("PoliceStation", clipNum=0), (240, 60), 180),
            stop("Police2", comp("PoliceStation", clipNum=1), (180, -120), 270),
            stop("Finish", comp("Level6End", isShowRatePanel=True), (120, -180), 180),
        ]),
    ])


def mission8(lines):
    p = "/Missions/Mission8"
    fields = {}
    for i in (1, 2):
        fields[f"dialogue{i}"], fields[f"clip{i}"] = say(lines, 8, f"dialogue{i}")
    fields["dialogue"], fields["clip"] = say(lines, 8, "dialogue")
    script = comp("Level_8", levelTime=300, dummyTruckPos=f"{p}/Markers/Dummy", dummyTruckPos2=f"{p}/Markers/Dummy2",
                  truck_Pos=f"{p}/Markers/Truck", cam_Pos1=f"{p}/Markers/Cam", lvl8_cam=f"{p}/Lvl8Cam",
                  driver_Pos=f"{p}/Markers/Driver", employee_Pos=f"{p}/Markers/Employee",
                  employee_Pos2=f"{p}/Markers/Employee2", city="/City", offRoad="/OffRoad",
                  oilContainer=[f"{p}/Props/Oil{m}" for m in range(MODELS)],
                  destinations=[f"{p}/Stops/Pickup", f"{p}/Stops/Farm", f"{p}/Stops/Finish"], **fields)
    return root(8, script, [
        obj("Markers", children=[
            place("Truck", lane(340, 0, 90)), marker("Dummy", [420, 0.85, 8], 90), marker("Dummy2", [426, 0.85, 12], 90),
            marker("Cam", [330, 3, 12], 120), marker("Driver", [334, 0, 8], 180),
            marker("Employee", [424, 0, 14], 180), marker("Employee2", [428, 0, 14], 180)]),
        camera("Lvl8Cam", [330, 3, 12], 120),
        obj("Props", children=[box(f"Oil{m}", [2.3, 2, 4.6], [0.2, 0.2, 0.2, 1], [420, 1, 8], collider=False)
                               for m in range(MODELS)] + [
            obj("Arrow", [comp("MeshRenderer", mesh="Cylinder", size=[1, 2, 1], color=[1, 0.85, 0.1, 1]),
                          comp("Arrow")], position=[600, 6, 40], active=False),
            obj("Arrow2", [comp("MeshRenderer", mesh="Cylinder", size=[1, 2, 1], color=[1, 0.85, 0.1, 1]),
                           comp("Arrow")], position=[420, 6, 0])]),
        obj("Stops", children=[
            stop("Pickup", comp("HelpingPoint", arrow=f"{p}/Props/Arrow", arrow2=f"{p}/Props/Arrow2"), (420, 0), 90),
            stop("Farm", comp("NextDestination", fuelStationNum=2), (600, 40), 0),
            stop("Finish", comp("level8_End", isShowRatePanel=True), (600, 94), 0),
        ]),
    ])


def stations(missions):
    """A fuel station's canopy and pumps beside every fuel stop, a gas station beside the gas
    stop: over the lane and pavement on the stop's right, shown whether the stop is on or off."""
    out, seen = [], set()
    for mission in missions:
        for group in mission.get("children", []):
            if group["name"] != "Stops":
                continue
            for stop_obj in group["children"]:
                name = stop_obj["name"]
                if not (name.startswith("Fuel") or name == "GasStation"):
                    continue
                x, _, z = stop_obj["position"]
                if (x, z) in seen:
                    continue
                seen.add((x, z))
                file = "gas_station.glb" if name == "GasStation" else "fuel_station.glb"
                out.append(model(f"Station{len(out)}", file, [x, 0.0, z], stop_obj.get("rotation")))
    return obj("Stations", children=out)


def build(lines):
    missions = build_missions(lines)
    missions["children"].append(stations(missions["children"]))
    return missions


def build_missions(lines):
    return obj("Missions", children=[
        mission1(lines), mission2(lines),
        level3(3, lines, lane(120, -220, 0), [((120, -60), 0), ((180, 0), 90)], ((240, 60), 0), 300, True),
        mission4(lines), mission5(lines), mission6(lines),
        level3(7, lines, lane(-120, 220, 180), [((-120, 60), 180), ((-60, 0), 90), ((0, -60), 180)],
               ((60, -120), 90), 360, True),
        mission8(lines),
        level3(9, lines, lane(-240, 220, 180), [((-240, 60), 180), ((-180, -120), 90), ((-120, -180), 180)],
               ((-60, -240), 90), 360, False),
        level3(10, lines, lane(240, -220, 0), [((240, -60), 0), ((180, 0), 270), ((120, 60), 0)],
               ((60, 120), 270), 360, True),
    ])
