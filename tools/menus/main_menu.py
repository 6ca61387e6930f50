"""The main menu scene."""
from common import *  # noqa: F401,F403

TOPBAR = "/Canvas/TopBar"
MENU = "/Canvas/MainMenu"
SHOWROOM = "/Canvas/Showroom"
DAILY = "/Canvas/DailyReward"

def top_bar():
    tb = lambda name: [bind(TOPBAR, "TopBar.ButtonClicked", name)]
    right = lambda x, w=100: at(x, -15, w, 60, anchor=(1, 1))
    return obj("TopBar", [
        L(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 90)), image("top_bar", DARK),
        {"type": "TopBar", "MainCanvas": "/Canvas", "mainMenu": MENU, "TruckSelection": SHOWROOM,
         "backButton": TOPBAR + "/BackButton", "dailyReward": DAILY, "ExitScreen": "/Canvas/ExitScreen",
         "ExitBtn": TOPBAR + "/ExitButton", "coin": TOPBAR + "/Coin/Value", "switchScene": False,
         "countingSound": clip("coins_counting", 1.2),
         "developerPageLink": "https://play.google.com/store/apps/developer?id=Tanker+Games"},
        {"type": "AudioPlayer", "playOnAwake": False}], [
        label_button("BackButton", at(20, -15, 140, 60, anchor=(0, 1)), "Back", tb("Back"), active=False),
        label_button("ExitButton", at(20, -15, 140, 60, anchor=(0, 1)), "Exit", tb("Exit")),
        obj("Coin", [right(-20, 220), image("coin_box")], [
            obj("Icon", [at(10, 0, 48, 48, anchor=(0, 0.5)), image("coin")]),
            obj("Value", [L(amin=(0, 0), amax=(1, 1), size=(-70, 0), offset=(30, 0)), text("0", 32, WHITE)]),
        ]),
        label_button("GiftButton", right(-260), "Gift", tb("Gift"), sprite="gift"),
        label_button("VideoButton", right(-380), "+300", tb("Ad"), sprite="video"),
        label_button("HotGameButton", right(-500), "Games", tb("HotGame"), sprite="games"),
    ])

def main_menu():
    mm = lambda name: bind(MENU, "MainMenu.ButtonClicked", name)
    fb = lambda op: bind("/FireBase", "FireBaseListener." + op)
    return obj("MainMenu", [
        fill(), {"type": "MainMenu", "storeLinkPrefix": "https://play.google.com/store/apps/details?id=",
                 "developerPageLink": "https://play.google.com/store/apps/developer?id=Tanker+Games"},
        panel_events("MenuScreenOpen", "MenuScreenClose")], [
        obj("Title", [at(0, -130, 900, 120, anchor=(0.5, 1)), text("TANKER", 96, WHITE)]),
        label_button("PlayButton", at(0, 0, 320, 110), "Play", [mm("Play")], sprite="play"),
        label_button("RateButton", at(-130, -120, 220, 70), "Rate us", [fb("RateUs_BtnClick"), mm("Rate")]),
        label_button("MoreButton", at(130, -120, 220, 70), "More games", [fb("MoreApps_BtnClick"), mm("More")]),
        label_button("PrivacyButton", at(20, 20, 200, 56, anchor=(0, 0)), "Privacy",
                     [fb("PrivacyBtnClick"), bind("/Consent", "UserConsentManager.ShowTermsPanel")], active=False),
    ])

