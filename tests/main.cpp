#include "engine/DevLog.h"
#include "engine/Profile.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    DevLog::SetConsole(false);
    // Whatever a test leaves in the profile (the store, the analytics log, input
    // settings) goes to a folder of its own, never into the player's profile.
    if (!Profile::UseTemporaryFolder()) return 1;
    return RUN_ALL_TESTS();
}
