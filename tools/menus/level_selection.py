"""The mission selection scene."""
from common import *  # noqa: F401,F403

TOPBAR = "/Canvas/TopBar"
MISSIONS = "/Canvas/MissionSelection"
CONTROLS = "/Canvas/Controls"
TILES = MISSIONS + "/Missions/Content"

OBJECTIVES = [
    "Walk to your tanker, fill up at the fuel station and reach the depot in time.",
    "Pay at the toll plaza and bring the diesel to the gas station across town.",
    "Show your papers at the police station, then deliver fuel to the farms.",
    "The boss is calling: rush a full tank from the refinery to the airport.",
    "Help out at the accident site, then get your load to the harbour intact.",
    "Follow the police escort and deliver the fuel to the mountain village.",
    "Hand your container over at the rail yard and refill the city stations.",
    "A hospital runs dry: drive through the night and keep its lights on.",
    "Cross the off-road quarry with a heavy tank: no knocks, no time to lose.",
    "The big one: refinery, toll, police check and three stations in one run.",
]

def top_bar():
    tb = lambda name: [bind(TOPBAR, "TopBar.ButtonClicked", name)]
    return obj("TopBar", [
        L(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 90)), image("top_bar", DARK),
        {"type": "TopBar", "MainCanvas": "/Canvas", "coin": TOPBAR + "/Coin/Value", "switchScene": True,
         "countingSound": clip("coins_counting", 1.2)}], [
        label_button("BackButton", at(20, -15, 140, 60, anchor=(0, 1)), "Back", tb("Back")),
        obj("Coin", [at(-20, -15, 220, 60, anchor=(1, 1)), image("coin_box")], [
            obj("Icon", [at(10, 0, 48, 48, anchor=(0, 0.5)), image("coin")]),
            obj("Value", [L(amin=(0, 0), amax=(1, 1), size=(-70, 0), offset=(30, 0)), text("0", 32, WHITE)]),
        ]),
        label_button("SettingButton", at(-260, -15, 130, 60, anchor=(1, 1)), "Controls", tb("Setting"),
                     sprite="settings"),
        label_button("VideoButton", at(-410, -15, 100, 60, anchor=(1, 1)), "+300", tb("Ad"), sprite="video"),
    ])

