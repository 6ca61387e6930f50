"""What the three menu scenes share: their colours, the placeholder pictures and the panels
more than one of them shows. Built with the scene library (tools/scenelib)."""
from scenelib import *  # noqa: F401,F403
from textures import SHAPE_ASPECTS

WHITE = [1, 1, 1, 1]
PANEL = [0.94, 0.95, 0.97, 1]
AMBER = [1, 0.76, 0.22, 1]
DARK = [0.12, 0.15, 0.2, 0.92]
NAVY = [0.2, 0.27, 0.38, 1]
GREEN = [0.35, 0.8, 0.35, 1]
GREY = [0.72, 0.76, 0.82, 1]

# The colour each placeholder picture is drawn in until its art exists.
COLOURS = {"panel": PANEL, "message_panel": [0.98, 0.98, 0.99, 1], "button": AMBER, "play": GREEN,
           "select": GREEN, "purchase": [1, 0.6, 0.15, 1], "gift": [0.95, 0.45, 0.55, 1],
           "video": [0.45, 0.65, 1, 1], "games": [0.75, 0.55, 0.95, 1], "settings": [0.7, 0.75, 0.8, 1],
           "coin_box": [0.2, 0.24, 0.3, 1], "coin": [1, 0.8, 0.1, 1], "lock": [0.25, 0.27, 0.32, 1],
           "border": [1, 0.85, 0.1, 0.45], "day_normal": [1, 0.88, 0.55, 1], "badge": [0.35, 0.8, 0.35, 1],
           "reward_glow": [1, 0.95, 0.5, 0.6], "reward_coins": [1, 0.8, 0.1, 1], "reward_cash": [0.4, 0.8, 0.4, 1],
           "reward_gems": [0.4, 0.7, 1, 1], "mission_tile": [0.85, 0.88, 0.93, 1],
           "tile_highlight": [0.3, 0.85, 0.35, 0.6], "arrow_left": AMBER, "arrow_right": AMBER,
           "toggle": [0.85, 0.88, 0.93, 1], "toggle_on": [0.35, 0.8, 0.35, 1], "touch": AMBER, "gyro": AMBER,
           "wheel": AMBER, "stick": AMBER, "truck_0_icon": [0.85, 0.3, 0.25, 1],
           "truck_1_icon": [0.25, 0.5, 0.9, 1], "truck_2_icon": [0.95, 0.72, 0.15, 1]}

# Placeholders drawn as one of the white pictures of textures.py: buttons with a lip, flat
# panels (each picked by the rectangle's aspect so corners stay round), coin and padlock.
BUTTONS = {"button", "play", "select", "purchase", "gift", "video", "games", "settings", "arrow_left",
           "arrow_right", "badge"}
PANELS = {"panel", "message_panel", "coin_box", "mission_tile", "toggle"}
PICTURES = {"coin": "coin", "lock": "padlock", "touch": "mode", "gyro": "mode", "wheel": "mode", "stick": "mode"}
UI = "textures/ui/"

RINGS = {"border", "tile_highlight"}  # selection frames around panels, aspects 1 and 2

def picture(sprite, size=None):
    """The sprite field of a placeholder `sprite` on a rectangle of `size` reference pixels."""
    family = "button" if sprite in BUTTONS else "panel" if sprite in PANELS else "ring" if sprite in RINGS else None
    if family and size and size[0] > 0 and size[1] > 0:
        aspect = min(max(round(size[0] / size[1]), 1), 2 if family == "ring" else max(SHAPE_ASPECTS))
        return UI + "%s_%d.png" % (family, aspect)
    if sprite in PICTURES:
        return UI + PICTURES[sprite] + ".png"
    return {"name": sprite}

def image(sprite=None, color=None, size=None):
    c = comp("Image")
    if sprite:
        c["sprite"] = picture(sprite, size)
    color = color or COLOURS.get(sprite)
    if color:
        c["color"] = color
    return c

def sized(layout):
    """The size of a layout that does not stretch with its parent, else None."""
    return layout["size"] if layout["anchorMin"] == layout["anchorMax"] else None

def shaped(layout, sprite, color=None):
    """A layout and its image, the picture fitted to the layout's shape."""
    return [layout, image(sprite, color, sized(layout))]

def label_button(name, layout, label, bindings, sprite="button", active=True, interactable=None, size=None):
    """A button with its label raised a little above the button's darker lower lip."""
    return obj(name, shaped(layout, sprite) + [button(*bindings, interactable=interactable)],
               [obj("Label", [span((0, 0), (1, 1), size=(0, -6), offset=(0, 3)), text(label, size)])],
               active=active)

