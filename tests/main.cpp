#include "engine/DevLog.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    DevLog::SetConsole(false);
    // Whatever a test leaves in a profile (the store, the analytics log, input
    // settings) goes to its engine's own temporary folder, never into the player's.
    return RUN_ALL_TESTS();
}
