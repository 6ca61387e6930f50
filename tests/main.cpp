#include "engine/DevLog.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    DevLog::SetConsole(false);
    return RUN_ALL_TESTS();
}
