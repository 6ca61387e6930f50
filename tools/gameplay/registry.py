"""The gameplay scene's shared content: settings and sound, the level manager with the
typer, the registry of in-level objects (AllStuff), the player's trucks and drivers,
the cast of the cut-scenes and the cameras."""
import json
import pathlib

from scenelib import binding, box, comp, obj
from world import model, paint

TRUCK_FILES = ["tanker_runner.glb", "tanker_hauler.glb", "tanker_titan.glb"]  # models/, one per showroom truck
TRUCK_MODELS = [  # cab paint, tank colour: one per showroom truck (Runner, Hauler, Titan)
    ([0.85, 0.20, 0.15, 1], [0.82, 0.84, 0.87, 1]),
    ([0.15, 0.45, 0.85, 1], [0.82, 0.84, 0.87, 1]),
    ([0.95, 0.70, 0.10, 1], [0.82, 0.84, 0.87, 1]),
]
GLASS = [0.10, 0.14, 0.20, 1]
STEEL = [0.82, 0.84, 0.87, 1]
SKIN = [0.87, 0.68, 0.55, 1]
WHEEL = [0.08, 0.08, 0.08, 1]

DRIVER_PARAMETERS = {"IsTalking": "bool", "IsWalking": "bool", "Rest": "bool", "ShowCard": "bool", "call": "bool",
                     "Idle": "trigger", "normal": "trigger"}
EMPLOYEE_PARAMETERS = {"IsTalking": "bool", "GiveCash": "bool", "IsWalking": "trigger", "call": "bool",
                       "PhoneCall": "bool", "back": "trigger"}
POLICE_PARAMETERS = {"IsWalking": "bool", "Idle": "bool", "call": "bool", "Normal": "bool", "IsTalking": "bool",
                     "Point": "bool"}


def speakers():
    """Who says each mission line, by its voice clip, for the name beside the line."""
    table = json.loads((pathlib.Path(__file__).parent / "dialogue.json").read_text())
    return {"speakerText": "/Canvas/Dialogue/Speaker",
            "speakerClips": [f"audio/voice/{line['key']}.wav" for line in table["lines"]],
            "speakerNames": [line["speaker"].capitalize() for line in table["lines"]]}


def core():
    return [
        obj("Settings", [comp("Constants")]),
        obj("FireBase", [comp("FireBaseListener"),
                         comp("EnableDisableScript",
                              whenIEnable=[binding("/FireBase", "FireBaseListener.GamePlay_Scene_Opened")])]),
        obj("Sound", [comp("AudioPlayer", clip="audio/music/background.wav", loop=True, volume=0.3, playOnAwake=True),
                      comp("SoundController", ButtonSound="audio/fx/click.wav",
                                           music=["audio/music/background.wav", "audio/music/drive2.wav",
                                                  "audio/music/drive3.wav"])]),
        obj("LevelManager", [comp("LevelManager", ref_Level=[f"/Missions/Mission{n}" for n in range(1, 11)]),
                             comp("AudioPlayer", playOnAwake=False),
                             comp("Level_Instruction", instructionText="/Canvas/Dialogue/Line", **speakers())]),
        obj("Readout", [comp("MeasureDistance", distance_txt="/Canvas/Driving/Distance")]),
        obj("Timer", [comp("AudioPlayer", playOnAwake=False),
                      comp("Timer", timerText="/Canvas/Driving/TimerText", countingSound="audio/fx/tick.wav",
                           minutes_txt="/Canvas/Win/Minutes", second_txt="/Canvas/Win/Seconds",
                           minutes_txt2="/Canvas/Over/Minutes", second_txt2="/Canvas/Over/Seconds")]),
        obj("Screens", [comp("GameScreen", coinValue="/Canvas/Driving/Coins", pauseScreen="/Canvas/Pause",
                             gameWinScreen="/Canvas/Win", gameOverScreen="/Canvas/Over", rateUs_Screen="/Canvas/Rate",
                             failReason="/Canvas/Over/Reason")]),
    ]


