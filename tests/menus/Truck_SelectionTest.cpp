/*
 * Plays the truck showroom of the fixture's main menu: choosing, buying and selecting trucks, and
 * the messages typed on the instruction panel. Open loads the scene and keeps the showroom
 * component; ChooseTruck and Press click a button and then let the showroom's delay pass. Results
 * are read from three places that can differ: the shown objects, the component's own data and the
 * record in the store. Gold has to be stored before a purchase is pressed, and tests of lasting
 * effects load a scene again to see what was really kept.
 */
#include "MenusFixture.h"
#include "core/GameController.h"
#include "core/ObjectSerializer.h"
#include "core/StoreKeys.h"
#include "driving/DriverSelection.h"
#include "driving/PlayerSelection.h"
#include "engine/Scene.h"
#include "levels/Level_Instruction.h"
#include "menus/MouseDragRotate.h"
#include "menus/Truck_Selection.h"
#include "store/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

const std::string showroom = "/Canvas/Showroom";
const std::string panel = "/Canvas/InstructionPanel";
// Both messages are compared with the typed text character for character, so they must match what
// the showroom types, spelling included. They part after "You ", so a longer typed piece tells
// which one is running.
const std::string lowCoin = "You don't have enough cash to buy this truck";
const std::string bought = "You have succesfully unlock the truck";

class ShowroomTest : public MenusFixture {
protected:
    void Open() {
        Load("Main_Menu");
        screen = &Get<Truck_Selection>(showroom);
        ASSERT_NE(screen, nullptr);
    }
    // A truck button, then the 0.1 s until the showroom acts on it.
    void ChooseTruck(int truck) {
        // Trucks count from 0 in the data and under /Display, but from 1 in the button names:
        // ChooseTruck(1) clicks Truck2 and shows /Display/Truck1.
        Click(showroom + "/Truck" + std::to_string(truck + 1));
        Run(0.1);
    }
    void Press(const std::string& button) {
        Click(showroom + "/" + button);
        Run(0.1);
    }
    // Holds only the characters typed so far, which is why tests in the middle of a message
    // compare it with a prefix.
    std::string Typed() const { return Get<Text>(panel + "/Text").text; }
    // Reads the record back from PlayerPrefs and not from the component, so it shows what a
    // restart would find. A record that can't be parsed fails the test, with the parser's error as
    // the message.
    SelectorSave Stored() {
        SelectorSave record;
        std::string error;
        EXPECT_TRUE(
            ObjectSerializer::Deserialize(PlayerPrefs::GetString(engine, StoreKeys::SaveSelectorData), record, error))
            << error;
        return record;
    }
    Truck_Selection* screen = nullptr;
};

TEST_F(ShowroomTest, FreshInstallShowsTheFreeTruckSelectedAndTheOthersLocked) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UserAccount), 1);
    // Opening the showroom on an empty store writes this record; the price 0 belongs to the one
    // truck that starts unlocked.
    EXPECT_EQ(Stored().Locked, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Stored().ItemsAmount, (std::vector<int32_t>{0, 1000, 2500}));
    EXPECT_FALSE(Shown(showroom + "/Truck1/Lock"));
    EXPECT_TRUE(Shown(showroom + "/Truck2/Lock"));
    EXPECT_TRUE(Shown(showroom + "/Truck3/Lock"));
    EXPECT_TRUE(Shown(showroom + "/Truck1/Border"));
    EXPECT_TRUE(Shown(showroom + "/SelectButton"));
    EXPECT_FALSE(Shown(showroom + "/PurchaseButton"));
    EXPECT_TRUE(Shown("/Display/Truck0"));
    EXPECT_FALSE(Shown("/Display/Truck1"));
    // Dragging must turn the truck on display, so its target has to follow each choice.
    EXPECT_EQ(Get<MouseDragRotate>("/DragArea").activeTruck.Get(), &Object("/Display/Truck0/Model"));
    EXPECT_EQ(GameController::Instance(engine).ref_TruckSelection.Get(), screen);
}

TEST_F(ShowroomTest, LockedTrucksOfferPurchaseWithTheirPriceTag) {
    Open();
    struct Case {
        int truck;
        const char* tag;
    };
    // Truck 1 comes first so that choosing truck 2 also has to hide a truck shown earlier, which
    // is checked after the loop.
    for (const Case c : {Case{1, "price1000"}, Case{2, "price2500"}}) {
        ChooseTruck(c.truck);
        EXPECT_FALSE(Shown(showroom + "/SelectButton")) << c.truck;
        EXPECT_TRUE(Shown(showroom + "/PurchaseButton")) << c.truck;
        EXPECT_EQ(Get<Image>(showroom + "/PurchaseButton/PriceTag").sprite.name, c.tag);
        EXPECT_TRUE(Shown("/Display/Truck" + std::to_string(c.truck)));
        EXPECT_TRUE(Shown("/Display/Truck" + std::to_string(c.truck) + "/Model"));
        EXPECT_TRUE(Shown(showroom + "/Truck" + std::to_string(c.truck + 1) + "/Border"));
        EXPECT_EQ(Get<MouseDragRotate>("/DragArea").activeTruck.Get(),
                  &Object("/Display/Truck" + std::to_string(c.truck) + "/Model"));
    }
    EXPECT_FALSE(Shown("/Display/Truck1")) << "the truck shown before is hidden";
    ChooseTruck(0);
    EXPECT_TRUE(Shown(showroom + "/SelectButton"));
    EXPECT_FALSE(Shown(showroom + "/PurchaseButton"));
}

