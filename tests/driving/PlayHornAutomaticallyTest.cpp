// The automatic horn: the horn button's player sounds once every two minutes of game time.
#include "HornFixture.h"
#include "driving/PlayHornAutomatically.h"

#include <algorithm>

namespace {
using PlayHornAutomaticallyTest = HornFixture;

// The run of 250 s holds two soundings, at 120 s and 240 s, and ends before the next at 360 s.
TEST_F(PlayHornAutomaticallyTest, AutomaticHornSoundsEveryTwoMinutesOfGameTime) {
    auto* automatic = scene.CreateObject("AutoHorn")->AddComponent<PlayHornAutomatically>();
    automatic->horn = horn;
    int horns = 0;
    bool wasPlaying = false;
    for (int frame = 0; frame < 60 * 250; ++frame) {
        engine.Frame();
        // A sounding is counted when silence turns into playing, so the many frames of one clip
        // count once.
        if (player->isPlaying() && !wasPlaying) ++horns;
        wasPlaying = player->isPlaying();
        if (frame == 60 * 119) {
            EXPECT_EQ(horns, 0) << "not before 120 s";
        }
    }
    EXPECT_EQ(horns, 2);  // at 120 s and at 240 s
    EXPECT_FALSE(player->loop) << "played once, not held";
    // The counter restarts at each sounding: 250 - 240 leaves about 10 s.
    EXPECT_LT(automatic->time, 11.0f);
}

TEST_F(PlayHornAutomaticallyTest, AutomaticHornWithoutAButtonSaysSoAndCountsOn) {
    auto* automatic = scene.CreateObject("AutoHorn")->AddComponent<PlayHornAutomatically>();
    // Just short of two minutes, so the next two frames cross it and the counter restarts without
    // a horn.
    automatic->time = 119.99f;
    DevLog::ClearLines();
    engine.RunFrames(2);
    EXPECT_LT(automatic->time, 1.0f);
    const auto& lines = DevLog::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "PlayHornAutomatically: horn is absent"), 1);
}
}  // namespace
