// The horn button: held, it loops the horn; released, it stops.
#include "HornFixture.h"

#include <algorithm>

namespace {
using HornTest = HornFixture;

TEST_F(HornTest, HornLoopsWhileHeldAndStopsOnRelease) {
    horn->OnPointerDown();
    EXPECT_TRUE(player->loop);
    engine.RunFrames(120);  // two seconds, longer than the clip
    EXPECT_TRUE(player->isPlaying());
    horn->OnPointerUp();
    EXPECT_FALSE(player->loop);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(HornTest, PressAndReleaseWithoutAPlayerSayWhatIsMissing) {
    auto* bare = scene.CreateObject("BareHornButton")->AddComponent<Horn>();
    DevLog::ClearLines();
    bare->OnPointerDown();
    bare->OnPointerUp();
    const auto& lines = DevLog::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Horn: AudioPlayer is absent"), 2);
}
}  // namespace
