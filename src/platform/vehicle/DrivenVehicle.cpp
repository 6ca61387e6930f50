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
    VehicleController* controller = gameObject().GetComponent<VehicleController>();
    if (!controller && !reported) {
        DevLog::Error("{}: DrivenVehicle has no VehicleController on its object", gameObject().Path());
        reported = true;
    }
    return controller;
}

void DrivenVehicle::ToggleEngine() {
    if (VehicleController* controller = Controller()) controller->engineOn = !controller->engineOn;
}

bool DrivenVehicle::engineOn() const {
    const VehicleController* controller = gameObject().GetComponent<VehicleController>();
    return controller && controller->engineOn;
}

void DrivenVehicle::SetEngineOn(bool on) {
    if (VehicleController* controller = Controller()) controller->engineOn = on;
}

void DrivenVehicle::FixedUpdate() {
    if (VehicleController* controller = Controller()) {
        controller->SetInput(Engine::Current().Service<VehicleInput>().Read(gameObject()));
    }
}
