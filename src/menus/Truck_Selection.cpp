#include "Truck_Selection.h"

#include "MouseDragRotate.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/SceneContent.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_Instruction.h"
#include "store/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace {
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

constexpr const char* self = "Truck_Selection";
const char* lowCoinText = "You don't have enough cash to buy this truck";
const char* purchaseText = "You have succesfully unlock the truck";

GameController& Registry() { return Singleton<GameController>::Instance(); }
}  // namespace

void Truck_Selection::Awake() {
    if (!ac) ac = gameObject().GetComponent<AudioPlayer>();
}

void Truck_Selection::OnEnable() {
    Registry().ref_TruckSelection = this;
    if (SaveData* keeper = Keeper()) keeper->SetDefaultValue(trucks);
    for (size_t i = 0; i < trucks.size(); ++i) ShowAt(trucks, static_cast<int>(i), false, "trucks");
    for (size_t i = 0; i < borderImg.size(); ++i) ShowAt(borderImg, static_cast<int>(i), false, "borderImg");
    ShowFirstTruck();
    selectedCar = car_Current_Id = PlayerPrefs::GetInt(StoreKeys::PlayerData, 0);
    for (size_t i = 0; i < lockImg.size(); ++i) {
        const int truck = static_cast<int>(i);
        ShowAt(lockImg, truck, IsLocked(truck), "lockImg");
    }
    ChangeSprite();
}

void Truck_Selection::ShowFirstTruck() {
    if (!SceneContent::Element(trucks, index, self, "trucks") || !trucks[static_cast<size_t>(index)]) return;
    ShowAt(trucks, index, true, "trucks");
    ShowAt(truckModel, index, true, "truckModel");
    if (MouseDragRotate* drag = SceneContent::Require(mouseDragRotate, self, "mouseDragRotate")) {
        if (auto* model = SceneContent::Element(truckModel, index, self, "truckModel")) drag->activeTruck = *model;
    }
    Show(truckSelectBtn, true, "truckSelectBtn");
    Show(unlockBtn, false, "unlockBtn");
    ShowAt(lockImg, index, false, "lockImg");
}

void Truck_Selection::Get_Car_Id(int id) {
    car_Previous_Id = car_Current_Id;
    car_Current_Id = id;
}

void Truck_Selection::ButtonClicked(const std::string& name) { StartRoutine(ButtonSequence(name)); }

Routine Truck_Selection::ButtonSequence(std::string name) {
    if (SoundController* sounds = SceneContent::Require(Registry().ref_soundController, self, "ref_soundController")) {
        sounds->_BtnSound();
    }
    co_await Wait(buttonDelay);
    if (name == "Truck1" || name == "Truck2" || name == "Truck3") {
        ChangeButton();
    } else if (name == "Purchase") {
        if (SaveData* keeper = Keeper()) keeper->purchase(car_Current_Id);
    } else if (name == "Select") {
        PlayerPrefs::SetInt(StoreKeys::PlayerData, car_Current_Id);
        Engine::Current().scenes.LoadScene("Level_Selection");
        Registry().ref_Screen_Index = 0;
    }
}

void Truck_Selection::ChangeButton() {
    Level_Instruction* typer = Registry().ref_Level_Instruction.Get();
    if (typer && typer->typerRef) {
        // A message still being typed gives way to the truck just chosen.
        typer->StopRoutine(typer->typerRef);
        if (AudioPlayer* player = SceneContent::Require(ac, self, "ac")) player->Stop();
        Show(instructionPanel, false, "instructionPanel");
    }
    if (!IsLocked(car_Current_Id)) {
        Show(truckSelectBtn, true, "truckSelectBtn");
        Show(unlockBtn, false, "unlockBtn");
    } else {
        Show(truckSelectBtn, false, "truckSelectBtn");
        Show(unlockBtn, true, "unlockBtn");
        PutPriceTag(car_Current_Id);
    }
    ChangeSprite();
}

