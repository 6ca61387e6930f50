#pragma once
#include "AutopilotInput.h"
#include "ScriptedInput.h"

#include <memory>

class Engine;

// The input of one engine (`engine.Service<VehicleInput>()`): which source the
// driven vehicle and the walking driver read each fixed step. Headless it is the
// scripted source until something else is chosen; the window hands in its own.
class VehicleInput {
public:
    explicit VehicleInput(Engine&) {}

    ScriptedInput& scripted() { return scriptedSource; }
    AutopilotInput& autopilot() { return autopilotSource; }

    void UseScripted() { Use(scriptedSource); }
    void UseAutopilot() { Use(autopilotSource); }
    // Another source (keyboard, gamepad, touch); kept alive here while in use.
    void Use(std::shared_ptr<InputSource> source);
    InputSource& current() const { return *active; }

    DriveInput Read(const GameObject& controlled) { return active->Read(controlled); }

private:
    void Use(InputSource& source);
    ScriptedInput scriptedSource;
    AutopilotInput autopilotSource;
    std::shared_ptr<InputSource> external;
    InputSource* active = &scriptedSource;
};
