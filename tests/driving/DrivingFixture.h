#pragma once
// The driving-phase fixture scene (trucks, gauges, screens, result screens) loaded on
// the shared engine fixture, its first frame not yet run.
#include "EngineFixture.h"

#include <cstdint>

class DrivingTest : public EngineFixture {
protected:
    using Prefs = std::vector<std::pair<std::string, int32_t>>;
    // `prefs` are stored before the scene loads.
    explicit DrivingTest(const Prefs& prefs = {}, const char* scene = "tests/fixtures/driving/gameplay.json") {
        for (const auto& [key, value] : prefs) PlayerPrefs::SetInt(engine, key, value);
        UseContent("content");  // the build list, for loads by name
        Open(scene);
    }
};
