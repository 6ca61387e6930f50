/*
 * Drives the truck showroom from two ids, car_Current_Id and car_Previous_Id. Get_Car_Id shifts
 * them and must run before ButtonClicked, whose routine reads them after a short wait. From there
 * ChangeButton picks the Select or Purchase button by IsLocked, and ChangeSprite swaps frame,
 * display object and model. A purchase goes through the SaveData keeper, whose outcome
 * ShowPurchase turns into buttons, gold display and messages. The selected truck is kept in
 * PlayerPrefs, where OnEnable reads it back the next time.
 */
#include "Truck_Selection.h"

#include "ui/Text.h"

#include "MouseDragRotate.h"
#include "TopBar.h"
#include "audio/AudioPlayer.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace {
// Scenes address fields and operations by these strings, so each must keep its exact spelling,
// ChangeCanasModeToOverlay included; renaming the C++ member alone does not change them.
const auto table = TypeTable<Truck_Selection>("Truck_Selection")
                       .Field("truckSelectBtn", &Truck_Selection::truckSelectBtn)
                       .Field("unlockBtn", &Truck_Selection::unlockBtn)
                       .Field("lockImg", &Truck_Selection::lockImg)
                       .Field("borderImg", &Truck_Selection::borderImg)
                       .Field("priceTag", &Truck_Selection::priceTag)
                       .Field("trucks", &Truck_Selection::trucks)
                       .Field("truckModel", &Truck_Selection::truckModel)
                       .Field("instructionPanel", &Truck_Selection::instructionPanel)
                       .Field("canvas", &Truck_Selection::canvas)
                       .Field("sound", &Truck_Selection::sound)
                       .Field("data", &Truck_Selection::data)
                       .Field("mouseDragRotate", &Truck_Selection::mouseDragRotate)
                       .Field("ac", &Truck_Selection::ac)
                       .Reading("index", &Truck_Selection::index)
                       .Reading("car_Current_Id", &Truck_Selection::car_Current_Id)
                       .Reading("car_Previous_Id", &Truck_Selection::car_Previous_Id)
                       .Reading("selectedCar", &Truck_Selection::selectedCar)
                       .Operation("Get_Car_Id", &Truck_Selection::Get_Car_Id)
                       .Operation("ButtonClicked", &Truck_Selection::ButtonClicked)
                       .Operation("LowCoinMessage", &Truck_Selection::LowCoinMessage)
                       .Operation("PurchaseMessage", &Truck_Selection::PurchaseMessage)
                       .Operation("ChangeCanasModeToOverlay", &Truck_Selection::ChangeCanasModeToOverlay)
                       .Operation("ChangeCanvasToCamera", &Truck_Selection::ChangeCanvasToCamera);

const char* lowCoinText = "You don't have enough cash to buy this truck";
const char* purchaseText = "You have succesfully unlock the truck";
}  // namespace

void Truck_Selection::Awake() {
    if (!ac) ac = gameObject().GetComponent<AudioPlayer>();
}

// The order matters: the keeper gets to set its defaults before IsLocked reads its lock record,
// and car_Current_Id is loaded from the store, with 0 as the default, before ChangeSprite shows
// that truck.
void Truck_Selection::OnEnable() {
    GameController::Instance(engine()).ref_TruckSelection = this;
    const Sequence s(*this);
    if (SaveData* keeper = s.Need(&Truck_Selection::data)) keeper->SetDefaultValue(engine(), trucks);
    for (long i = 0; i < static_cast<long>(trucks.size()); ++i) s.Hide(&Truck_Selection::trucks, i);
    for (long i = 0; i < static_cast<long>(borderImg.size()); ++i) s.Hide(&Truck_Selection::borderImg, i);
    ShowFirstTruck();
    selectedCar = car_Current_Id = PlayerPrefs::GetInt(engine(), StoreKeys::PlayerData, 0);
    // Runs after ShowFirstTruck, so the lock record has the last word on every icon, including the
    // one hidden there.
    for (int truck = 0; truck < static_cast<int>(lockImg.size()); ++truck) {
        Sequence::SetShown(s.Element(&Truck_Selection::lockImg, truck), IsLocked(truck));
    }
    ChangeSprite();
}

