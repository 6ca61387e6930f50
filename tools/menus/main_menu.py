"""The main menu scene."""
from common import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403

TOPBAR = "/Canvas/TopBar"
MENU = "/Canvas/MainMenu"
SHOWROOM = "/Canvas/Showroom"
DAILY = "/Canvas/DailyReward"
REWARD_PICTURES = {"Coins": ("coin",), "Cash": ("button", (84, 56)), "Gems": ("coin",)}  # the claimed reward's picture

def top_bar():
    tb = lambda name: [binding(TOPBAR, "TopBar.ButtonClicked", name)]
    right = lambda x, w=120: at(x, -15, w, 60, anchor=(1, 1))
    return obj("TopBar", [
        span(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 90)), image("top_bar", DARK),
        comp("TopBar", MainCanvas="/Canvas", mainMenu=MENU, TruckSelection=SHOWROOM,
             backButton=TOPBAR + "/BackButton", dailyReward=DAILY, ExitScreen="/Canvas/ExitScreen",
             ExitBtn=TOPBAR + "/ExitButton", coin=TOPBAR + "/Coin/Value", switchScene=False,
             countingSound="audio/fx/coin.wav",
             developerPageLink="https://play.google.com/store/apps/developer?id=Tanker+Games"),
        comp("AudioPlayer", playOnAwake=False)], [
        label_button("BackButton", at(20, -15, 140, 60, anchor=(0, 1)), "< Back", tb("Back"), active=False),
        label_button("ExitButton", at(20, -15, 140, 60, anchor=(0, 1)), "Exit", tb("Exit")),
        coin_box(),
        label_button("GiftButton", right(-260), "Gift", tb("Gift"), sprite="gift", size=24),
        label_button("VideoButton", right(-395), "\u25b6 +300", tb("Ad"), sprite="video", size=24),
        label_button("HotGameButton", right(-530), "Games", tb("HotGame"), sprite="games", size=24),
    ])

def main_menu():
    mm = lambda name: binding(MENU, "MainMenu.ButtonClicked", name)
    fb = lambda op: binding("/FireBase", "FireBaseListener." + op)
    return obj("MainMenu", [
        fill(), comp("MainMenu", storeLinkPrefix="https://play.google.com/store/apps/details?id=",
                     developerPageLink="https://play.google.com/store/apps/developer?id=Tanker+Games"),
        panel_events("MenuScreenOpen", "MenuScreenClose")], [
        *shadowed("Title", at(0, -98, 900, 84, anchor=(0.5, 1), pivot=(0.5, 1)), "TANKER", 76),
        *shadowed("Tagline", at(0, -180, 900, 36, anchor=(0.5, 1), pivot=(0.5, 1)), "Fuel runs across town", 26),
        label_button("PlayButton", at(0, 30, 340, 104, anchor=(0.5, 0), pivot=(0.5, 0)), "PLAY", [mm("Play")],
                     sprite="play", size=44),
        label_button("RateButton", at(-320, 44, 220, 70, anchor=(0.5, 0), pivot=(0.5, 0)), "Rate us",
                     [fb("RateUs_BtnClick"), mm("Rate")]),
        label_button("MoreButton", at(320, 44, 220, 70, anchor=(0.5, 0), pivot=(0.5, 0)), "More games",
                     [fb("MoreApps_BtnClick"), mm("More")]),
        label_button("PrivacyButton", at(24, 20, 150, 50, anchor=(0, 0)), "Privacy",
                     [fb("PrivacyBtnClick"), binding("/Consent", "UserConsentManager.ShowTermsPanel")], sprite="settings",
                     active=False, size=22),
    ])

TRUCKS = [  # name on the card, price in gold (None: owned from the start), paint
    ("Runner", None, [0.85, 0.2, 0.15, 1]), ("Hauler", 1000, [0.15, 0.45, 0.85, 1]),
    ("Titan", 2500, [0.95, 0.7, 0.1, 1])]

