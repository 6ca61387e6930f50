#pragma once
#include "engine/CachedComponent.h"
#include "engine/Component.h"

class VehicleController;
class VehicleInput;

// The truck the player drives: each fixed step it hands the current input source's
// throttle, steering and brake (VehicleInput) to the VehicleController on its object,
// before that controller runs. It switches the truck's engine; a stopped engine
// gives no drive (steering and brakes still work).
// Readings: engineOn. Operations: ToggleEngine.
class DrivenVehicle : public Component {
public:
    // Stops a running engine, starts a stopped one.
    void ToggleEngine();
    bool engineOn() const;
    void SetEngineOn(bool on);

    void FixedUpdate() override;

private:
    VehicleController* Controller();
    CachedComponent<VehicleController> controllerOnObject;
    VehicleInput* input = nullptr;  // the engine's, kept once found
    bool reported = false;
};
