/*
 * Runs a scripted show as two nested routines: Start launches Show, which waits for Blink to
 * finish before it spawns the crate, pauses and resumes the game, and removes the crate.
 */
#include "DemoDirector.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<DemoDirector>("DemoDirector")
                       .Field("lamp", &DemoDirector::lamp)
                       .Field("crate", &DemoDirector::crate)
                       .Field("blinkPeriod", &DemoDirector::blinkPeriod)
                       .Field("blinks", &DemoDirector::blinks);
}

void DemoDirector::Start() { StartRoutine(Show()); }

Routine DemoDirector::Show() {
    DevLog::Info("Director: show begins");
    co_await StartRoutine(Blink());
    DevLog::Info("Director: blinking done, spawning the crate");
    GameObject* spawned = crate.Instantiate(engine());
    co_await Wait(1.0f);

    Engine& engine = this->engine();
    DevLog::Info("Director: pause (game time stands still, real time runs on)");
    engine.clock.timeScale = 0.0f;
    // Must wait in real time: with `timeScale` at 0 game time stands still, so a game-time wait
    // would never end and the next line would never resume the game.
    co_await WaitReal(1.0f);
    engine.clock.timeScale = 1.0f;
    DevLog::Info("Director: resume");

    engine.Destroy(spawned);
    co_await NextFrame();
    DevLog::Info("Director: show ends at {:.2f} s game time", engine.clock.time);
}

Routine DemoDirector::Blink() {
    for (int i = 0; i < blinks; ++i) {
        if (GameObject* l = lamp.Get()) {
            l->SetActive(!l->activeSelf());
            DevLog::Info("Director: lamp {}", l->activeSelf() ? "on" : "off");
        }
        // Waits even when the lamp is absent, so the show keeps its timing: four blinks of 0.5 s
        // take about 2 s.
        co_await Wait(blinkPeriod);
    }
}