void Truck_Selection::ShowFirstTruck() {
    const Sequence s(*this);
    if (!s.Element(&Truck_Selection::trucks, index)) return;
    s.Show(&Truck_Selection::trucks, index);
    s.Show(&Truck_Selection::truckModel, index);
    if (MouseDragRotate* drag = s.Need(&Truck_Selection::mouseDragRotate)) {
        if (GameObject* model = s.Element(&Truck_Selection::truckModel, index)) drag->activeTruck = model;
    }
    s.Show(&Truck_Selection::truckSelectBtn);
    s.Hide(&Truck_Selection::unlockBtn);
    s.Hide(&Truck_Selection::lockImg, index);
}

// Clicking truck 2 while truck 0 is on show gives previous 0 and current 2. Clicking truck 2 again
// gives 2 and 2, which ChangeSprite has to cope with.
void Truck_Selection::Get_Car_Id(int id) {
    car_Previous_Id = car_Current_Id;
    car_Current_Id = id;
}

void Truck_Selection::ButtonClicked(const std::string& name) { StartRoutine(ButtonSequence(name)); }

Routine Truck_Selection::ButtonSequence(std::string name) {
    const Sequence s(*this);
    if (SoundController* sounds = s.Need<SoundController>()) sounds->_BtnSound();
    co_await Wait(buttonDelay);
    // The three names lead to the same step, because the truck itself comes from car_Current_Id
    // and not from the name.
    if (name == "Truck1" || name == "Truck2" || name == "Truck3") {
        ChangeButton();
    } else if (name == "Purchase") {
        if (SaveData* keeper = s.Need(&Truck_Selection::data))
            ShowPurchase(car_Current_Id, keeper->purchase(engine(), car_Current_Id));
    } else if (name == "Select") {
        PlayerPrefs::SetInt(engine(), StoreKeys::PlayerData, car_Current_Id);
        engine().scenes.LoadScene("Level_Selection");
        // TopBar opens the showroom only for an index of 1, so 0 clears a request left by
        // ScreenSwitch.
        GameController::Instance(engine()).ref_Screen_Index = 0;
    }
}

void Truck_Selection::ChangeButton() {
    const Sequence s(*this);
    if (s.StopSaying()) {
        // A message still being typed gives way to the truck just chosen.
        if (AudioPlayer* player = s.Need(&Truck_Selection::ac)) player->Stop();
        s.Hide(&Truck_Selection::instructionPanel);
    }
    if (!IsLocked(car_Current_Id)) {
        s.Show(&Truck_Selection::truckSelectBtn);
        s.Hide(&Truck_Selection::unlockBtn);
    } else {
        s.Hide(&Truck_Selection::truckSelectBtn);
        s.Show(&Truck_Selection::unlockBtn);
        PutPriceTag(car_Current_Id);
    }
    ChangeSprite();
}

// Each part of the previous truck is hidden before the same part of the current one is shown. When
// both ids are equal, the reverse order would leave the truck hidden.
void Truck_Selection::ChangeSprite() {
    const Sequence s(*this);
    s.Hide(&Truck_Selection::borderImg, car_Previous_Id);
    s.Show(&Truck_Selection::borderImg, car_Current_Id);
    // The frame marks the truck looked at; its tick only one that can be driven.
    if (GameObject* border = s.Element(&Truck_Selection::borderImg, car_Current_Id)) {
        for (const auto& part : border->children()) {
            if (part->name == "Tick") part->SetActive(!IsLocked(car_Current_Id));
        }
    }
    s.Hide(&Truck_Selection::trucks, car_Previous_Id);
    s.Hide(&Truck_Selection::truckModel, car_Previous_Id);
    s.Show(&Truck_Selection::trucks, car_Current_Id);
    s.Show(&Truck_Selection::truckModel, car_Current_Id);
    // Dragging turns whatever activeTruck refers to, so it has to follow the model on show.
    if (MouseDragRotate* drag = s.Need(&Truck_Selection::mouseDragRotate)) {
        drag->activeTruck = s.Element(&Truck_Selection::truckModel, car_Current_Id);
    }
}