TEST_F(ShowroomTest, TooLittleGoldChangesNothingAndAPressAgainRestartsTheMessage) {
    // The second truck costs 1000, so 900 falls short.
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 900);
    Open();
    // Taken after Open, because opening is what writes the first record.
    const std::string recordBefore = PlayerPrefs::GetString(engine, StoreKeys::SaveSelectorData);
    ChooseTruck(1);
    Press("PurchaseButton");
    EXPECT_TRUE(Shown(panel));
    Run(1.0);
    EXPECT_EQ(Typed(), lowCoin.substr(0, Typed().size()));
    // An empty text is a prefix of every message; the minimum length keeps the comparison above
    // from passing on nothing.
    EXPECT_GT(Typed().size(), 10u);

    Click(showroom + "/PurchaseButton");  // while it is still being typed
    Run(0.1 + 0.1);                       // the click, then the restart delay
    EXPECT_EQ(Typed(), "") << "typing starts over";
    // Five seconds from the first press would end within this wait, so a panel still shown proves
    // that the hold started over. The next 0.2 s carry it past 5 s from the restart.
    Run(4.9);
    EXPECT_TRUE(Shown(panel)) << "held 5 s from the restart, not from the first press";
    Run(0.2);
    EXPECT_FALSE(Shown(panel));

    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 900);
    EXPECT_EQ(PlayerPrefs::GetString(engine, StoreKeys::SaveSelectorData), recordBefore);
    EXPECT_TRUE(Shown(showroom + "/Truck2/Lock"));
    EXPECT_TRUE(Shown(showroom + "/PurchaseButton"));
}

TEST_F(ShowroomTest, EnoughGoldBuysTheTruckAndTheStoreKeepsIt) {
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 1500);
    Open();
    ChooseTruck(1);
    Press("PurchaseButton");
    // 1500 - 1000 leaves 500; the truck's lock is cleared in the same purchase.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 500);
    EXPECT_EQ(Stored().Locked, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Shown(showroom + "/Truck2/Lock"));
    EXPECT_TRUE(Shown(showroom + "/SelectButton"));
    EXPECT_FALSE(Shown(showroom + "/PurchaseButton"));
    EXPECT_TRUE(Shown(panel));
    Run(2.5);  // typed in 2.27 s; the 2 s voice's check clears it at 3 s
    EXPECT_EQ(Typed(), bought);
    // 2.5 + 1.4 = 3.9 s, just inside the 4 s hold; the 0.2 s after it lead past the end.
    Run(1.4);
    EXPECT_TRUE(Shown(panel));
    Run(0.2);
    EXPECT_FALSE(Shown(panel)) << "held 4 s";
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::PlayerData), 0) << "bought, not yet selected";

    Load("Main_Menu");  // the showroom is rebuilt from the store
    EXPECT_FALSE(Shown(showroom + "/Truck2/Lock"));
    EXPECT_TRUE(Shown(showroom + "/Truck3/Lock"));
    ChooseTruck(1);
    EXPECT_TRUE(Shown(showroom + "/SelectButton"));
}

TEST_F(ShowroomTest, BuyingAnUnlockedTruckAgainShowsTheLowGoldMessage) {
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 5000);
    Open();
    // Called directly because an unlocked truck shows the select button in place of the purchase
    // button.
    screen->ButtonClicked("Purchase");  // truck 0 is free and unlocked
    Run(0.1);
    // The gold would cover any of the prices, so the refusal comes from the truck being unlocked
    // already.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 5000);
    Run(2.0);
    EXPECT_EQ(Typed(), lowCoin.substr(0, Typed().size()));
}

TEST_F(ShowroomTest, WithoutThePlayerPrefsAPurchaseStaysInMemory) {
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 1500);
    Open();
    // Switched off only after Open, so the first record is already in the store and any later
    // write would show as a difference.
    screen->data->usePlayerPref = false;
    ChooseTruck(1);
    Press("PurchaseButton");
    screen->data->usePlayerPref = true;  // the asset is shared by the whole process
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 1500);
    EXPECT_EQ(Stored().Locked, (std::vector<bool>{false, true, true}));
    // The purchase has changed the record in memory, while the store above still has the truck
    // locked and the full 1500 gold.
    EXPECT_FALSE(screen->data->Save.Locked[1]);
    EXPECT_TRUE(Shown(showroom + "/Truck2/Lock")) << "the buttons are not refreshed";
    EXPECT_TRUE(Shown(panel)) << "the purchase message is still shown";
}

