// The horn button, the automatic horn and the circling cut-scene camera.
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "driving/CamRotate.h"
#include "driving/Horn.h"
#include "driving/PlayHornAutomatically.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The engine is declared before the scene because the scene is created from it. Both are ready
// when the constructor body runs, although they stand below it.
class DrivingPropsTest : public ::testing::Test {
protected:
    DrivingPropsTest() {
        GameObject* button = scene.CreateObject("HornButton");
        player = button->AddComponent<AudioPlayer>();
        // Keeps the player silent until the horn starts it, so any sound a test hears comes from a
        // press or the automatic horn.
        player->playOnAwake = false;
        player->clip = std::make_shared<AudioClip>(AudioClip{"horn", 0.8f});
        horn = button->AddComponent<Horn>();
    }
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("Gameplay");
    AudioPlayer* player = nullptr;
    Horn* horn = nullptr;
};

TEST_F(DrivingPropsTest, HornLoopsWhileHeldAndStopsOnRelease) {
    horn->OnPointerDown();
    EXPECT_TRUE(player->loop);
    // The clip lasts 0.8 s, so it can still be playing after two seconds only because it loops.
    engine.RunFrames(120);  // two seconds, longer than the clip
    EXPECT_TRUE(player->isPlaying());
    horn->OnPointerUp();
    EXPECT_FALSE(player->loop);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(DrivingPropsTest, AutomaticHornSoundsEveryTwoMinutesOfGameTime) {
    auto* automatic = scene.CreateObject("AutoHorn")->AddComponent<PlayHornAutomatically>();
    automatic->horn = horn;
    int horns = 0;
    bool wasPlaying = false;
    // 250 s of frames cover the soundings at 120 s and 240 s and stop well before a third at 360
    // s.
    for (int frame = 0; frame < 60 * 250; ++frame) {
        engine.Frame();
        // Counts only the change from silent to playing. The 0.8 s clip spans about 48 frames and
        // must count once.
        if (player->isPlaying() && !wasPlaying) ++horns;
        wasPlaying = player->isPlaying();
        if (frame == 60 * 119) {
            EXPECT_EQ(horns, 0) << "not before 120 s";
        }
    }
    EXPECT_EQ(horns, 2);  // at 120 s and at 240 s
    EXPECT_FALSE(player->loop) << "played once, not held";
    // The counter starts over at each sounding, so about 10 s have built up since 240 s.
    EXPECT_LT(automatic->time, 11.0f);
}

TEST_F(DrivingPropsTest, AutomaticHornWithoutAButtonSaysSoAndCountsOn) {
    auto* automatic = scene.CreateObject("AutoHorn")->AddComponent<PlayHornAutomatically>();
    // Two frames add about 0.033 s, which takes the counter past 120. It starts over even though
    // there is no horn to sound.
    automatic->time = 119.99f;
    // Drops earlier messages so that the count below covers only these two frames.
    DevLog::ClearLines();
    engine.RunFrames(2);
    EXPECT_LT(automatic->time, 1.0f);
    const auto& lines = DevLog::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "PlayHornAutomatically: horn is absent"), 1);
}

TEST_F(DrivingPropsTest, CircleCameraFacesItsTargetAndDriftsRight) {
    GameObject* target = scene.CreateObject("Truck");
    GameObject* cameraObject = scene.CreateObject("CutsceneCam");
    cameraObject->transform.SetLocalPosition({0.0f, 2.0f, -10.0f});
    auto* cam = cameraObject->AddComponent<CamRotate>();
    cam->target = target;
    engine.RunFrames(60);  // one second: 50 physics steps
    EXPECT_EQ(Singleton<GameController>::Instance().ref_CamRotate.Get(), cam);
    const glm::vec3 at = cameraObject->transform.position();
    // Fifty steps of 0.002 make 0.1, measured on the ground plane; the height is checked
    // separately below.
    EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(0.0f, -10.0f)), 0.1f, 0.005f);
    EXPECT_GT(at.x, 0.0f) << "moved to its right (+x while facing +z)";
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
    engine.RunFrames(1);
    const glm::vec3 toTarget = glm::normalize(target->transform.position() - cameraObject->transform.position());
    // Allows less than one degree between the view direction and the target.
    EXPECT_GT(glm::dot(cameraObject->transform.forward(), toTarget), 0.9999f);
}

}  // namespace

namespace {

TEST(HornWithoutPlayerTest, PressAndReleaseSayWhatIsMissing) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("Gameplay");
    auto* horn = scene.CreateObject("HornButton")->AddComponent<Horn>();
    DevLog::ClearLines();
    horn->OnPointerDown();
    horn->OnPointerUp();
    const auto& lines = DevLog::Lines();
    // One message for the press and one for the release, as each looks for the player and neither
    // fails without it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Horn: AudioPlayer is absent"), 2);
}

}  // namespace