def showroom():
    def truck_button(i):
        return obj("Truck%d" % (i + 1), [at(-260 + 260 * i, 40, 220, 120, anchor=(0.5, 0), pivot=(0.5, 0)),
                                         image("truck_%d_icon" % i),
                                         button(bind(SHOWROOM, "Truck_Selection.Get_Car_Id", i),
                                                bind(SHOWROOM, "Truck_Selection.ButtonClicked", "Truck%d" % (i + 1)))], [
            obj("Border", [fill(), image("border")], active=False),
            obj("Lock", [at(-10, -10, 44, 44, anchor=(1, 1)), image("lock")]),
        ])
    return obj("Showroom", [
        fill(),
        {"type": "Truck_Selection", "truckSelectBtn": SHOWROOM + "/SelectButton",
         "unlockBtn": SHOWROOM + "/PurchaseButton",
         "lockImg": [SHOWROOM + "/Truck%d/Lock" % i for i in (1, 2, 3)],
         "borderImg": [SHOWROOM + "/Truck%d/Border" % i for i in (1, 2, 3)],
         "priceTag": [{"name": "price_1000"}, {"name": "price_2500"}],
         "trucks": ["/Display/Truck%d" % i for i in range(3)],
         "truckModel": ["/Display/Truck%d/Model" % i for i in range(3)],
         "instructionPanel": SHOWROOM + "/InstructionPanel", "canvas": "/Canvas",
         "sound": clip("showroom_voice", 2.5), "data": "settings/SaveData.json",
         "mouseDragRotate": SHOWROOM + "/DragArea"},
        {"type": "AudioPlayer", "playOnAwake": False},
        panel_events("TruckSelectionOpen", "TruckSelectionClose")], [
        obj("DragArea", [L(amin=(0, 0), amax=(1, 1), size=(0, -320), offset=(0, 40)), {"type": "MouseDragRotate"}]),
        truck_button(0), truck_button(1), truck_button(2),
        label_button("SelectButton", at(-40, 60, 240, 80, anchor=(1, 0), pivot=(1, 0)), "Select",
                     [bind(SHOWROOM, "Truck_Selection.ButtonClicked", "Select")], sprite="select"),
        obj("PurchaseButton", [at(-40, 60, 240, 80, anchor=(1, 0), pivot=(1, 0)), image("purchase"),
                               button(bind(SHOWROOM, "Truck_Selection.ButtonClicked", "Purchase"))], [
            obj("PriceTag", [fill(), image()]),
        ], active=False),
        obj("InstructionPanel", [at(0, 190, 900, 80, anchor=(0.5, 0), pivot=(0.5, 0)), image("message_panel")], [
            obj("Text", [L(amin=(0, 0), amax=(1, 1), size=(-40, -20)), text("")]),
        ], active=False),
    ], active=False)

def exit_screen():
    return obj("ExitScreen", [at(0, 0, 640, 320), image("panel"),
                              panel_events("Exit_Panel_Opened", "Exit_Panel_Closed")], [
        obj("Question", [at(0, -50, 560, 120, anchor=(0.5, 1)), text("Do you really want to leave the road?")]),
        label_button("YesButton", at(-130, 40, 200, 70, anchor=(0.5, 0), pivot=(0.5, 0)), "Yes",
                     [bind("/FireBase", "FireBaseListener.Exit_Panel_Yes_BtnClick"),
                      bind(TOPBAR, "TopBar.ButtonClicked", "EndGame")]),
        label_button("NoButton", at(130, 40, 200, 70, anchor=(0.5, 0), pivot=(0.5, 0)), "No",
                     [bind("/FireBase", "FireBaseListener.Exit_Panel_No_BtnClick"),
                      bind(TOPBAR, "TopBar.ButtonClicked", "BackToMenu")]),
    ], active=False)

DAYS = [  # gold, kind
    (100, "Coins"), (150, "Coins"), (200, "Cash"), (250, "Coins"), (300, "Gems"), (400, "Cash"), (500, "Coins")]

