#include "EngineFixture.h"
#include "traffic/CarLights.h"
#include "traffic/ES_AI_Traffic_Controller.h"

namespace {
// A car whose traffic driver is switched off, so that the test sets its state by hand, at
// 100 frames a second: a blink of 0.7 s is 35 frames lit and 35 dark.
class CarLightsTest : public SceneFixture {
protected:
    CarLightsTest() {
        engine.SetFixedFrameRate(100.0f);
        GameObject* car = scene.CreateObject("Car");
        driver = car->AddComponent<ES_AI_Traffic_Controller>();
        driver->SetEnabled(false);
        lights = car->AddComponent<CarLights>();
        for (auto [name, lamp] : {std::pair{"BrakeLit", &lights->brakeLamp}, std::pair{"IndicatorL", &lights->leftLamp},
                                  std::pair{"IndicatorR", &lights->rightLamp}}) {
            GameObject* o = car->CreateChild(name);
            o->SetActive(false);
            *lamp = o;
        }
        engine.RunFrames(1);
    }
    bool Lit(const char* lamp) const { return Shown(std::string("/Car/") + lamp); }
    // Frames of the next `frames` that show `lamp`.
    int LitFrames(const char* lamp, int frames) {
        int lit = 0;
        for (int i = 0; i < frames; ++i) {
            engine.RunFrames(1);
            lit += Lit(lamp) ? 1 : 0;
        }
        return lit;
    }
    ES_AI_Traffic_Controller* driver = nullptr;
    CarLights* lights = nullptr;
};
}  // namespace

TEST_F(CarLightsTest, TheBrakeLampShowsWhileTheCarBrakes) {
    EXPECT_FALSE(Lit("BrakeLit"));
    driver->Isbraking = true;
    engine.RunFrames(1);
    EXPECT_TRUE(Lit("BrakeLit"));
    driver->Isbraking = false;
    engine.RunFrames(1);
    EXPECT_FALSE(Lit("BrakeLit"));
}

TEST_F(CarLightsTest, TheIndicatorOfTheSteeredSideBlinksAndStopsAfterTheTurn) {
    driver->targetangle = 5.0f;  // a lane's gentle bend
    EXPECT_EQ(LitFrames("IndicatorR", 140), 0);
    driver->targetangle = 20.0f;
    EXPECT_EQ(LitFrames("IndicatorR", 140), 70);  // two whole blinks, half of each lit
    EXPECT_EQ(LitFrames("IndicatorL", 70), 0);
    EXPECT_EQ(lights->indicating(), 1);
    driver->targetangle = -20.0f;
    EXPECT_EQ(LitFrames("IndicatorL", 70), 35);
    EXPECT_EQ(lights->indicating(), -1);
    driver->targetangle = 0.0f;
    engine.RunFrames(50);  // still blinking a while after the turn
    EXPECT_EQ(lights->indicating(), -1);
    engine.RunFrames(20);
    EXPECT_EQ(lights->indicating(), 0);
    EXPECT_EQ(LitFrames("IndicatorL", 70) + LitFrames("IndicatorR", 70), 0);
}

TEST_F(CarLightsTest, APausedGameHoldsTheBlink) {
    driver->targetangle = 30.0f;
    engine.RunFrames(10);
    const bool lit = Lit("IndicatorR");
    engine.clock.timeScale = 0.0f;
    EXPECT_EQ(LitFrames("IndicatorR", 100), lit ? 100 : 0);
}