def all_stuff():
    models = range(len(TRUCK_MODELS))
    return obj("Stuff", [comp(
        "AllStuff",
        truck_Canvas="/Canvas/Driving", truck_Cam="/Cameras/TruckCam", joyStick="/Canvas/JoyStick",
        truckFeatures="/Canvas/TruckFeatures", dialogue_Panel="/Canvas/Dialogue", thirdPerson_Cam="/Cameras/ThirdPersonCam",
        employee="/Cast/Employee", truck_Container="/Trucks", driverContainer="/DriverContainer",
        dummyTrucks=[f"/Cast/DummyTrucks/Dummy{m}" for m in models],
        dummyTruckContainer=[f"/Cast/DummyTrucks/Dummy{m}/Tank" for m in models],
        dollar=[f"/Cast/Dollars/Dollar{m}" for m in models], mobiles=[f"/Cast/Mobiles/Mobile{m}" for m in models],
        EmployeeDollar="/Cast/Employee/Dollar", employeeMobile="/Cast/Employee/Mobile", miniMap="/Canvas/MiniMap",
        lvl_1_truck_Pos="/Missions/Mission1/Markers/TruckStart", gameWin_Screen="/Canvas/Win", Rate_Panel="/Canvas/Rate",
        arrows=[f"/Cast/Arrows/Arrow{m}" for m in models], pause_Btn="/Canvas/PauseButton", policeMan="/Cast/PoliceMan",
        policeMan_Cam="/Cameras/PoliceCam", policeMan_Mobile="/Cast/PoliceMan/Mobile", policeCar="/Cast/PoliceCar",
        extraCam="/Cameras/ExtraCam", lowFuelMessage="/Canvas/Driving/LowFuel", employCam="/Cameras/EmployCam",
        employHalmet="/Cast/Employee/Helmet", loading_Screen="/Canvas/Loading", levelManager="/LevelManager",
        skipBtn="/Canvas/Skip#Button", gamwWinClip="audio/music/win.wav", gameLoseClip="audio/music/lose.wav",
        objectives_txt="/Canvas/Driving/Objectives")])


def shape(name, mesh, size, color, position, rotation=None, materials=None):
    renderer = comp("MeshRenderer", mesh=mesh, size=size, color=color)
    if materials:
        renderer["materials"] = materials
    return obj(name, [renderer], position=position, rotation=rotation)


def truck_body(m):
    """The look of tanker model `m` as in the showroom: the body (cab, chassis, lights) and
    the tank, whose "TankPaint" material takes the mission's texture."""
    file = TRUCK_FILES[m]
    return [model("Body", file + "#Body", [0, 0, 0])], model("Tank", file + "#Tank", [0, 0, 0],
                                                              materials=["TankPaint"])


def wheels(m):
    out = []
    for name, x, z in (("WheelFL", -1.1, 2.5), ("WheelFR", 1.1, 2.5), ("WheelRL", -1.1, -2.5), ("WheelRR", 1.1, -2.5)):
        out.append(obj(name, [comp("PhysicsWheel", radius=0.5, suspensionDistance=0.4)], [
            model("Tyre", TRUCK_FILES[m] + "#" + name)], position=[x, 0, z]))
    return out


STACK_Z = [1.0, 1.55, 1.05]  # how far ahead of the truck's origin each model's exhaust stacks stand
REAR_WHEELS = [(-1.1, -2.5), (1.1, -2.5)]


def emitter(name, position, emitting=True, **fields):
    return obj(name, [comp("ParticleEmitter", emitting=emitting, **fields)], position=position)


