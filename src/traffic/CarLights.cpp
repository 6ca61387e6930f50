/*
 * Turns the car's brake flag and steering angle into lamp objects shown or hidden, once a frame
 * after the updates.
 */
#include "CarLights.h"

#include "ES_AI_Traffic_Controller.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <cmath>

namespace {
const auto table = TypeTable<CarLights>("CarLights")
                       .Field("brakeLamp", &CarLights::brakeLamp)
                       .Field("leftLamp", &CarLights::leftLamp)
                       .Field("rightLamp", &CarLights::rightLamp)
                       .Field("turnAngle", &CarLights::turnAngle)
                       .Field("holdSeconds", &CarLights::holdSeconds)
                       .Field("blinkSeconds", &CarLights::blinkSeconds);

void Show(const Ref<GameObject>& lamp, bool on) {
    GameObject* o = lamp.Get();
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void CarLights::LateUpdate() {
    const ES_AI_Traffic_Controller* car = gameObject().GetComponent<ES_AI_Traffic_Controller>();
    if (!car) return;
    Show(brakeLamp, car->Isbraking);
    sinceTurn += engine().clock.frameTime;
    // A swing from -10 to 10 degrees changes side at once; between the two, the old side stays on
    // until the hold time is over.
    if (std::abs(car->targetangle) > turnAngle) {
        side = car->targetangle < 0.0f ? -1 : 1;
        sinceTurn = 0.0f;
    } else if (sinceTurn > holdSeconds) {
        side = 0;
    }
    // The lower bound keeps a zero `blinkSeconds` from making fmod return NaN. With 0.7, time 1.5
    // leaves 0.1 (lit) and time 1.2 leaves 0.5 (dark).
    const double period = std::max(0.05, double(blinkSeconds));
    const bool lit = std::fmod(engine().clock.time, period) < period * 0.5;
    Show(leftLamp, side < 0 && lit);
    Show(rightLamp, side > 0 && lit);
}
