"""The driving HUD and the in-level screens, laid out in 1280 x 720 reference pixels
(y up: anchor [0, 0] is the bottom-left corner)."""
from scenelib import at, binding, box, canvas, comp, fill, obj
from world import WORLD_MAX, WORLD_MIN

PANEL = [0.05, 0.07, 0.10, 0.82]
WHITE = [1, 1, 1, 1]
GOLD = [1.0, 0.80, 0.25, 1]
# Gauges in a colour-blind-safe pair (blue for fuel, orange for damage), each with its icon letter.
FUEL = [0.00, 0.45, 0.70, 1]
DAMAGE = [0.90, 0.60, 0.00, 1]
BUTTON = [0.16, 0.45, 0.78, 1]
CUE = [1.0, 0.78, 0.10, 1]  # the route's amber, as on the minimap


def text(name, anchor, size, offset, value="", extra=None, active=True, pivot=None, font=None, align=None):
    font = font or max(14, min(40, int(size[1] * 0.6)))
    words = comp("Text", text=value, fontSize=font, color=WHITE)
    if align:
        words["alignment"] = align
    return obj(name, [at(*offset, *size, anchor, pivot), words] + (extra or []), active=active)


def image(name, anchor, size, offset, color, extra=None, children=None, active=True, pivot=None, fill=None):
    image_comp = comp("Image", color=color)
    if fill is not None:
        image_comp["fillAmount"] = fill
    return obj(name, [at(*offset, *size, anchor, pivot), image_comp] + (extra or []), children, active=active)


def button(name, anchor, size, offset, label, on_click, color=BUTTON, active=True, extra=None, label_font=None):
    return image(name, anchor, size, offset, color, [comp("Button", onClick=on_click)] + (extra or []),
                 [text("Label", (0.5, 0.5), size, (0, 0), label, font=label_font)], active=active)


def screen_button(name, anchor, size, offset, label, screen_arg):
    return button(name, anchor, size, offset, label, [binding("/Screens", "GameScreen.ButtonInput", screen_arg)])


def panel_events(opened, closed):
    """Analytics events told when a panel opens and when it closes."""
    return comp("EnableDisableScript", whenIEnable=[binding("/FireBase", "FireBaseListener." + opened)],
                whenIDisable=[binding("/FireBase", "FireBaseListener." + closed)])


def full(name, color, children, active=False, extra=None):
    return obj(name, [fill(), comp("Image", color=color)] + (extra or []),
               children, active=active)


def driving():
    return obj("Driving", [fill()], [
        text("TimerText", (0.5, 1), (220, 56), (0, -16), "00:00", pivot=(0.5, 1)),
        text("Distance", (0.5, 1), (220, 40), (0, -70), "0", pivot=(0.5, 1)),
        image("DamageIcon", (0, 1), (40, 24), (20, -20), DAMAGE, pivot=(0, 1),
              children=[text("Letter", (0.5, 0.5), (40, 24), (0, 0), "D", font=20)]),
        image("Damage", (0, 1), (220, 24), (66, -20), DAMAGE, pivot=(0, 1), fill=1),
        image("FuelIcon", (0, 1), (40, 24), (20, -52), FUEL, pivot=(0, 1),
              children=[text("Letter", (0.5, 0.5), (40, 24), (0, 0), "F", font=20)]),
        image("Fuel", (0, 1), (220, 24), (66, -52), FUEL, pivot=(0, 1), fill=1),
        text("Coins", (1, 1), (180, 40), (-110, -20), "0", pivot=(1, 1)),
        # Above the pedals (the gas at the right edge, the brake left of it).
        text("Speed", (1, 0), (200, 50), (-30, 200), "0", pivot=(1, 0)),
        text("Objectives", (0.5, 1), (700, 40), (0, -120), "", active=False, pivot=(0.5, 1)),
        text("LowFuel", (0.5, 0.5), (500, 60), (0, 120), "Low fuel!", active=False),
        button("Camera", (1, 1), (70, 70), (-20, -100), "Cam", [binding("/Cameras/TruckCam", "CameraSwitch.NextCamera")],
               label_font=24),
        button("Reset", (0.5, 0.5), (220, 64), (0, 40), "Reset", [binding("/Recovery", "TruckReset.Reset")],
               active=False),
        obj("Horn", [at(-148, 128, 110, 64, (1, 0)), comp("Image", color=[0.3, 0.3, 0.3, 0.8]),
                     comp("AudioPlayer", clip="audio/fx/horn.wav", playOnAwake=False), comp("Horn"),
                     comp("PlayHornAutomatically", horn="/Canvas/Driving/Horn")],
            [text("Label", (0.5, 0.5), (110, 64), (0, 0), "Horn")]),
    ])


