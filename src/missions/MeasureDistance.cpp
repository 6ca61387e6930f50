/*
 * Keeps a running distance between the player's truck and a target. StartMeasureDistance sets the
 * target and switches measuring on; Update then recomputes every frame until `measureDistance` is
 * cleared. Other code reaches the component through the GameController, where it puts itself at
 * start.
 */
#include "MeasureDistance.h"

#include "core/Sequence.h"
#include "driving/PlayerSelection.h"
#include "engine/TypeTable.h"
#include "ui/Text.h"

#include <cmath>
#include <string>

namespace {
// Starts before the stops and finishes, whose own starts read the registry field.
const auto table = TypeTable<MeasureDistance>("MeasureDistance")
                       .Field("distance_txt", &MeasureDistance::distance_txt)
                       .Field("measureDistance", &MeasureDistance::measureDistance)
                       .Field("endPoint", &MeasureDistance::endPoint)
                       .Reading("distance", &MeasureDistance::distance)
                       .Operation("StartMeasureDistance", &MeasureDistance::StartMeasureDistance)
                       .Order(-50);

// Looked up anew for each measured frame, so a change of active truck is followed; null when there
// is no selection or no active truck.
GameObject* PlayerTruck(Engine& engine) {
    PlayerSelection* selection = GameController::Instance(engine).ref_PlayerSelection.Get();
    return selection ? selection->activePlayer.Get() : nullptr;
}
}  // namespace

void MeasureDistance::Start() { GameController::Instance(engine()).ref_measureDistance = this; }

void MeasureDistance::StartMeasureDistance(Ref<GameObject> destination) {
    endPoint = destination;
    measureDistance = true;
    // Lets the new target have its own report if something is missing.
    reported = false;
}

void MeasureDistance::Update() {
    if (!measureDistance) return;
    GameObject* truck = PlayerTruck(engine());
    GameObject* target = endPoint.Get();
    const Sequence s(*this);
    if (!truck || !target) {
        // Said once per target, not every frame.
        if (!reported && truck) s.Need(&MeasureDistance::endPoint);
        // With truck and target both missing, only the truck is reported.
        if (!reported && !truck) s.Through(&PlayerSelection::activePlayer);
        reported = true;
        return;
    }
    distance = glm::distance(truck->transform.position(), target->transform.position());
    if (Text* readout = distance_txt.Get()) {
        // Rounds to the nearest whole number, halves upward: 15.4 gives "15m" and 15.5 gives
        // "16m".
        readout->text = std::to_string(std::lround(distance)) + "m";
    } else if (!reported) {
        s.Need(&MeasureDistance::distance_txt);
        reported = true;
    }
}
