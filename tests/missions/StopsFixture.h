#pragma once
// The stops fixture (tests/fixtures/missions/stops.json): the driving fixture plus the
// cast, the typer, the readout, every stop and finish (inactive until a test shows
// one) and the level scripts' content on an inactive holder, so that no intro plays.
// A test registers the script whose content its stop reads.
#include "core/AllStuff.h"
#include "core/GameController.h"
#include "driving/DrivingFixture.h"
#include "driving/PlayerSelection.h"
#include "engine/Clock.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/VehicleController.h"

#include <cmath>

class StopsTest : public DrivingTest {
protected:
    explicit StopsTest(const Prefs& prefs = {}) : DrivingTest(prefs, "tests/fixtures/missions/stops.json") {
        engine.Frame();
    }

    // The script under /Scripts/<Type> becomes the registry's.
    template <class Script>
    Script& Register(const char* path) {
        Script* script = Object(path).GetComponent<Script>();
        EXPECT_NE(script, nullptr) << path;
        *GameController::Instance(engine).Slot<Script>() = script;
        return *script;
    }

    // Shows the stop at `path` and runs the frame in which it starts.
    template <class Stop>
    Stop& Activate(const char* path) {
        Object(path).SetActive(true);
        engine.Frame();
        return Get<Stop>(path);
    }

    // The truck (or whatever collider is tagged `tag`) drives into `stop`.
    void Enter(Component& stop, const char* tag = "Truck") {
        GameObject& truck = Object("/Trucks/Truck0");
        truck.tag = tag;
        stop.OnTriggerEnter(*truck.GetComponent<BoxCollider>());
        truck.tag = "Truck";
    }

    // Runs `seconds` of frames at the fixed 1/60 s: real time, and game time too unless
    // paused (the fixture's `Run` counts game time, so it would never end in a pause).
    void Advance(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Runs frames until `done` holds (at most `seconds` of them); false if it never did.
    template <class Predicate>
    bool RunUntil(Predicate done, float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60.0f); ++frame) {
            if (done()) return true;
            engine.Frame();
        }
        return done();
    }
    void Pause(bool paused) { engine.clock.timeScale = paused ? 0.0f : 1.0f; }

    bool Frozen() { return Get<RigidBody>("/Trucks/Truck0").constraints.bits == BodyConstraints::FreezeAll; }
    bool EngineOn() { return Get<DrivenVehicle>("/Trucks/Truck0").engineOn(); }
    VehicleController& Truck() { return Get<VehicleController>("/Trucks/Truck0"); }
    int TaskPoints() { return Get<PlayerSelection>("/Trucks").completedTask; }
    std::string Readout() { return Get<Text>("/Canvas/Distance").text; }
};