TEST_F(ShowroomTest, ChoosingATruckWhileAMessageIsTypedStopsIt) {
    Open();
    ChooseTruck(1);
    // No gold is stored, so this press starts the low cash message.
    Press("PurchaseButton");
    Run(0.5);
    ChooseTruck(2);
    // Kept to compare after another second: a typer that was hidden but not stopped would have
    // added letters by then.
    const std::string partial = Typed();
    EXPECT_FALSE(partial.empty());
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Get<Level_Instruction>("/Typer").typerRef.IsRunning());
    Run(1.0);
    EXPECT_EQ(Typed(), partial);
}

TEST_F(ShowroomTest, SelectStoresTheTruckAndLeavesForLevelSelection) {
    // Exactly the price of the third truck, which is enough to buy it.
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 2500);
    // Starts away from 0 so that the reset made by selecting can be seen.
    GameController::Instance(engine).ref_Screen_Index = 1;
    Open();
    ChooseTruck(2);
    Press("PurchaseButton");
    Press("SelectButton");
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::PlayerData), 2);
    EXPECT_EQ(GameController::Instance(engine).ref_Screen_Index, 0);
    EXPECT_EQ(engine.scenes.activeScene()->name, "Level_Selection");

    // Nothing but the stored PlayerData carries the choice over: 2 gives Truck2 and Driver2.
    Load("Gameplay");  // the mission brings the selected truck and its driver
    EXPECT_EQ(Get<PlayerSelection>("/Trucks").playerNum, 2);
    EXPECT_EQ(Get<PlayerSelection>("/Trucks").activePlayer.Get(), &Object("/Trucks/Truck2"));
    EXPECT_EQ(Get<DriverSelection>("/Drivers").activeDriver.Get(), &Object("/Drivers/Driver2"));
    EXPECT_TRUE(Shown("/Drivers/Driver2"));
}

TEST_F(ShowroomTest, ReopeningRegistersAgainAndReadsTheSelectedTruck) {
    Open();
    // Changes the store behind the open showroom's back; enabling it again must read the new
    // value.
    PlayerPrefs::SetInt(engine, StoreKeys::PlayerData, 2);
    Object(showroom).SetActive(false);
    // Cleared while the showroom is off, so the pointer checked below can only come from enabling
    // it again.
    GameController::Instance(engine).ref_TruckSelection = nullptr;
    Object(showroom).SetActive(true);
    EXPECT_EQ(GameController::Instance(engine).ref_TruckSelection.Get(), screen);
    EXPECT_EQ(screen->selectedCar, 2);
    EXPECT_TRUE(Shown("/Display/Truck2"));
    EXPECT_TRUE(Shown(showroom + "/Truck3/Border"));
}

TEST_F(ShowroomTest, CanvasSwitchesBetweenOverlayAndCamera) {
    Open();
    auto* canvas = &Get<Canvas>("/Canvas");
    screen->ChangeCanvasToCamera();
    EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::Camera);
    screen->ChangeCanasModeToOverlay();
    EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::Overlay);
}

TEST_F(ShowroomTest, OtherButtonNamesAreIgnored) {
    Open();
    // Truck4 lies past the three trucks, and the lower-case select must not count as the select
    // button. The wait after them is longer than the 0.1 s a button takes to act.
    screen->ButtonClicked("Truck4");
    screen->ButtonClicked("select");
    Run(0.2);
    EXPECT_EQ(engine.scenes.activeScene()->name, "Main_Menu");
    EXPECT_TRUE(Shown(showroom + "/SelectButton"));
}

TEST_F(ShowroomTest, AnEmptyShowroomSaysWhatIsMissingAndKeepsGoing) {
    Scene& scene = engine.scenes.CreateScene("Bare");
    // Nothing is assigned to this component, so each call below meets absent references and has to
    // report them and return.
    auto* bare = scene.CreateObject("Showroom")->AddComponent<Truck_Selection>();
    EXPECT_GT(LogCount("Truck_Selection: data is absent"), 0);
    bare->Get_Car_Id(5);
    bare->ButtonClicked("Truck3");
    bare->ButtonClicked("Purchase");
    bare->LowCoinMessage();
    bare->ChangeCanvasToCamera();
    // Longer than the 5 s a low cash message is held, so its delayed steps also run without their
    // objects.
    Run(6.0);
    EXPECT_GT(LogCount("Truck_Selection: canvas is absent"), 0);
    EXPECT_GT(LogCount("Truck_Selection: trucks[5] is absent"), 0);
}

TEST_F(ShowroomTest, DraggingTurnsTheShownModelAboutTheDownAxis) {
    Open();
    GameObject* model = &Object("/Display/Truck0/Model");
    const glm::vec3 at = model->transform.position();
    Get<MouseDragRotate>("/DragArea").OnMouseDrag(50.0f);  // 50 x 0.2 = 10 degrees
    EXPECT_EQ(LogCount("Drag"), 1);
    EXPECT_EQ(model->transform.position(), at);
    // Ten degrees about the down axis is -10 about y, which Euler angles from 0 to 360 give as
    // 350.
    EXPECT_NEAR(model->transform.eulerAngles().y, 350.0f, 1e-3f);
}

}  // namespace