def truck_effects(m):
    """The particle emitters of truck `m` and the component that works them."""
    path = f"/Trucks/Truck{m}"
    smoke = [emitter(f"Exhaust{i}", [x, 3.65, STACK_Z[m]], rate=4, lifetime=1.6, speed=1.5, spread=0.25,
                     gravity=[0, 0.6, 0], startSize=0.25, endSize=1.4, startColor=[0.35, 0.35, 0.36, 0.45],
                     endColor=[0.72, 0.72, 0.74, 0], maxParticles=48, lowShare=0.3, seed=11 + i)
             for i, x in enumerate((-1.0, 1.0))]
    dust = [emitter(f"Dust{i}", [x, -0.5, z], False, rate=25, lifetime=1.8, speed=1.2, direction=[0, 1, -0.5],
                    spread=0.7, gravity=[0, -0.3, 0], startSize=0.6, endSize=2.5, startColor=[0.62, 0.52, 0.38, 0.5],
                    endColor=[0.7, 0.62, 0.5, 0], maxParticles=60, lowShare=0.3, seed=21 + i)
            for i, (x, z) in enumerate(REAR_WHEELS)]
    skids = [emitter(f"Skid{i}", [x, -0.8, z], False, rate=50, lifetime=5, speed=0, spread=0, startSize=0.45,
                     endSize=0.45, startColor=[0.07, 0.07, 0.07, 0.6], endColor=[0.07, 0.07, 0.07, 0], flat=True,
                     maxParticles=240, lowShare=0.25, seed=31 + i)
             for i, (x, z) in enumerate(REAR_WHEELS)]
    sparks = emitter("Sparks", [0, 1.2, 3.9], False, rate=0, lifetime=0.5, speed=6, direction=[0, 0.6, 1],
                     spread=0.9, gravity=[0, -9.8, 0], startSize=0.18, endSize=0.05, startColor=[1, 0.85, 0.4, 1],
                     endColor=[1, 0.4, 0.1, 0], glow=True, maxParticles=40, lowShare=0.5, seed=41)
    refs = lambda objs: [f"{path}/{o['name']}#ParticleEmitter" for o in objs]  # noqa: E731
    works = comp("TruckEffects", exhaust=refs(smoke), dust=refs(dust), skids=refs(skids),
                 sparks=f"{path}/Sparks#ParticleEmitter", camera="/Cameras/TruckCam",
                 roads=["/City/Roads", "/OffRoad/Highway"])
    return works, smoke + dust + skids + [sparks]


def trucks():
    """The drivable trucks, one per model, under the truck container; PlayerSelection
    picks the stored model. Each pulls its tank (the model's container)."""
    children = []
    for m in range(len(TRUCK_MODELS)):
        parts, tank_part = truck_body(m)
        tank_part["name"] = f"Tank{m}"
        effects, emitters = truck_effects(m)
        children.append(obj(f"Truck{m}", [
            comp("RigidBody", mass=6000),
            comp("BoxCollider", center=[0, 1.1, 0], size=[2.4, 2.2, 7.2]),
            comp("VehicleController", topSpeedKmh=80, driveTorque=12000, fuelBurnRate=0.2, engineVolumeCap=0.25),
            comp("DrivenVehicle"),
            comp("Truck_Health", crashImg="/Canvas/Driving/Damage", petrolImg="/Canvas/Driving/Fuel"),
            comp("AudioPlayer", clip="audio/fx/engine.wav", loop=True, volume=0.1, playOnAwake=True), effects],
            parts + [tank_part, truck_sounds(), obj("Back", [comp("BoxCollider", center=[0, 1.1, 0], size=[2.2, 1.6, 0.6],
                                                       isTrigger=True)], position=[0, 0, -3.6], tag="TruckBack")]
            + wheels(m) + emitters, position=[0, 0.85, 0], tag="Truck", active=False))
    return obj("Trucks", [comp("PlayerSelection", speedMeter="/Canvas/Driving/Speed",
                               containers=[f"/Trucks/Truck{m}/Tank{m}" for m in range(len(TRUCK_MODELS))])],
               children)


def truck_sounds():
    """The engine's pitch, tyre squeal and crash thuds (their one-shots play here)."""
    return obj("Sounds", [comp("AudioPlayer", volume=0.6, playOnAwake=False),
                          comp("TruckSounds", engineClips=[f"audio/fx/{n}.wav" for n in ("engine", "engine_mid", "engine_high")],
                               squealClip="audio/fx/squeal.wav", thudClip="audio/fx/thud.wav")])


def person(name, shirt, parameters, extra=None, children=None, **kw):
    """A character: the person model in its shirt, walking while it moves, breathing and
    looking round while it stands (the idle clip is 4 s, the walk 1 s: the player wraps at 4)."""
    parts = [model("Model", "person.glb", materials=[{"name": "Shirt", "color": shirt}],
                   extra=[comp("AnimationPlayer", clip="Idle", length=4, loop=True), comp("Gait")])]
    return obj(name, [comp("Animator", parameters=parameters)] + (extra or []), parts + (children or []), **kw)