def dialogue():
    return image("Dialogue", (0.5, 0), (900, 130), (0, 24), PANEL, pivot=(0.5, 0), active=False, children=[
        text("Line", (0.5, 0.5), (860, 110), (0, 0), font=30)])  # two lines of the longest line


def win_screen():
    rows = [("TimeReward", "Time"), ("SpeedReward", "Speed"), ("TaskReward", "Tasks"), ("Total", "Total")]
    children = [text("Title", (0.5, 1), (600, 70), (0, -60), "Mission complete!", pivot=(0.5, 1)),
                obj("GoldImg", [at(-200, 120, 40, 40)]),
                text("Coins", (0.5, 0.5), (240, 40), (160, 120), "0"),
                text("Minutes", (0.5, 0.5), (80, 40), (-40, 60), "0"),
                text("Seconds", (0.5, 0.5), (80, 40), (40, 60), "0")]
    for i, (name, label) in enumerate(rows):
        children.append(text(f"{name}Label", (0.5, 0.5), (200, 36), (-120, 10 - 44 * i), label))
        children.append(text(name, (0.5, 0.5), (200, 36), (120, 10 - 44 * i), "0"))
    children.append(obj("Buttons", [at(0, 40, 600, 80, (0.5, 0))], [
        screen_button("Home", (0, 0.5), (180, 64), (10, 0), "Home", "Home"),
        screen_button("Restart", (0.5, 0.5), (180, 64), (0, 0), "Restart", "Restart"),
        screen_button("Next", (1, 0.5), (180, 64), (-10, 0), "Next", "Next")], active=False))
    return full("Win", PANEL, children, extra=[
        panel_events("LevelComplete_Panel_Opened", "LevelComplete_Panel_Closed"),
        comp("AudioPlayer", playOnAwake=False),
        comp("TotalTime", canvasObj="/Canvas", GoldImg="/Canvas/Win/GoldImg", gold_Img_Prefab="coin",
             mainCoins="/Canvas/Win/Coins", time_txt="/Canvas/Win/TimeReward", Speed_txt="/Canvas/Win/SpeedReward",
             task_txt="/Canvas/Win/TaskReward", total_txt="/Canvas/Win/Total", buttons="/Canvas/Win/Buttons",
             rewardSound="audio/fx/coin.wav")])


