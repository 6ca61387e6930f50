#pragma once
// The level scripts' fixture (tests/fixtures/levels/Levels.json): the gameplay scene
// with the ten mission roots, the cast, the props and the typer, loaded with mission
// `mission` (1 to 10) chosen and its first frame run. 100 frames per second, so that
// the typer's waits fall on whole frames: frame n is at n / 100 s.
#include "EngineFixture.h"
#include "core/GameController.h"
#include "engine/Transform.h"
#include "levels/Level_Instruction.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <string>

class LevelsTest : public EngineFixture {
protected:
    struct Setup {
        int mission = 1;
        int32_t truck = 0;      // stored "PlayerData"
        uint32_t seed = 5489u;  // the engine's random source
    };

    explicit LevelsTest(Setup setup) {
        PlayerPrefs::SetInt(engine, "PlayerData", setup.truck);
        Level_Instruction::typerHandler(engine).Clear();
        GameController::Instance(engine).levelNum = setup.mission - 1;
        engine.SetFixedFrameRate(100.0f);
        engine.random.Seed(setup.seed);
        UseContent("tests/fixtures/levels");
        Load("Levels");
    }
    ~LevelsTest() override {
        Level_Instruction::typerHandler(engine).Clear();
        GameController::Instance(engine).levelNum = 0;
    }

    glm::vec3 Position(const std::string& path) { return Object(path).transform.position(); }
    // Metres between the world positions of two objects.
    float Apart(const std::string& a, const std::string& b) { return glm::distance(Position(a), Position(b)); }
    // `object` has the world position and rotation of `marker`.
    bool PlacedAt(const std::string& object, const std::string& marker) {
        return Apart(object, marker) < 1e-4f && Facing(object, marker);
    }
    // The two objects have the same world rotation.
    bool Facing(const std::string& a, const std::string& b) {
        return std::abs(glm::dot(Object(a).transform.rotation(), Object(b).transform.rotation())) > 1.0f - 1e-5f;
    }

    // The scene's frame count (the first frame is 1, at 0.01 s).
    long Frame() const { return engine.clock.frameCount; }
    // Runs frames until the game time reaches `seconds`.
    void RunUntil(double seconds) {
        while (engine.clock.time + 1e-6 < seconds) engine.Frame();
    }
    // Runs frames until `done` holds (at most `limit` frames); returns the frame it held in.
    template <class Predicate>
    long FrameWhen(Predicate done, long limit = 6000) {
        for (long i = 0; i < limit && !done(); ++i) engine.Frame();
        return done() ? Frame() : -1;
    }
};
