/*
 * Passes the driving input to the VehicleController on the same object, looked up through a cached
 * reference at each call. The engine switch is the controller's own engineOn, so no second copy
 * can disagree with it. Without a controller the calls change nothing and the engine reads as off.
 */
#include "DrivenVehicle.h"

#include "VehicleController.h"
#include "VehicleInput.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
// Before the VehicleController, so that this step's input drives this step.
constexpr int executionOrder = -50;

const auto table = TypeTable<DrivenVehicle>("DrivenVehicle")
                       .Property<bool>("engineOn", [](const DrivenVehicle& d) { return d.engineOn(); })
                       .Operation("ToggleEngine", &DrivenVehicle::ToggleEngine)
                       .Order(executionOrder);
}  // namespace

VehicleController* DrivenVehicle::Controller() {
    VehicleController* found = controllerOnObject.Get(gameObject());
    // Reported once per component, as FixedUpdate would otherwise log it at every step.
    if (!found && !reported) {
        DevLog::Error("{}: DrivenVehicle has no VehicleController on its object", gameObject().Path());
        reported = true;
    }
    return found;
}

void DrivenVehicle::ToggleEngine() {
    if (VehicleController* found = Controller()) found->engineOn = !found->engineOn;
}

bool DrivenVehicle::engineOn() const {
    // Does not go through Controller(), so a mere reading logs nothing.
    const VehicleController* found = controllerOnObject.Get(gameObject());
    return found && found->engineOn;
}

void DrivenVehicle::SetEngineOn(bool on) {
    if (VehicleController* found = Controller()) found->engineOn = on;
}

void DrivenVehicle::FixedUpdate() {
    if (VehicleController* found = Controller()) {
        if (!input) input = &engine().Service<VehicleInput>();
        found->SetInput(input->Read(gameObject()));
    }
}