def showroom():
    def truck_button(i):
        name, price, paint = TRUCKS[i]
        card = at(30 + 230 * i, 24, 210, 150, anchor=(0, 0), pivot=(0, 0))
        lock = obj("Lock", [fill(), image("panel", [0.05, 0.07, 0.1, 0.55], sized(card))], [
            obj("Padlock", [at(0, 6, 46, 46), image("lock", WHITE)]),
            obj("Price", [at(0, 8, 200, 34, anchor=(0.5, 0), pivot=(0.5, 0)),
                          text("%d gold" % price if price else "Locked", 24, [1, 0.85, 0.3, 1])]),
        ])
        return obj("Truck%d" % (i + 1), shaped(card, "panel", NAVY)
                   + [button(binding(SHOWROOM, "Truck_Selection.Get_Car_Id", i),
                             binding(SHOWROOM, "Truck_Selection.ButtonClicked", "Truck%d" % (i + 1)))], [
            obj("Name", [at(0, -8, 200, 36, anchor=(0.5, 1), pivot=(0.5, 1)), text(name, 26, WHITE)]),
            mini_truck(paint),
            lock,
            obj("Border", [span(amin=(0, 0), amax=(1, 1), size=(8, 8)), image("border", AMBER, (218, 158))], [
                obj("Tick", [at(-8, -8, 34, 34, anchor=(1, 1), pivot=(1, 1)), image("coin", GREEN)], [
                    obj("Mark", [fill(), text("\u2713", 24, WHITE)])]),
            ], active=False),
        ])
    return obj("Showroom", [
        fill(),
        comp("Truck_Selection", truckSelectBtn=SHOWROOM + "/SelectButton",
             unlockBtn=SHOWROOM + "/PurchaseButton", lockImg=[SHOWROOM + "/Truck%d/Lock" % i for i in (1, 2, 3)],
             borderImg=[SHOWROOM + "/Truck%d/Border" % i for i in (1, 2, 3)],
             priceTag=[{"name": "price_1000"}, {"name": "price_2500"}],
             trucks=["/Display/Truck%d" % i for i in range(3)],
             truckModel=["/Display/Truck%d/Model" % i for i in range(3)],
             instructionPanel=SHOWROOM + "/InstructionPanel", canvas="/Canvas",
             sound=clip("showroom_voice", 2.5), data="settings/SaveData.json",
             mouseDragRotate=SHOWROOM + "/DragArea"),
        comp("AudioPlayer", playOnAwake=False),
        panel_events("TruckSelectionOpen", "TruckSelectionClose")], [
        obj("DragArea", [span(amin=(0, 0), amax=(1, 1), size=(0, -320), offset=(0, 40)), comp("MouseDragRotate")]),
        *shadowed("Title", at(0, -104, 900, 64, anchor=(0.5, 1)), "Choose your truck", 48),
        obj("Hint", [at(0, -172, 600, 32, anchor=(0.5, 1), pivot=(0.5, 1)), text("Drag to turn the truck", 22, WHITE)]),
        truck_button(0), truck_button(1), truck_button(2),
        label_button("SelectButton", at(-30, 34, 280, 96, anchor=(1, 0), pivot=(1, 0)), "Select", 
                     [binding(SHOWROOM, "Truck_Selection.ButtonClicked", "Select")], sprite="select", size=34),
        # The price stands on the card; the tag picture stays clear until its art exists.
        obj("PurchaseButton", shaped(at(-30, 34, 280, 96, anchor=(1, 0), pivot=(1, 0)), "purchase")
            + [button(binding(SHOWROOM, "Truck_Selection.ButtonClicked", "Purchase"))], [
            obj("PriceTag", [at(24, 3, 44, 44, anchor=(0, 0.5), pivot=(0, 0.5)), image(None, [1, 1, 1, 0])]),
            obj("Icon", [at(24, 3, 44, 44, anchor=(0, 0.5), pivot=(0, 0.5)), image("coin")]),
            obj("Label", [span(amin=(0, 0), amax=(1, 1), size=(-60, -6), offset=(30, 3)), text("Buy", 34)]),
        ], active=False),
        obj("InstructionPanel", shaped(at(0, 190, 900, 80, anchor=(0.5, 0), pivot=(0.5, 0)), "message_panel"), [
            obj("Text", [span(amin=(0, 0), amax=(1, 1), size=(-40, -20)), text("")]),
        ], active=False),
    ], active=False)

SHADE = [0.03, 0.05, 0.08, 0.6]  # what a dialog lays over the screen behind its card

def by_card(x, y, w, h, edge, half_height):
    """A rectangle `y` reference pixels inside the top or bottom edge of a card centred on the
    screen, `half_height` reference pixels from its middle to either edge."""
    if edge == "top":
        return at(x, half_height + y, w, h, pivot=(0.5, 1))
    return at(x, -half_height + y, w, h, pivot=(0.5, 0))