def over_screen():
    return full("Over", PANEL, [
        text("Title", (0.5, 1), (600, 70), (0, -60), "Mission failed", pivot=(0.5, 1)),
        text("Reason", (0.5, 1), (900, 44), (0, -140), "", pivot=(0.5, 1), font=30),
        text("CoinsLabel", (0.5, 0.5), (200, 40), (-110, 80), "Gold", font=26, align="MiddleRight"),
        obj("GoldImg", [at(-200, 80, 40, 40)]),
        text("Coins", (0.5, 0.5), (200, 40), (110, 80), "0", align="MiddleLeft"),
        text("Cost", (0.5, 0.5), (700, 36), (0, 36), "A lost mission costs 100 gold.", font=22),
        text("TimeLabel", (0.5, 0.5), (200, 40), (-190, -20), "Time taken", font=26, align="MiddleRight"),
        text("Minutes", (0.5, 0.5), (80, 40), (-40, -20), "0", align="MiddleRight"),
        text("Seconds", (0.5, 0.5), (80, 40), (40, -20), "0", align="MiddleLeft"),
        obj("Buttons", [at(0, 40, 420, 80, (0.5, 0))], [
            screen_button("Home", (0, 0.5), (180, 64), (10, 0), "Home", "Home"),
            screen_button("Restart", (1, 0.5), (180, 64), (-10, 0), "Restart", "Restart")], active=False),
    ], extra=[panel_events("LevelFailed_Panel_Opened", "LevelFailed_Panel_Closed"),
              comp("AudioPlayer", playOnAwake=False),
              comp("TotalTime", canvasObj="/Canvas", GoldImg="/Canvas/Over/GoldImg", gold_Img_Prefab="coin",
                   mainCoins="/Canvas/Over/Coins", buttons="/Canvas/Over/Buttons")])


ACTIONS = [("Accelerate", "Drive"), ("Reverse", "Reverse"), ("SteerLeft", "Steer left"),
           ("SteerRight", "Steer right"), ("Brake", "Brake"), ("Horn", "Horn"), ("Camera", "Camera"),
           ("Pause", "Pause"), ("Reset", "Reset")]


def key_list(path, x, y):
    """The keys and pad buttons of every action, each with a button that rebinds it."""
    rows = []
    for i, (action, label) in enumerate(ACTIONS):
        ry = y - 42 * i
        rows += [text(f"{action}Label", (0.5, 0.5), (150, 36), (x - 200, ry), label),
                 text(f"{action}Keys", (0.5, 0.5), (250, 36), (x, ry), "", font=20),
                 button(f"{action}Change", (0.5, 0.5), (110, 36), (x + 190, ry), "Change",
                        [binding(path, "KeyBindingsPanel.Change", action)])]
    rows.append(text("Prompt", (0.5, 0.5), (560, 36), (x, y - 42 * len(ACTIONS)), "", font=20))
    return obj("Keys", [fill(), comp("KeyBindingsPanel", keys=[f"{path}/{a}Keys" for a, _ in ACTIONS],
                                     prompt=f"{path}/Prompt")], rows)


def pause_screen():
    return full("Pause", PANEL, [
        text("Title", (0.5, 0.5), (400, 70), (-320, 140), "Paused"),
        screen_button("Resume", (0.5, 0.5), (260, 64), (-320, 40), "Resume", "Resume"),
        screen_button("Restart", (0.5, 0.5), (260, 64), (-320, -40), "Restart", "Restart"),
        screen_button("Home", (0.5, 0.5), (260, 64), (-320, -120), "Home", "Home"),
        button("Graphics", (0.5, 0.5), (260, 54), (-320, -200), "Graphics: High",
               [binding("/Canvas/Pause/Graphics", "GraphicsSwitch.Toggle")],
               extra=[comp("GraphicsSwitch", label="/Canvas/Pause/Graphics/Label")]),
        key_list("/Canvas/Pause/Keys", 200, 170),
    ], extra=[panel_events("Pause_Panel_Opened", "Pause_Panel_Closed")])


def rate_panel():
    return full("Rate", PANEL, [
        text("Question", (0.5, 0.5), (700, 70), (0, 80), "Enjoying the drive? Rate the game!"),
        screen_button("RateButton", (0.5, 0.5), (220, 64), (-130, -40), "Rate", "Rate"),
        screen_button("Later", (0.5, 0.5), (220, 64), (130, -40), "Later", "Later"),
    ])


