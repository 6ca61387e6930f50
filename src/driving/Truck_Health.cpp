/*
 * Turns trigger contacts and the fuel level into gauge fills, and an exhausted gauge into a lost
 * mission. The damage gauge's fill is itself the stored health: OnHit reads it, lowers it and
 * tests it, with no separate counter beside it. Start has to come before the first hit, since it
 * records the full fill that scales the damage. LateUpdate advances the cooldown clock that
 * OnTriggerEnter tests and resets. Wreck, water and fuel endings all finish in GameEnd, the fuel
 * one after GameEnd2's message.
 */
#include "Truck_Health.h"

#include "MissionLost.h"
#include "core/AllStuff.h"
#include "core/Sequence.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "physics/Collider.h"
#include "ui/Image.h"
#include "vehicle/VehicleController.h"

#include <algorithm>

namespace {
const auto table = TypeTable<Truck_Health>("Truck_Health")
                       .Field("crashImg", &Truck_Health::crashImg)
                       .Field("petrolImg", &Truck_Health::petrolImg)
                       .Field("timeSinceLastHit", &Truck_Health::timeSinceLastHit)
                       .Field("timer", &Truck_Health::timer)
                       .Reading("permission", &Truck_Health::permission)
                       .Reading("imgMaxValue", &Truck_Health::imgMaxValue)
                       .Reading("interval", &Truck_Health::interval)
                       .Reading("temp", &Truck_Health::temp)
                       .Reading("v3", &Truck_Health::v3);
}

void Truck_Health::Start() {
    v3 = engine().FindObjectOfType<VehicleController>();
    const Sequence s(*this);
    s.Need(&Truck_Health::v3);
    // Whatever fill the scene gives the gauge counts as full health: with 0.8, one hundredth is
    // 0.008 and the first hit takes 0.08.
    if (Image* gauge = s.Need(&Truck_Health::crashImg)) imgMaxValue = gauge->fillAmount();
    s.Need(&Truck_Health::petrolImg);
    temp = 10.0f;
}

void Truck_Health::OnTriggerEnter(Collider& other) {
    // With the defaults the clock starts at 0, so contacts in the first two seconds are ignored as
    // well.
    if (timer < timeSinceLastHit) return;
    // Any contact after the cooldown restarts it, whatever the volume is.
    timer = 0.0f;
    const std::string& tag = other.gameObject().tag;
    if (tag == "HitAble") {
        OnHit();
    } else if (tag == "Water") {
        StartRoutine(GameEnd("The truck went into the water."));
    }
}

void Truck_Health::OnHit() {
    const Sequence s(*this);
    Image* gauge = s.Need(&Truck_Health::crashImg);
    if (!gauge) return;
    if (gauge->fillAmount() > 0.0f) {
        VehicleController* vehicle = s.Need(&Truck_Health::v3);
        if (!vehicle) return;
        const float speed = vehicle->speedKmh();
        float growth = 0.0f;
        if (speed >= 10.0f) {
            growth = 10.0f;
        } else if (speed >= 1.0f && speed < 8.0f) {
            growth = 5.0f;
        } else {
            return;  // too slow to hurt, or the 8 to 10 km/h gap that never did
        }
        interval = imgMaxValue / 100.0f;
        // The hit is taken before `temp` grows, so its speed sets the size of the next one: a
        // first hit at 5 km/h takes 10 hundredths and makes the next 15.
        gauge->SetFillAmount(gauge->fillAmount() - temp * interval);
        temp += growth;
        // Steps of 10 + 20 + 30 + 40 hundredths use up the health exactly; rounding
        // must not leave an invisible sliver that keeps a wrecked truck going.
        if (gauge->fillAmount() > interval * 0.01f) return;
    }
    gauge->SetFillAmount(0.0f);
    StartRoutine(GameEnd("The truck is wrecked: too many crashes."));
}

void Truck_Health::LateUpdate() {
    timer += engine().clock.frameTime;
    const VehicleController* vehicle = v3.Get();
    if (!vehicle) return;  // reported at start
    // The tank runs dry whether or not there is a gauge to show it.
    const float fill = std::clamp(vehicle->fuelLevel() / 100.0f, 0.0f, 1.0f);
    if (Image* gauge = petrolImg.Get()) gauge->SetFillAmount(fill);
    // The fill stays at 0 on later frames, so the flag is cleared to keep each of them from
    // starting another ending.
    if (fill <= 0.0f && permission) {
        permission = false;
        StartRoutine(GameEnd2());
    }
}

Routine Truck_Health::GameEnd2() {
    const Sequence s(*this);
    s.Show(&AllStuff::lowFuelMessage);
    co_await Wait(0.8f);
    s.Hide(&AllStuff::lowFuelMessage);
    StartRoutine(GameEnd("The tank ran dry."));
}

// `reason` is taken by value because the routine outlives the call: its own copy is still there
// after the wait.
Routine Truck_Health::GameEnd(std::string reason) {
    const Sequence s(*this);
    MissionLost::CoverDriving(s);
    co_await WaitReal(1.2f);
    MissionLost::ShowFailScreen(s, true, reason);
}