def exit_screen():
    """The leave question on a card over the dimmed menu."""
    edge = lambda x, y, w, h, side: by_card(x, y, w, h, side, 160)
    return obj("ExitScreen", [fill(), image(None, SHADE), panel_events("Exit_Panel_Opened", "Exit_Panel_Closed")], [
        obj("Card", shaped(at(0, 0, 640, 320), "panel")),
        obj("Question", [edge(0, -40, 560, 120, "top"), text("Do you really want to\nleave the road?", 32)]),
        label_button("YesButton", edge(-130, 40, 200, 70, "bottom"), "Yes",
                     [binding("/FireBase", "FireBaseListener.Exit_Panel_Yes_BtnClick"),
                      binding(TOPBAR, "TopBar.ButtonClicked", "EndGame")]),
        label_button("NoButton", edge(130, 40, 200, 70, "bottom"), "No",
                     [binding("/FireBase", "FireBaseListener.Exit_Panel_No_BtnClick"),
                      binding(TOPBAR, "TopBar.ButtonClicked", "BackToMenu")], sprite="play"),
    ], active=False)

DAYS = [  # gold, kind
    (100, "Coins"), (150, "Coins"), (200, "Cash"), (250, "Coins"), (300, "Gems"), (400, "Cash"), (500, "Coins")]

def reward_picture(kind):
    """Gold coins, a green note or a blue gem, with a symbol so the kinds differ without colour."""
    pictures = {"Coins": ("coin", "reward_coins", "G"), "Cash": ("button", "reward_cash", "$"),
                "Gems": ("coin", "reward_gems", "\u25c6")}
    sprite, colour_of, symbol = pictures[kind]
    layout = at(0, 4, 80, 80) if sprite == "coin" else at(0, 4, 84, 56)
    return obj("Reward", [layout, image(sprite, COLOURS[colour_of], sized(layout))],
               [obj("Symbol", [fill(), text(symbol, 34, [0.35, 0.25, 0.05, 1] if kind == "Coins" else WHITE)])])

def daily_reward():
    days = []
    records = []
    for i, (gold, kind) in enumerate(DAYS):
        path = DAILY + "/Days/Day%d" % (i + 1)
        days.append(obj("Day%d" % (i + 1), [at(-480 + 160 * i, 0, 140, 200), image("day_normal"),
                                            button(binding(DAILY, "Daily_Reward.ButtonId", i),
                                                   binding(DAILY, "Daily_Reward.StartCounter", 24))], [
            obj("Label", [at(0, -10, 130, 40, anchor=(0.5, 1), pivot=(0.5, 1)), text("", 26)]),
            reward_picture(kind),
            obj("Amount", [at(0, 12, 130, 40, anchor=(0.5, 0), pivot=(0.5, 0)), text("%d gold" % gold, 24)]),
            obj("Offered", [span(amin=(0, 0), amax=(1, 1), size=(10, 10)), image("border", AMBER, (150, 210))], [
                obj("Arrow", [at(0, 4, 60, 40, anchor=(0.5, 1), pivot=(0.5, 0)), text("\u25bc", 34, [0.9, 0.55, 0.05, 1])]),
            ], active=False),
            obj("Claimed", [span(amin=(0, 0), amax=(1, 1), size=(0, -56), offset=(0, -28)),
                            image(None, [0.22, 0.26, 0.32, 0.94])], [
                obj("Tick", [at(0, 16, 64, 64), image("coin", GREEN)], [obj("Mark", [fill(), text("\u2713", 40, WHITE)])]),
                obj("Text", [at(0, 12, 130, 36, anchor=(0.5, 0), pivot=(0.5, 0)), text("Claimed", 24, WHITE)]),
            ], active=False),
        ]))
        records.append({"selected_Item": kind, "bonus_Quantity": gold, "bonus_Button": path,
                        "bonus_day_string": "Day %d" % (i + 1), "bonus_day_Text": path + "/Label",
                        "noraml_Sprite": {"name": "day_normal"}, "claim_Sprite": {"name": "day_claimed"},
                        "reward_Sprite": picture(*REWARD_PICTURES[kind])})
    dialog = DAILY + "/RewardDialog"
    return obj("DailyReward", [
        at(0, -45, 1280, 630), image("panel"),  # the whole screen under the top bar
        comp("Daily_Reward", ref_Get_Daily_Bonus=records, Daily_Bonus_Dialouge=DAILY, Reward_Dialouge=dialog,
             Congrats_Reward_Text_Heading=dialog + "/CongratsHeading",
             Congrats_Reward_Text_Description=dialog + "/CongratsDescription",
             Failed_Reward_Text_Heading=dialog + "/FailedHeading",
             Failed_Reward_Text_Description=dialog + "/FailedDescription", Reward_Image=dialog + "/RewardImage",
             bg_Reward_Img=dialog + "/Glow", Daily_Reward_Button=DAILY + "/ClaimBadge",
             claim_reward_text=DAILY + "/ClaimText", remaining_Time=DAILY + "/RemainingTime",
             timer_text=DAILY + "/Timer")], [
        obj("Title", [at(0, -20, 800, 70, anchor=(0.5, 1), pivot=(0.5, 1)), text("Daily reward", 44)]),
        obj("Days", [span(amin=(0, 0), amax=(1, 1), size=(0, -200), offset=(0, 0))], days),
        obj("ClaimText", [at(0, 90, 700, 50, anchor=(0.5, 0), pivot=(0.5, 0)),
                          text("Your daily reward is ready: tap today's gold!")]),
        obj("RemainingTime", [at(-90, 90, 300, 50, anchor=(0.5, 0), pivot=(0.5, 0)), text("Next reward in")],
            active=False),
        obj("Timer", [at(120, 90, 160, 50, anchor=(0.5, 0), pivot=(0.5, 0)), text("")], active=False),
        label_button("ClaimBadge", at(-30, -20, 160, 60, anchor=(1, 1), pivot=(1, 1)), "Ready!",
                     [binding(DAILY, "Daily_Reward.ButtonClicked", "Claim")], sprite="badge", active=False),
        label_button("BackButton", at(30, -20, 140, 60, anchor=(0, 1), pivot=(0, 1)), "Back",
                     [binding(DAILY, "Daily_Reward.ButtonClicked", "Back")], sprite="settings"),
        # The result dims the whole panel behind its card; parts sit by the card's top or bottom edge.
        obj("RewardDialog", [fill(), image(None, SHADE)], [
            obj("Card", shaped(at(0, 0, 640, 440), "panel", NAVY)),
            obj("Glow", [at(0, 40, 220, 220), image("coin", COLOURS["reward_glow"])]),
            obj("RewardImage", [at(0, 40, 140, 140), image("coin", COLOURS["reward_coins"]),
                                comp("AudioPlayer", clip="audio/fx/coin.wav", playOnAwake=True)]),
            obj("CongratsHeading", [by_card(0, -20, 600, 60, "top", 220), text("Congratulations!", 40, WHITE)]),
            obj("CongratsDescription", [by_card(0, 105, 600, 60, "bottom", 220),
                                        text("Your daily gold is in the bank.\nCome back tomorrow for the next day.", 22, WHITE)]),
            obj("FailedHeading", [by_card(0, -20, 600, 60, "top", 220), text("Not yet!", 40, WHITE)]),
            obj("FailedDescription", [by_card(0, 105, 600, 60, "bottom", 220),
                                      text("Your next reward is still on its way:\nthe timer shows when.", 22, WHITE)]),
            label_button("OkButton", by_card(0, 25, 200, 70, "bottom", 220), "Ok", [binding(DAILY, "Daily_Reward.ButtonClicked", "Ok")]),
        ], active=False),
    ], active=False)

