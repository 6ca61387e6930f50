#pragma once
// An engine on the game's own content (content/: the consent scene, the main menu,
// mission selection) with a fresh store in memory and an empty developer log.
#include "EngineFixture.h"
#include "host/AppServices.h"
#include "host/LocalClock.h"

class GameMenusFixture : public EngineFixture {
protected:
    GameMenusFixture() { UseContent("content"); }

    // The local clock reads `iso` ("2026-12-23T10:00:00") now and runs on with the frames.
    void SetClock(const char* iso) {
        double moment = 0;
        ASSERT_TRUE(LocalClock::ParseIso(iso, moment)) << iso;
        AppServices::Get(engine).clock.Set(moment);
    }
};