void Truck_Selection::ChangeSprite() {
    ShowAt(borderImg, car_Previous_Id, false, "borderImg");
    ShowAt(borderImg, car_Current_Id, true, "borderImg");
    ShowAt(trucks, car_Previous_Id, false, "trucks");
    ShowAt(truckModel, car_Previous_Id, false, "truckModel");
    ShowAt(trucks, car_Current_Id, true, "trucks");
    ShowAt(truckModel, car_Current_Id, true, "truckModel");
    if (MouseDragRotate* drag = SceneContent::Require(mouseDragRotate, self, "mouseDragRotate")) {
        auto* model = SceneContent::Element(truckModel, car_Current_Id, self, "truckModel");
        drag->activeTruck = model ? *model : nullptr;
    }
}

void Truck_Selection::PutPriceTag(int truck) {
    GameObject* button = SceneContent::Require(unlockBtn, self, "unlockBtn");
    if (!button) return;
    Image* price = button->children().empty() ? nullptr : button->children().front()->GetComponent<Image>();
    if (!price) return SceneContent::Missing(self, "unlockBtn's first child Image");
    if (const Sprite* tag = SceneContent::Element(priceTag, truck - 1, self, "priceTag")) price->sprite = *tag;
}

void Truck_Selection::ShowPurchased(int id) {
    Show(unlockBtn, false, "unlockBtn");
    Show(truckSelectBtn, true, "truckSelectBtn");
    ShowAt(lockImg, id, false, "lockImg");
}

void Truck_Selection::LowCoinMessage() { c1 = StartRoutine(MessageSequence(c1, lowCoinText, lowCoinHold)); }

void Truck_Selection::PurchaseMessage() { c2 = StartRoutine(MessageSequence(c2, purchaseText, purchaseHold)); }

Routine Truck_Selection::MessageSequence(RoutineHandle earlier, std::string text, float holdSeconds) {
    Level_Instruction* typer = SceneContent::Require(Registry().ref_Level_Instruction, self, "ref_Level_Instruction");
    if (earlier) {
        // The same message again: it starts over rather than running twice.
        if (typer) typer->StopRoutine(typer->typerRef);
        StopRoutine(earlier);
        co_await Wait(restartDelay);
    }
    Show(instructionPanel, true, "instructionPanel");
    if (typer) {
        typer->sound = sound;
        typer->StartInstruction(text);
    }
    co_await Wait(holdSeconds);
    Show(instructionPanel, false, "instructionPanel");
}

void Truck_Selection::ChangeCanasModeToOverlay() {
    if (Canvas* c = SceneContent::Require(canvas, self, "canvas")) c->renderMode = Canvas::RenderMode::Overlay;
}

void Truck_Selection::ChangeCanvasToCamera() {
    if (Canvas* c = SceneContent::Require(canvas, self, "canvas")) c->renderMode = Canvas::RenderMode::Camera;
}

SaveData* Truck_Selection::Keeper() const {
    if (!data) SceneContent::Missing(self, "data");
    return data.get();
}

bool Truck_Selection::IsLocked(int truck) const {
    // A truck the record does not know can be neither selected nor bought.
    if (!data) return true;
    const std::vector<bool>& locked = data->Save.Locked;
    if (truck >= 0 && static_cast<size_t>(truck) < locked.size()) return locked[static_cast<size_t>(truck)];
    DevLog::Error("Truck_Selection: the truck lock record has no truck {} (it lists {})", truck, locked.size());
    return true;
}

void Truck_Selection::Show(const Ref<GameObject>& object, bool shown, const char* field) {
    if (GameObject* o = SceneContent::Require(object, self, field)) o->SetActive(shown);
}

void Truck_Selection::ShowAt(const std::vector<Ref<GameObject>>& list, int i, bool shown, const char* field) {
    auto* element = SceneContent::Element(list, i, self, field);
    if (element) Show(*element, shown, field);
}