def shadowed(name, layout, words, size, color=WHITE):
    """A title and, drawn before it, its dark shadow, so it reads over sky and pictures alike."""
    shadow = dict(layout, offset=[layout["offset"][0] + 3, layout["offset"][1] - 3])
    return [obj(name + "Shadow", [shadow, text(words, size, [0.05, 0.08, 0.12, 0.55])]),
            obj(name, [layout, text(words, size, color)])]

def panel_events(opened, closed):
    """Analytics events of a panel opening and closing."""
    return comp("EnableDisableScript", whenIEnable=[binding("/FireBase", "FireBaseListener." + opened)],
                whenIDisable=[binding("/FireBase", "FireBaseListener." + closed)])

def sound_manager():
    return obj("SoundManager", [
        comp("AudioPlayer", clip="audio/music/menu.wav", loop=True, volume=0.3, playOnAwake=True),
        comp("Constants"),
        comp("SoundController", ButtonSound="audio/fx/click.wav",
             music=["audio/music/%s.wav" % name for name in ("background", "drive2", "drive3")])])

def firebase():
    return obj("FireBase", [comp("FireBaseListener")])

def mini_truck(paint, y=-6, scale=1):
    """A side view of a tanker from rounded shapes: tank, cab and three wheels, 170 x 80
    reference pixels times `scale`."""
    box = lambda x, y, w, h: at(x * scale, y * scale, w * scale, h * scale)
    wheel = lambda n, x: obj("Wheel%d" % n, [box(x, -26, 30, 30), image("coin", [0.12, 0.12, 0.14, 1])])
    return obj("Picture", [box(0, y, 170, 80)], [
        obj("Tank", shaped(box(-22, 4, 116, 42), "panel", [0.82, 0.84, 0.88, 1])),
        obj("Cab", shaped(box(58, 2, 46, 46), "button", paint)),
        wheel(1, -58), wheel(2, -14), wheel(3, 58),
    ])

def coin_box():
    """The player's gold in the top bar: a coin and the amount."""
    return obj("Coin", shaped(at(-20, -15, 220, 60, anchor=(1, 1)), "coin_box"), [
        obj("Icon", [at(8, 0, 46, 46, anchor=(0, 0.5)), image("coin")]),
        obj("Value", [span((0, 0), (1, 1), size=(-70, 0), offset=(30, 0)), text("0", 32, WHITE)]),
    ])

def terms_panel(prefix):
    """The consent question with its privacy-policy link and the two answers, on a dark card
    the link colour reads well against."""
    question = ("Tanker shows rewarded videos, which you choose\n"
                "to watch for gold or to open a mission early.\n"
                "May the ad network use your data to show\n"
                "you ads that suit you? You can change your\n"
                "answer later from the main menu. Read our\n"
                "<link=privacy>Privacy Policy</link> and <link=terms>Terms of Use</link>.")
    return obj("TermsPanel", shaped(at(0, -40, 820, 440), "panel", NAVY)
               + [panel_events("UserConsent_Panel_Opened", "UserConsent_Panel_Closed")], [
        obj("Title", [at(0, -24, 760, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Your privacy", 36, WHITE)]),
        obj("Question", [span((0, 0), (1, 1), size=(-120, -210), offset=(0, 15)),
                         comp("LinkText", text=question),
                         comp("HrefManager", hyperLinkDetails=[
                             {"hyperlinkName": "privacy", "hyperlinkURL": "https://tanker.example.org/privacy"},
                             {"hyperlinkName": "terms", "hyperlinkURL": "https://tanker.example.org/terms"}])]),
        label_button("YesButton", at(-150, 34, 260, 76, anchor=(0.5, 0), pivot=(0.5, 0)), "Yes, I agree",
                     [binding("/FireBase", "FireBaseListener.UserConsentYes_BtnClick"),
                      binding(prefix, "UserConsentManager.OnClickYes")], sprite="play"),
        label_button("NoButton", at(150, 34, 260, 76, anchor=(0.5, 0), pivot=(0.5, 0)), "No, thanks",
                     [binding("/FireBase", "FireBaseListener.UserConsentNo_BtnClick"),
                      binding(prefix, "UserConsentManager.OnClickNo")], sprite="settings"),
    ], active=False)