def daily_reward():
    days = []
    records = []
    for i, (gold, kind) in enumerate(DAYS):
        path = DAILY + "/Days/Day%d" % (i + 1)
        days.append(obj("Day%d" % (i + 1), [at(-480 + 160 * i, 0, 140, 180), image("day_normal"),
                                            button(bind(DAILY, "Daily_Reward.ButtonId", i),
                                                   bind(DAILY, "Daily_Reward.StartCounter", 24))], [
            obj("Label", [at(0, -10, 130, 40, anchor=(0.5, 1), pivot=(0.5, 1)), text("")]),
            obj("Reward", [at(0, 0, 80, 80), image("reward_%s" % kind.lower())]),
            obj("Amount", [at(0, 10, 130, 40, anchor=(0.5, 0), pivot=(0.5, 0)), text(str(gold))]),
        ]))
        records.append({"selected_Item": kind, "bonus_Quantity": gold, "bonus_Button": path,
                        "bonus_day_string": "Day %d" % (i + 1), "bonus_day_Text": path + "/Label",
                        "noraml_Sprite": {"name": "day_normal"}, "claim_Sprite": {"name": "day_claimed"},
                        "reward_Sprite": {"name": "reward_%s" % kind.lower()}})
    dialog = DAILY + "/RewardDialog"
    return obj("DailyReward", [
        at(0, -30, 1180, 600), image("panel"),
        {"type": "Daily_Reward", "ref_Get_Daily_Bonus": records, "Daily_Bonus_Dialouge": DAILY,
         "Reward_Dialouge": dialog,
         "Congrats_Reward_Text_Heading": dialog + "/CongratsHeading",
         "Congrats_Reward_Text_Description": dialog + "/CongratsDescription",
         "Failed_Reward_Text_Heading": dialog + "/FailedHeading",
         "Failed_Reward_Text_Description": dialog + "/FailedDescription",
         "Reward_Image": dialog + "/RewardImage", "bg_Reward_Img": dialog + "/Glow",
         "Daily_Reward_Button": DAILY + "/ClaimBadge", "claim_reward_text": DAILY + "/ClaimText",
         "remaining_Time": DAILY + "/RemainingTime", "timer_text": DAILY + "/Timer"}], [
        obj("Title", [at(0, -20, 800, 70, anchor=(0.5, 1), pivot=(0.5, 1)), text("Daily reward", 44)]),
        obj("Days", [L(amin=(0, 0), amax=(1, 1), size=(0, -200), offset=(0, 0))], days),
        obj("ClaimText", [at(0, 90, 700, 50, anchor=(0.5, 0), pivot=(0.5, 0)),
                          text("Your daily reward is ready: tap today's gold!")]),
        obj("RemainingTime", [at(-90, 90, 300, 50, anchor=(0.5, 0), pivot=(0.5, 0)), text("Next reward in")],
            active=False),
        obj("Timer", [at(120, 90, 160, 50, anchor=(0.5, 0), pivot=(0.5, 0)), text("")], active=False),
        label_button("ClaimBadge", at(-30, -20, 160, 60, anchor=(1, 1), pivot=(1, 1)), "Ready!",
                     [bind(DAILY, "Daily_Reward.ButtonClicked", "Claim")], sprite="badge", active=False),
        label_button("BackButton", at(30, -20, 140, 60, anchor=(0, 1), pivot=(0, 1)), "Back",
                     [bind(DAILY, "Daily_Reward.ButtonClicked", "Back")]),
        obj("RewardDialog", [at(0, 0, 640, 440), image("panel")], [
            obj("Glow", [at(0, 40, 260, 260), image("reward_glow")]),
            obj("RewardImage", [at(0, 40, 160, 160), image("reward_coins"),
                                {"type": "AudioPlayer", "clip": clip("reward_jingle", 1.5), "playOnAwake": True}]),
            obj("CongratsHeading", [at(0, -20, 600, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Congratulations!", 40)]),
            obj("CongratsDescription", [at(0, 110, 600, 60, anchor=(0.5, 0), pivot=(0.5, 0)),
                                        text("Your daily gold is in the bank.\nCome back tomorrow for the next day.", 22)]),
            obj("FailedHeading", [at(0, -20, 600, 60, anchor=(0.5, 1), pivot=(0.5, 1)), text("Not yet!", 40)]),
            obj("FailedDescription", [at(0, 110, 600, 60, anchor=(0.5, 0), pivot=(0.5, 0)),
                                      text("Your next reward is still on its way:\nthe timer shows when.", 22)]),
            label_button("OkButton", at(0, 25, 200, 70, anchor=(0.5, 0), pivot=(0.5, 0)), "Ok",
                         [bind(DAILY, "Daily_Reward.ButtonClicked", "Ok")]),
        ], active=False),
    ], active=False)

def display():
    colours = [[0.85, 0.2, 0.15, 1], [0.15, 0.45, 0.85, 1], [0.95, 0.7, 0.1, 1]]
    trucks = []
    for i, colour in enumerate(colours):
        trucks.append(obj("Truck%d" % i, None, [
            obj("Model", [{"type": "MeshRenderer", "mesh": "Box", "size": [2.5, 2.2, 3], "color": colour}], [
                obj("Cab", [{"type": "MeshRenderer", "mesh": "Box", "size": [2.5, 2.4, 2.2], "color": colour}],
                    position=[0, 0.2, 3]),
                obj("Tank", [{"type": "MeshRenderer", "mesh": "Cylinder", "size": [2.3, 6, 2.3],
                              "color": [0.8, 0.82, 0.85, 1]}], position=[0, 0.6, -2.5], rotation=[90, 0, 0]),
            ], position=[0, 1.2, 0], active=i == 0),
        ], active=i == 0))
    return obj("Display", None, [
        obj("Floor", [{"type": "MeshRenderer", "mesh": "Plane", "size": [30, 1, 30], "color": [0.3, 0.32, 0.35, 1]}]),
    ] + trucks)


def build():
    return "Main_Menu", [
        firebase(),  # first: the last destroyed, so panels closing with the scene still reach it
        sound_manager(),
        obj("ShowroomCamera", [{"type": "Camera"}], position=[-9, 4.5, -9], rotation=[15, 45, 0]),
        display(),
        obj("Typer", [{"type": "Level_Instruction", "instructionText": SHOWROOM + "/InstructionPanel/Text"},
                      {"type": "AudioPlayer", "playOnAwake": False}]),
        canvas([
            main_menu(),
            showroom(),
            top_bar(),
            exit_screen(),
            daily_reward(),
            obj("ConsentBackdrop", [fill(), image("consent_backdrop", [0, 0, 0, 0.6])], active=False),
            terms_panel("/Consent"),
        ]),
        obj("Consent", [{"type": "UserConsentManager", "TermsPanel": "/Canvas/TermsPanel",
                         "PrivacyButton": MENU + "/PrivacyButton", "Background": "/Canvas/ConsentBackdrop"}]),

    ]
