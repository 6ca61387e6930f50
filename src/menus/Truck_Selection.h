#pragma once
#include "core/SaveData.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

#include <string>
#include <vector>

class AudioPlayer;
class Canvas;
class MouseDragRotate;

// The truck showroom of the main menu: three truck buttons switch the truck on show
// (each calls `Get_Car_Id(i)`, then `ButtonClicked("Truck<i+1>")`), a locked truck
// offers "Purchase" with its price tag, an unlocked one "Select". Messages are typed
// by the dialogue typer with `sound` as their voice. The screen is rebuilt from the
// store every time it is enabled, and registers then as the registry's
// `ref_TruckSelection`. Button actions come 0.1 s of game time after the click.
class Truck_Selection : public Component {
public:
    Ref<GameObject> truckSelectBtn;           // "Select"
    Ref<GameObject> unlockBtn;                // "Purchase"; its first child shows the price tag
    std::vector<Ref<GameObject>> lockImg;     // lock icon of each truck button
    std::vector<Ref<GameObject>> borderImg;   // selection frame of each truck button
    std::vector<Sprite> priceTag;             // element i - 1 belongs to truck i (truck 0 is free)
    std::vector<Ref<GameObject>> trucks;      // display object of each truck
    std::vector<Ref<GameObject>> truckModel;  // turnable model of each truck
    Ref<GameObject> instructionPanel;         // where messages are typed
    Ref<Canvas> canvas;
    AudioClipRef sound;  // voice of the messages
    SaveDataRef data;    // the truck lock record's keeper
    Ref<MouseDragRotate> mouseDragRotate;
    int index = 0;  // the truck shown first when the screen opens; always 0
    int car_Current_Id = 0;
    int car_Previous_Id = 0;
    int selectedCar = 0;  // stored "PlayerData" when the screen opened
    RoutineHandle c1;     // the last low-gold message
    RoutineHandle c2;     // the last purchase message
    Ref<AudioPlayer> ac;  // the showroom's audio player (this object's, unless the scene says)

    static constexpr float buttonDelay = 0.1f;   // seconds from click to action
    static constexpr float lowCoinHold = 5.0f;   // seconds the low-gold message stays
    static constexpr float purchaseHold = 4.0f;  // seconds the purchase message stays
    static constexpr float restartDelay = 0.1f;  // seconds before a message starts again

    void Awake() override;
    void OnEnable() override;

    void Get_Car_Id(int id);
    void ButtonClicked(const std::string& name);
    void LowCoinMessage();
    void PurchaseMessage();
    // The outcome of buying truck `id`: the low-gold message when refused; after a
    // stored purchase "Select" instead of "Purchase", no lock on it, and the purchase
    // message; after one in memory only the message.
    void ShowPurchase(int id, SaveData::Purchase outcome);
    // After a stored purchase: "Select" instead of "Purchase", and no lock on truck `id`.
    void ShowPurchased(int id);
    void ChangeCanasModeToOverlay();
    void ChangeCanvasToCamera();

private:
    Routine ButtonSequence(std::string name);
    Routine MessageSequence(RoutineHandle earlier, std::string text, float holdSeconds);
    void ShowFirstTruck();
    void ChangeButton();
    void ChangeSprite();
    void PutPriceTag(int truck);
    bool IsLocked(int truck) const;
};