def tile(i):
    path = TILES + "/Mission%d" % (i + 1)
    return obj("Mission%d" % (i + 1), [at(20 + 230 * i, 0, 210, 280, anchor=(0, 0.5), pivot=(0, 0.5)),
                                       image("mission_tile"),
                                       button(bind(MISSIONS, "MissionSelection.ButtonClicked", i + 1))], [
        obj("Highlight", [L(amin=(0, 0), amax=(1, 1), size=(12, 12)), image("tile_highlight")], active=False),
        obj("Number", [at(0, -20, 190, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Mission %d" % (i + 1))]),
        obj("Lock", [at(0, 0, 90, 90), image("lock")]),
        obj("VideoUnlock", [at(0, 15, 190, 70, anchor=(0.5, 0), pivot=(0.5, 0)), image("video"),
                            button(bind(MISSIONS, "MissionSelection.UnlockLevelByVideo"))], [
            obj("Label", [fill(), text("Watch a video\nto unlock", 20)]),
        ], active=False),
    ])

def arrow(name, layout, label, side):
    """An arrow that scrolls the tiles while it is held."""
    list_ = MISSIONS + "/Missions"
    return obj(name, [layout, image("arrow_" + side.lower()), {"type": "Button"},
                      {"type": "PointerRelay",
                       "onPointerDown": [bind(list_, "ScrollRectScript.%sDown" % side)],
                       "onPointerUp": [bind(list_, "ScrollRectScript.%sUp" % side)]}],
               [obj("Label", [fill(), text(label)])])

def mission_selection():
    return obj("MissionSelection", [
        fill(),
        {"type": "MissionSelection", "vehicleControl_Screen": CONTROLS, "objectivePanel": "/Canvas/ObjectivePanel",
         "objectives": "/Canvas/ObjectivePanel/Objective", "levelObjectiveText": OBJECTIVES,
         "clickedSprite": [TILES + "/Mission%d/Highlight" % (i + 1) for i in range(10)],
         "ref_total_missions": [{"ref_lockImg": TILES + "/Mission%d/Lock" % (i + 1),
                                 "ref_VideoToUnlockText": TILES + "/Mission%d/VideoUnlock" % (i + 1)}
                                for i in range(10)],
         "loadingScreen": "/Canvas/LoadingScreen", "back1": TOPBAR + "/BackButton",
         "back2": CONTROLS + "/BackButton", "sound": clip("typing", 0.4)},
        {"type": "AudioPlayer", "loop": True, "playOnAwake": False},
        panel_events("LevelSelectionOpen", "LevelSelectionClose")], [
        obj("Title", [at(0, -110, 800, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Choose your mission", 48, WHITE)]),
        obj("Missions", [L(amin=(0, 0.5), amax=(1, 0.5), pivot=(0.5, 0.5), size=(-200, 300), offset=(0, 20)),
                         {"type": "ScrollView"}, {"type": "ScrollRectScript"}], [
            obj("Content", [L(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), size=(2320, 0))],
                [tile(i) for i in range(10)]),
        ]),
        arrow("LeftArrow", at(20, 60, 70, 120, anchor=(0, 0.5), pivot=(0, 0.5)), "<", "Left"),
        arrow("RightArrow", at(-20, 60, 70, 120, anchor=(1, 0.5), pivot=(1, 0.5)), ">", "Right"),
        label_button("SelectButton", at(-40, 40, 240, 80, anchor=(1, 0), pivot=(1, 0)), "Select",
                     [bind(MISSIONS, "MissionSelection.ButtonInput", "Select")], sprite="select"),
    ])

def controls():
    modes = [("TouchScreen", "touch", "Buttons"), ("Gyro", "gyro", "Tilt"), ("SteeringWheel", "wheel", "Wheel"),
             ("Joystick", "stick", "Joystick")]
    ct = lambda name: [bind(CONTROLS, "Controller.ButtonInput", name)]
    children = [obj("Title", [at(0, -20, 700, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Driving controls")])]
    for i, (name, sprite, label) in enumerate(modes):
        children.append(label_button(name, at(-330 + 220 * i, 90, 190, 150), label,
                                     [bind(CONTROLS, "Controller.SetMobileController", i)], sprite=sprite))
    children += [
        obj("SensitivityLabel", [at(-330, -60, 260, 50), text("Tilt sensitivity")]),
        obj("Sensitivity", [at(40, -60, 420, 40),
                            {"type": "Slider", "minValue": 0, "maxValue": 4, "value": 2,
                             "onValueChanged": [bind(CONTROLS, "Controller.GyroSensitivity")]}]),
        obj("SliderVal", [at(330, -60, 120, 50), text("50%")]),
        obj("SoundToggle", [at(-150, -160, 220, 70), image("toggle"), button(*ct("Sound"))], [
            obj("Label", [fill(), text("Sound")]),
            obj("Mark", [at(-20, 0, 40, 40, anchor=(1, 0.5), pivot=(1, 0.5)), image("toggle_on")]),
        ]),
        obj("MusicToggle", [at(150, -160, 220, 70), image("toggle"), button(*ct("Music"))], [
            obj("Label", [fill(), text("Music")]),
            obj("Mark", [at(-20, 0, 40, 40, anchor=(1, 0.5), pivot=(1, 0.5)), image("toggle_on")]),
        ]),
        label_button("NextButton", at(-30, 30, 200, 70, anchor=(1, 0), pivot=(1, 0)), "Next", ct("Next")),
        label_button("BackButton", at(30, -20, 140, 60, anchor=(0, 1), pivot=(0, 1)), "Back", ct("Back"),
                     active=False),
    ]
    return obj("Controls", [
        at(0, -40, 1100, 560), image("panel"),
        {"type": "Controller", "controlImg": [CONTROLS + "/" + m[0] for m in modes],
         "normalSprite": [{"name": m[1]} for m in modes], "clickedSprite": [{"name": m[1] + "_on"} for m in modes],
         "sensitivity": CONTROLS + "/Sensitivity", "sound": CONTROLS + "/SoundToggle/Mark",
         "music": CONTROLS + "/MusicToggle/Mark", "sliderVal": CONTROLS + "/SliderVal",
         "nextBtn": CONTROLS + "/NextButton", "loadingScreen": "/Canvas/LoadingScreen",
         "levelSelection": MISSIONS}], children, active=False)

def loading_screen():
    return obj("LoadingScreen", [
        fill(), image("loading_backdrop", [0.05, 0.07, 0.1, 1]),
        {"type": "LoadingScene", "isGamePlay": True, "next_Scene": "Gameplay",
         "ref_Slider": "/Canvas/LoadingScreen/Bar", "ref_loadingBarText": "/Canvas/LoadingScreen/Text",
         "loadingClip": clip("loading_music", 30)},
        panel_events("GamePlayLoading_Screen_Opened", "GamePlayLoading_Screen_Closed")], [
        obj("Title", [at(0, 60, 800, 80), text("Loading the road...", 48, WHITE)]),
        obj("Bar", [at(0, -40, 800, 40), {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0}]),
        obj("Text", [at(0, -100, 200, 50), text("0 %", 32, WHITE)]),
    ], active=False)


def build():
    return "Level_Selection", [
        firebase(),  # first: the last destroyed, so panels closing with the scene still reach it
        sound_manager(),
        canvas([
            mission_selection(),
            obj("ObjectivePanel", [at(40, 40, 920, 130, anchor=(0, 0), pivot=(0, 0)), image("message_panel")], [
                obj("Heading", [at(20, -10, 300, 40, anchor=(0, 1), pivot=(0, 1)), text("Objective", 26)]),
                obj("Objective", [L(amin=(0, 0), amax=(1, 1), size=(-40, -60), offset=(0, -15)), text("", 22)]),
            ], active=False),
            controls(),
            top_bar(),
            loading_screen(),
        ]),

    ]
