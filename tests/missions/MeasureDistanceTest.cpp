/*
 * Checks that the measuring component turns the gap between the truck and a target into a
 * whole-metre text. StartMeasureDistance only names the target; the number and the text change
 * when a frame runs, so the tests move the target, run frames and then read the result.
 */
#include "EngineFixture.h"
#include "core/GameController.h"
#include "driving/PlayerSelection.h"
#include "missions/MeasureDistance.h"

#include <algorithm>

namespace {

class MeasureDistanceTest : public SceneFixture {
protected:
    MeasureDistanceTest() {
        GameObject* trucks = scene.CreateObject("Trucks");
        truck = trucks->CreateChild("Truck0");
        trucks->AddComponent<PlayerSelection>();
        readout = scene.CreateObject("DistanceText")->AddComponent<Text>();
        target = scene.CreateObject("FuelStop");
        GameObject* meter = scene.CreateObject("Meter");
        measure = meter->AddComponent<MeasureDistance>();
        measure->distance_txt = readout;
        // By the end of this frame the component has started and sits in GameController's
        // registry, so test bodies can rely on both.
        engine.Frame();
    }
    GameObject* truck = nullptr;
    GameObject* target = nullptr;
    Text* readout = nullptr;
    MeasureDistance* measure = nullptr;
};

TEST_F(MeasureDistanceTest, RegistersWhenItStarts) {
    EXPECT_EQ(GameController::Instance(engine).ref_measureDistance.Get(), measure);
}

TEST_F(MeasureDistanceTest, ShowsTheNearestWholeMetreWithAUnit) {
    measure->StartMeasureDistance(target);
    struct Case {
        glm::vec3 at;
        float metres;
        const char* shown;
    };
    // 12.5 is exact in binary, so "13m" pins halves to round up, where round-half-to-even would
    // give 12. The 99.4 case shows that height counts, and (3, 0, 4) gives sqrt(9 + 16) = 5.
    for (const Case c :
         {Case{{0.4f, 0, 0}, 0.4f, "0m"}, Case{{0, 0, 15.6f}, 15.6f, "16m"}, Case{{0, 99.4f, 0}, 99.4f, "99m"},
          Case{{3, 0, 4}, 5.0f, "5m"}, Case{{0, 0, 12.5f}, 12.5f, "13m"}}) {
        target->transform.SetLocalPosition(truck->transform.position() + c.at);
        engine.Frame();
        EXPECT_NEAR(measure->distance, c.metres, 1e-4f);
        EXPECT_EQ(readout->text, c.shown);
    }
}

TEST_F(MeasureDistanceTest, KeepsMeasuringWhilePausedAndKeepsTheStopsZeroWhenOff) {
    measure->StartMeasureDistance(target);
    engine.clock.timeScale = 0.0f;
    target->transform.SetLocalPosition({0, 0, 42.2f});
    engine.Frame();
    EXPECT_EQ(readout->text, "42m");

    // A stop is entered: it switches measuring off and writes "0".
    measure->measureDistance = false;
    readout->text = "0";
    target->transform.SetLocalPosition({0, 0, 80});
    // If frames still wrote the text while measuring is off, it would read "80m" by now.
    engine.RunFrames(5);
    EXPECT_EQ(readout->text, "0");
}

TEST_F(MeasureDistanceTest, AMissingTargetIsReportedOnceAndLeavesTheText) {
    readout->text = "7m";
    measure->StartMeasureDistance(nullptr);
    engine.RunFrames(30);
    EXPECT_EQ(readout->text, "7m");
    const auto& lines = DevLog::Lines();
    // Thirty frames but exactly one line: a report repeated per frame would fail here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "MeasureDistance: endPoint is absent"), 1);
}

}  // namespace
