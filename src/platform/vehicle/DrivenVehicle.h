#pragma once
#include "engine/Component.h"

class VehicleController;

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
    bool reported = false;
};