def drivers():
    """One driver character per truck model; DriverSelection shows the stored one."""
    people = []
    for m, (body, _) in enumerate(TRUCK_MODELS):
        people.append(person(f"Driver{m}", body, DRIVER_PARAMETERS, [
            comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.35, height=1.8),
            comp("RigidBody", mass=80, isKinematic=True, useGravity=False),
            comp("CharacterWalker", speed=3.0), comp("AudioPlayer", volume=1.0, playOnAwake=False),
            comp("Footsteps", stepClip="audio/fx/step.wav", stepInterval=0.4)], tag="Player", active=False))
    return obj("DriverContainer", children=[obj("Drivers", [comp("DriverSelection")], people)])


def cast():
    models = range(len(TRUCK_MODELS))
    dummies = []
    for m in range(len(TRUCK_MODELS)):
        parts, tank_part = truck_body(m)
        dummies.append(obj(f"Dummy{m}", [comp("Animator", parameters={"TruckReverse": "trigger"}, enabled=False)],
                           parts + [tank_part] + [obj(w["name"], children=w["children"], position=w["position"])
                                                   for w in wheels(m)], active=False))
    return obj("Cast", children=[
        person("Employee", [0.9, 0.5, 0.1, 1], EMPLOYEE_PARAMETERS, [comp("NavAgent", speed=2.0, enabled=False)],
               children=[
            box("Dollar", [0.3, 0.05, 0.15], [0.3, 0.7, 0.3, 1], [0.4, 1.2, 0.3], collider=False, active=False),
            box("Mobile", [0.08, 0.15, 0.02], [0.1, 0.1, 0.1, 1], [0.3, 1.7, 0.1], collider=False, active=False),
            box("Helmet", [0.45, 0.2, 0.45], [1, 0.85, 0, 1], [0, 2.0, 0], collider=False)], active=False),
        person("PoliceMan", [0.1, 0.15, 0.45, 1], POLICE_PARAMETERS,
               [comp("NavAgent", speed=2.0, enabled=False)], children=[
            box("Mobile", [0.08, 0.15, 0.02], [0.1, 0.1, 0.1, 1], [0.3, 1.7, 0.1], collider=False, active=False)],
               active=False),
        obj("PoliceCar", [comp("Animator", parameters={"Arrive": "bool", "changeTarget": "trigger"}, enabled=False)], [
            model("Body", "car_sedan.glb", [0, -0.25, 0], materials=paint([0.95, 0.95, 0.95, 1])),
            box("Stripe", [1.84, 0.18, 2.6], [0.12, 0.23, 0.34, 1], [0, 0.02, 0.2], collider=False),
            box("Lights", [1.0, 0.16, 0.3], [0.1, 0.2, 0.9, 1], [0, 0.8, -0.1], collider=False)], active=False),
        obj("DummyTrucks", children=dummies),
        obj("Dollars", children=[box(f"Dollar{m}", [0.3, 0.05, 0.15], [0.3, 0.7, 0.3, 1], [0, 1.2, 0.4],
                                     collider=False, active=False) for m in models]),
        obj("Mobiles", children=[box(f"Mobile{m}", [0.08, 0.15, 0.02], [0.1, 0.1, 0.1, 1], [0, 1.7, 0.2],
                                     collider=False, active=False) for m in models]),
        obj("Arrows", children=[obj(f"Arrow{m}", [comp("MeshRenderer", mesh="Cylinder", size=[1, 1.5, 1],
                                                         color=[1, 0.85, 0.1, 1]), comp("Arrow")], active=False)
                                for m in models]),
    ])


def camera(name, depth, extra=None, active=False, position=None):
    return obj(name, [comp("Camera", fieldOfView=60, depth=depth)] + (extra or []), active=active, position=position)


def cameras():
    return obj("Cameras", children=[
        camera("TruckCam", 1, [comp("PlayerFollowCamera", distance=12, height=5),
                               comp("CameraSwitch", followCamera="/Cameras/TruckCam")]),
        camera("ThirdPersonCam", 2, [comp("FollowCamera", target="/DriverContainer/Drivers/Driver0", distance=5,
                                          height=2.5)]),
        camera("ExtraCam", 3, position=[0, 30, -30]),
        camera("PoliceCam", 4), camera("EmployCam", 4),
        camera("WorldCam", 0, active=True, position=[0, 80, -200]),
    ])


def build():
    return core() + [all_stuff(), trucks(), drivers(), cast(), cameras()]
