// The animation start offset: a looping prop begins its clip part-way through.
#include "EngineFixture.h"
#include "missions/AnimationDelay.h"
#include "render/AnimationPlayer.h"

namespace {
using AnimationDelayTest = SceneFixture;

TEST_F(AnimationDelayTest, StartsTheClipDelaySecondsIn) {
    GameObject* prop = scene.CreateObject("Windmill");
    prop->SetActive(false);  // set up as a scene file would, before it wakes
    auto* player = prop->AddComponent<AnimationPlayer>();
    player->clip = "Spin";
    player->length = 60.0f;
    prop->AddComponent<AnimationDelay>()->delay = 12.5f;
    prop->SetActive(true);
    engine.Frame();
    EXPECT_NEAR(player->time, 12.5f, 0.02f);
    EXPECT_TRUE(player->isPlaying());
}
}  // namespace