void Truck_Selection::PutPriceTag(int truck) {
    const Sequence s(*this);
    GameObject* button = s.Need(&Truck_Selection::unlockBtn);
    if (!button) return;
    // The price tag is the first child's image.
    const auto& parts = button->children();
    Image* price = s.Need(parts.empty() ? nullptr : parts.front()->GetComponent<Image>());
    if (!price) return;
    // Tags start at truck 1 while prices start at truck 0: truck 2 takes priceTag element 1 but
    // ItemsAmount element 2.
    if (const Sprite* tag = s.Element(&Truck_Selection::priceTag, truck - 1)) price->sprite = *tag;
    // The button names its price too: "Buy 1000".
    const std::vector<int32_t>& prices = data ? data->Save.ItemsAmount : std::vector<int32_t>{};
    for (const auto& part : parts) {
        Text* label = part->name == "Label" ? part->GetComponent<Text>() : nullptr;
        if (label && truck >= 0 && static_cast<size_t>(truck) < prices.size()) {
            label->text = "Buy " + std::to_string(prices[static_cast<size_t>(truck)]);
        }
    }
}

void Truck_Selection::ShowPurchased(int id) {
    const Sequence s(*this);
    s.Hide(&Truck_Selection::unlockBtn);
    s.Show(&Truck_Selection::truckSelectBtn);
    s.Hide(&Truck_Selection::lockImg, id);
}

void Truck_Selection::ShowPurchase(int id, SaveData::Purchase outcome) {
    switch (outcome) {
        case SaveData::Purchase::Refused:
            LowCoinMessage();
            break;
        case SaveData::Purchase::Stored:
            ShowPurchased(id);
            // TopBar does not watch the store for purchases, so the new balance is read and handed
            // to it; without a bar this is skipped.
            if (TopBar* bar = GameController::Instance(engine()).ref_TopBar.Get())
                bar->ShowGold(PlayerPrefs::GetInt(engine(), StoreKeys::Gold));
            PurchaseMessage();
            break;
        case SaveData::Purchase::InMemory:
            PurchaseMessage();
            break;
        case SaveData::Purchase::Unknown:
        case SaveData::Purchase::Unstored:
            break;
    }
}

// The old c1 is passed by value before the new handle replaces it, so the new routine can stop its
// predecessor. The purchase message has its own handle in c2, so StopRoutine ends only a message
// of the same kind.
void Truck_Selection::LowCoinMessage() { c1 = StartRoutine(MessageSequence(c1, lowCoinText, lowCoinHold)); }

void Truck_Selection::PurchaseMessage() { c2 = StartRoutine(MessageSequence(c2, purchaseText, purchaseHold)); }

// Say is not awaited, so holdSeconds runs from the moment the typing is started. Stopping the
// earlier routine also cancels its pending Hide, which would otherwise close the panel on the new
// message: a refusal repeated after 3 s would lose its panel about 2 s later.
Routine Truck_Selection::MessageSequence(RoutineHandle earlier, std::string text, float holdSeconds) {
    const Sequence s(*this);
    if (earlier) {
        // The same message again: it starts over rather than running twice.
        s.StopSaying();
        StopRoutine(earlier);
        co_await Wait(restartDelay);
    }
    s.Show(&Truck_Selection::instructionPanel);
    s.Say(sound, text);
    co_await Wait(holdSeconds);
    s.Hide(&Truck_Selection::instructionPanel);
}

void Truck_Selection::ChangeCanasModeToOverlay() {
    if (Canvas* c = Sequence(*this).Need(&Truck_Selection::canvas)) c->renderMode = Canvas::RenderMode::Overlay;
}

void Truck_Selection::ChangeCanvasToCamera() {
    if (Canvas* c = Sequence(*this).Need(&Truck_Selection::canvas)) c->renderMode = Canvas::RenderMode::Camera;
}

// Every doubt counts as locked: no keeper, a negative number or one past the end of the record.
// With three entries, trucks 0 to 2 are looked up, while truck 3 logs an error and returns true.
bool Truck_Selection::IsLocked(int truck) const {
    // A truck the record does not know can be neither selected nor bought.
    if (!data) return true;
    const std::vector<bool>& locked = data->Save.Locked;
    if (truck >= 0 && static_cast<size_t>(truck) < locked.size()) return locked[static_cast<size_t>(truck)];
    DevLog::Error("Truck_Selection: the truck lock record has no truck {} (it lists {})", truck, locked.size());
    return true;
}
