#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

class Image;
class VehicleController;

// Damage and fuel gauges of a drivable truck. Ends the mission as lost when the truck
// is wrecked, drives into water ("Water" volume) or runs out of fuel. Damage comes from
// entering "HitAble" volumes: the first counted hit takes 10 % of full health and each
// further one 10 (hit at 10 km/h or more) or 5 (1 to below 8 km/h) points more than
// the one before. Contacts closer together than `timeSinceLastHit` count once.
class Truck_Health : public Component {
public:
    Ref<Image> crashImg;            // damage gauge: fill 0..1 is the remaining health
    Ref<Image> petrolImg;           // fuel gauge: fill = fuelLevel / 100
    float timer = 0.0f;             // seconds since the last counted contact
    float timeSinceLastHit = 2.0f;  // cooldown, seconds
    Ref<VehicleController> v3;      // the scene's active vehicle controller at start
    bool permission = true;         // the fuel game end may still start
    float imgMaxValue = 0.0f;       // damage gauge fill at start (full health)
    float interval = 0.0f;          // imgMaxValue / 100
    float temp = 10.0f;             // damage of the next counted hit, in hundredths of full health

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnHit();
    Routine GameEnd2();
    Routine GameEnd(std::string reason);
};