TRUCK_FILES = ["tanker_runner.glb", "tanker_hauler.glb", "tanker_titan.glb"]  # content/models/


def truck_model(i, active):
    """Showroom truck `i`, facing +z, its wheels on the floor."""
    return obj("Model", [comp("MeshRenderer", mesh="models/" + TRUCK_FILES[i])], position=[0, 0.5, 0],
               active=active)


def display():
    # Turned so the camera sees the cab's front three-quarters.
    trucks = [obj("Truck%d" % i, None, [truck_model(i, i == 0)], active=i == 0, rotation=[0, 188, 0])
              for i in range(len(TRUCKS))]
    return obj("Display", None, [
        obj("Floor", [comp("MeshRenderer", mesh="Plane", size=[30, 1, 30], color=[0.55, 0.57, 0.6, 1],
                           materials=[{"name": "Showroom", "mainTexture": "textures/showroom_floor.png"}])]),
    ] + trucks)


def build():
    return "Main_Menu", [
        firebase(),  # first: the last destroyed, so panels closing with the scene still reach it
        sound_manager(),
        obj("ShowroomCamera", [comp("Camera")], position=[-8.2, 4.0, -8.2], rotation=[13, 45, 0]),
        display(),
        obj("Typer", [comp("Level_Instruction", instructionText=SHOWROOM + "/InstructionPanel/Text"),
                      comp("AudioPlayer", playOnAwake=False)]),
        canvas([
            main_menu(),
            showroom(),
            top_bar(),
            exit_screen(),
            daily_reward(),
            obj("ConsentBackdrop", [fill(), image("consent_backdrop", [0, 0, 0, 0.6])], active=False),
            terms_panel("/Consent"),
        ]),
        obj("Consent", [comp("UserConsentManager", TermsPanel="/Canvas/TermsPanel",
                             PrivacyButton=MENU + "/PrivacyButton", Background="/Canvas/ConsentBackdrop")]),

    ]