def loading_screen():
    """Home's way out: shown, it loads the main menu."""
    return full("Loading", [0, 0, 0, 1], [
        text("Label", (0.5, 0.5), (400, 60), (0, 40), "Loading..."),
        obj("Bar", [at(0, -20, 600, 24), comp("Slider", minValue=0, maxValue=1, value=0)]),
        text("Percent", (0.5, 0.5), (200, 40), (0, -70), ""),
    ], extra=[comp("LoadingScene", isGamePlay=True, next_Scene="Main_Menu", sceneStartDelay=0.5,
                   ref_Slider="/Canvas/Loading/Bar", ref_loadingBarText="/Canvas/Loading/Percent",
                   loadingClip="audio/music/background.wav")])


def turn_cue():
    """A sign of three chevrons on a dark board, standing across the way in (local +z)
    and pointing right (local +x); the game turns it round for a left turn."""
    arm, t = 2.4, 0.7071
    chevrons = [box("Board", [11, 3.2, 0.2], [0.08, 0.08, 0.1, 1], [0, 0, 0.25], collider=False)]
    for i, tip in enumerate((-3.2, 0.4, 4.0)):
        cx, cy = tip - arm / 2 * t, arm / 2 * t
        chevrons += [box(f"Up{i}", [arm, 0.55, 0.25], CUE, [cx, cy, 0], collider=False, rotation=[0, 0, -45]),
                     box(f"Down{i}", [arm, 0.55, 0.25], CUE, [cx, -cy, 0], collider=False, rotation=[0, 0, 45])]
    return obj("TurnCue", [comp("TurnCue", cue="/TurnCue/Chevrons")],
               [obj("Chevrons", children=chevrons, active=False)])


def build():
    """The canvas (its fader between the HUD and the in-level screens), the recovery, the
    turn sign and the coin template."""
    hud = canvas([
        driving(),
        # Under the gauges, top left: clear of the pedals, the steering and the dialogue.
        obj("MiniMap", [at(20, -92, 220, 220, (0, 1)), comp("Image", color=[0.1, 0.1, 0.1, 0.6]),
                        comp("MiniMap", radius=150, roadsFile="maps/roads.json")], active=False),
        # Holds the place of the walk's stick; the window draws the on-screen controls.
        obj("JoyStick", [at(300, 30, 200, 200, (0, 0)), comp("Image", color=[1, 1, 1, 0])],
            active=False),
        obj("TruckFeatures", [at(-20, 0, 90, 200, (1, 0.5))], active=False),
        dialogue(),
        # At the bottom between the steering and the pedals, below the truck.
        image("Hint", (0.5, 0), (700, 84), (0, 30), PANEL, pivot=(0.5, 0), active=False,
              children=[text("Line", (0.5, 0.5), (680, 80), (0, 0), font=26)]),
        # The fader covers the world, the HUD and the dialogue; the pause button and the
        # in-level screens lie over it, so they can be seen and pressed in any cut.
        obj("Fader", [fill(), comp("Image", color=[0, 0, 0, 1], enabled=True), comp("UIFader", img="/Canvas/Fader")]),
        button("PauseButton", (1, 1), (70, 70), (-20, -20), "II",
               [binding("/Screens", "GameScreen.ButtonInput", "Pause"),
                binding("/FireBase", "FireBaseListener.Gameplay_Pause_BtnClick")], active=False),
        button("Skip", (1, 1), (140, 56), (-110, -20), "Skip", [], active=False),
        obj("GoldCounter", [at(-60, -40, 40, 40, (1, 1))], tag="CoinImg"),
        pause_screen(), win_screen(), over_screen(), rate_panel(), loading_screen(),
    ])
    recovery = obj("Recovery", [comp("TruckReset", resetButton="/Canvas/Driving/Reset", worldMin=list(WORLD_MIN),
                                     worldMax=list(WORLD_MAX))])
    hints = obj("Hints", [comp("FirstTimeHints", panel="/Canvas/Hint", line="/Canvas/Hint/Line")])
    return [hud, recovery, hints, turn_cue()]


TEMPLATES = {"coin": {"name": "Coin", "components": [comp("Image", color=GOLD), at(0, 0, 36, 36),
                                                     comp("CoinMover")]}}
