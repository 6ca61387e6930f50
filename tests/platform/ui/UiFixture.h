#pragma once
// The UI fixture scene loaded on the shared engine fixture, with a scenario runner.
#include "EngineFixture.h"
#include "scenario/ScenarioRunner.h"

class UiTest : public EngineFixture {
protected:
    UiTest() { Open("tests/fixtures/ui/widgets.json"); }

    int Run(const std::string& text) { return runner.RunText("ui.scenario", text); }

    ScenarioRunner runner{engine};
};
