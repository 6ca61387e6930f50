"""The mission selection scene."""
from common import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403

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

NAMES = ["First delivery", "Toll plaza", "Farm run", "Airport rush", "Accident site", "Mountain escort",
         "Rail yard", "Night shift", "Quarry crossing", "The big one"]

def top_bar():
    tb = lambda name: [binding(TOPBAR, "TopBar.ButtonClicked", name)]
    return obj("TopBar", [
        span(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 90)), image("top_bar", DARK),
        comp("TopBar", MainCanvas="/Canvas", coin=TOPBAR + "/Coin/Value", switchScene=True,
             countingSound=clip("coins_counting", 1.2))], [
        label_button("BackButton", at(20, -15, 140, 60, anchor=(0, 1)), "< Back", tb("Back")),
        coin_box(),
        label_button("SettingButton", at(-260, -15, 150, 60, anchor=(1, 1)), "Controls", tb("Setting"),
                     sprite="settings", size=24),
        label_button("VideoButton", at(-430, -15, 120, 60, anchor=(1, 1)), "\u25b6 +300", tb("Ad"), sprite="video", size=24),
    ])

def disc(name, colour, children):
    return obj(name, [at(0, 6, 92, 92), image("coin", colour)], children)

def tile(i):
    """A mission's tile: open ones show a play disc, locked ones are dimmed under a padlock."""
    return obj("Mission%d" % (i + 1), shaped(at(20 + 230 * i, 0, 210, 280, anchor=(0, 0.5), pivot=(0, 0.5)),
                                             "mission_tile")
               + [button(binding(MISSIONS, "MissionSelection.ButtonClicked", i + 1))], [
        obj("Highlight", [span(amin=(0, 0), amax=(1, 1), size=(8, 8)), image("tile_highlight", GREEN, (218, 288))], [
            obj("Ribbon", shaped(at(0, 6, 150, 34, anchor=(0.5, 0), pivot=(0.5, 0)), "badge"), [
                obj("Label", [fill(), text("Selected", 22, [0.1, 0.2, 0.1, 1])])]),
        ], active=False),
        obj("Number", [at(0, -20, 190, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Mission %d" % (i + 1), 28)]),
        obj("Name", [at(0, 42, 200, 34, anchor=(0.5, 0), pivot=(0.5, 0)), text(NAMES[i], 22, [0.3, 0.34, 0.42, 1])]),
        disc("Play", GREEN, [obj("Mark", [span(amin=(0, 0), amax=(1, 1), size=(0, 0), offset=(4, 2)),
                                          text("\u25b6", 44, WHITE)])]),
        obj("Lock", [fill(), image("panel", [0.1, 0.13, 0.18, 0.45], (210, 280))], [
            disc("Disc", [0.16, 0.19, 0.25, 1], [obj("Padlock", [at(0, 2, 50, 50), image("lock", WHITE)])]),
            obj("Caption", [at(0, 82, 190, 30, anchor=(0.5, 0), pivot=(0.5, 0)), text("Locked", 24, WHITE)]),
        ]),
        obj("VideoUnlock", shaped(at(0, 12, 190, 62, anchor=(0.5, 0), pivot=(0.5, 0)), "video")
            + [button(binding(MISSIONS, "MissionSelection.UnlockLevelByVideo"))], [
            obj("Label", [span(amin=(0, 0), amax=(1, 1), size=(0, -6), offset=(0, 3)), text("Watch a video\nto unlock", 20)]),
        ], active=False),
    ])

def arrow(name, layout, label, side):
    """An arrow that scrolls the tiles while it is held."""
    list_ = MISSIONS + "/Missions"
    return obj(name, shaped(layout, "arrow_" + side.lower()) + [comp("Button"),
                      comp("PointerRelay", onPointerDown=[binding(list_, "ScrollRectScript.%sDown" % side)],
                           onPointerUp=[binding(list_, "ScrollRectScript.%sUp" % side)])],
               [obj("Label", [fill(), text(label, 40)])])

def mission_selection():
    return obj("MissionSelection", [
        fill(),
        comp("MissionSelection", vehicleControl_Screen=CONTROLS, objectivePanel="/Canvas/ObjectivePanel",
             objectives="/Canvas/ObjectivePanel/Objective", levelObjectiveText=OBJECTIVES,
             clickedSprite=[TILES + "/Mission%d/Highlight" % (i + 1) for i in range(10)],
             ref_total_missions=[{"ref_lockImg": TILES + "/Mission%d/Lock" % (i + 1),
                                  "ref_VideoToUnlockText": TILES + "/Mission%d/VideoUnlock" % (i + 1)}
                                 for i in range(10)],
             loadingScreen="/Canvas/LoadingScreen", back1=TOPBAR + "/BackButton", back2=CONTROLS + "/BackButton",
             sound=clip("typing", 0.4)),
        comp("AudioPlayer", loop=True, playOnAwake=False),
        panel_events("LevelSelectionOpen", "LevelSelectionClose")], [
        *shadowed("Title", at(0, -106, 800, 60, anchor=(0.5, 1), pivot=(0.5, 1)), "Choose your mission", 48),
        # Four whole tiles wide (each 210 with a 20 gap), clear of the arrows at either side.
        obj("Missions", [at(0, 20, 940, 300),
                         comp("ScrollView"), comp("ScrollRectScript")], [
            obj("Content", [span(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), size=(2320, 0))],
                [tile(i) for i in range(10)]),
        ]),
        arrow("LeftArrow", at(20, 60, 70, 120, anchor=(0, 0.5), pivot=(0, 0.5)), "<", "Left"),
        arrow("RightArrow", at(-20, 60, 70, 120, anchor=(1, 0.5), pivot=(1, 0.5)), ">", "Right"),
        label_button("SelectButton", at(-30, 40, 250, 100, anchor=(1, 0), pivot=(1, 0)), "Drive!",
                     [binding(MISSIONS, "MissionSelection.ButtonInput", "Select")], sprite="select", size=36),
    ])

def track(name, layout):
    """A dark groove behind a slider, so its light knob stands out on any backdrop."""
    return obj(name, shaped(layout, "panel", [0.3, 0.33, 0.4, 1]))

def toggle(name, x, label, bindings):
    """A switch: a tick in its round box while on, the box empty while off."""
    return obj(name, shaped(at(x, -170, 240, 70), "toggle") + [button(*bindings)], [
        obj("Label", [span(amin=(0, 0), amax=(1, 1), size=(-70, 0), offset=(-25, 0)), text(label)]),
        obj("Box", [at(-16, 0, 44, 44, anchor=(1, 0.5), pivot=(1, 0.5)), image("coin", [0.3, 0.33, 0.4, 1])]),
        obj("Mark", [at(-20, 0, 36, 36, anchor=(1, 0.5), pivot=(1, 0.5)), image("coin", COLOURS["toggle_on"])]),
    ])

KEY_ACTIONS = [("Accelerate", "Drive"), ("Reverse", "Reverse"), ("SteerLeft", "Steer left"),
               ("SteerRight", "Steer right"), ("Brake", "Brake"), ("Horn", "Horn"), ("Camera", "Camera"),
               ("Pause", "Pause"), ("Reset", "Reset")]


def keys_panel():
    """The keyboard's and pad's controls, each with a button that rebinds it; opened from
    the controls screen over it."""
    path = CONTROLS + "/KeysPanel"
    keys = lambda call, arg=None: [binding(path, "KeyBindingsPanel." + call, arg)]
    rows = [obj("Title", [at(0, -20, 700, 50, anchor=(0.5, 1), pivot=(0.5, 1)), text("Keys and pad buttons", 34)])]
    for i, (action, label) in enumerate(KEY_ACTIONS):
        y = 190 - 46 * i
        rows += [obj(f"{action}Label", [at(-330, y, 200, 40), text(label, 24)]),
                 obj(f"{action}Keys", [at(-20, y, 380, 40), text("", 24)]),
                 label_button(f"{action}Change", at(290, y, 150, 42), "Change", keys("Change", action), size=22)]
    rows += [obj("Prompt", [at(0, 190 - 46 * len(KEY_ACTIONS), 800, 40), text("", 22)]),
             label_button("Done", at(-30, 30, 160, 60, anchor=(1, 0), pivot=(1, 0)), "Done", keys("Show", False))]
    return obj("KeysPanel", [span((0, 0), (1, 1)), image("panel"),
                             comp("KeyBindingsPanel", keys=[f"{path}/{a}Keys" for a, _ in KEY_ACTIONS],
                                  prompt=path + "/Prompt")], rows, active=False)


def controls():
    modes = [("TouchScreen", "touch", "Buttons"), ("Gyro", "gyro", "Tilt"), ("SteeringWheel", "wheel", "Wheel"),
             ("Joystick", "stick", "Joystick")]
    ct = lambda name: [binding(CONTROLS, "Controller.ButtonInput", name)]
    children = [obj("Title", [at(0, -24, 700, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Driving controls", 40)]),
                obj("Hint", [at(0, -80, 700, 40, anchor=(0.5, 1), pivot=(0.5, 1)),
                             text("Choose how you steer; the ticked one is in use.", 22, [0.35, 0.38, 0.45, 1])])]
    for i, (name, sprite, label) in enumerate(modes):
        children.append(label_button(name, at(-330 + 220 * i, 80, 190, 150), label,
                                     [binding(CONTROLS, "Controller.SetMobileController", i)], sprite=sprite))
    children += [
        obj("SensitivityLabel", [at(-330, -70, 260, 50), text("Tilt sensitivity")]),
        track("SensitivityTrack", at(40, -70, 460, 56)),
        obj("Sensitivity", [at(40, -70, 420, 40),
                            comp("Slider", minValue=0, maxValue=4, value=2,
                                 onValueChanged=[binding(CONTROLS, "Controller.GyroSensitivity")])]),
        obj("SliderVal", [at(330, -70, 120, 50), text("50%")]),
        toggle("SoundToggle", -150, "Sound", ct("Sound")),
        toggle("MusicToggle", 150, "Music", ct("Music")),
        label_button("NextButton", at(-30, 30, 200, 70, anchor=(1, 0), pivot=(1, 0)), "Next", ct("Next")),
        label_button("BackButton", at(30, -20, 140, 60, anchor=(0, 1), pivot=(0, 1)), "Back", ct("Back"),
                     active=False),
        label_button("KeysButton", at(30, 30, 260, 70, anchor=(0, 0), pivot=(0, 0)), "Keys and pad",
                     [binding(CONTROLS + "/KeysPanel", "KeyBindingsPanel.Show", True)]),
        keys_panel(),
    ]
    return obj("Controls", [
        span(amin=(0, 0), amax=(1, 1), size=(0, -90), offset=(0, -45)), image("panel"),
        comp("Controller", controlImg=[CONTROLS + "/" + m[0] for m in modes],
             normalSprite=[UI + "mode.png" for m in modes], clickedSprite=[UI + "mode_on.png" for m in modes],
             sensitivity=CONTROLS + "/Sensitivity", sound=CONTROLS + "/SoundToggle/Mark",
             music=CONTROLS + "/MusicToggle/Mark", sliderVal=CONTROLS + "/SliderVal",
             nextBtn=CONTROLS + "/NextButton", loadingScreen="/Canvas/LoadingScreen", levelSelection=MISSIONS)],
               children, active=False)

def loading_screen():
    return obj("LoadingScreen", [
        fill(), image("loading_backdrop", [0.05, 0.07, 0.1, 1]),
        comp("LoadingScene", isGamePlay=True, next_Scene="Gameplay", ref_Slider="/Canvas/LoadingScreen/Bar",
             ref_loadingBarText="/Canvas/LoadingScreen/Text", loadingClip=clip("loading_music", 30)),
        panel_events("GamePlayLoading_Screen_Opened", "GamePlayLoading_Screen_Closed")], [
        obj("Logo", [at(0, -60, 900, 110, anchor=(0.5, 1), pivot=(0.5, 1)), text("TANKER", 84, AMBER)]),
        obj("Title", [at(0, 60, 800, 80), text("Loading the road...", 48, WHITE)]),
        track("BarTrack", at(0, -40, 840, 56)),
        obj("Bar", [at(0, -40, 800, 40), comp("Slider", minValue=0, maxValue=1, value=0)]),
        obj("Text", [at(0, -100, 200, 50), text("0 %", 32, WHITE)]),
        obj("Tip", [at(0, 50, 1000, 40, anchor=(0.5, 0), pivot=(0.5, 0)),
                    text("Tip: a full tank sways, so brake before the corners, not in them.", 24, GREY)]),
    ], active=False)


def build():
    return "Level_Selection", [
        firebase(),  # first: the last destroyed, so panels closing with the scene still reach it
        sound_manager(),
        canvas([
            obj("Backdrop", [fill(), image("backdrop", [0.13, 0.18, 0.26, 1])]),
            mission_selection(),
            obj("ObjectivePanel", shaped(at(30, 40, 950, 130, anchor=(0, 0), pivot=(0, 0)), "message_panel"), [
                obj("Heading", [at(28, -14, 300, 36, anchor=(0, 1), pivot=(0, 1)),
                                {**text("Objective", 26, [0.85, 0.5, 0.05, 1]), "alignment": "MiddleLeft"}]),
                obj("Objective", [span(amin=(0, 0), amax=(1, 1), size=(-56, -60), offset=(0, -20)),
                                  {**text("", 21), "alignment": "MiddleLeft"}]),
            ], active=False),
            controls(),
            top_bar(),
            loading_screen(),
        ]),

    ]
