/*
 * Checks that a newly made engine starts at frame zero.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

TEST(Engine, Placeholder) { Engine engine; EXPECT_EQ(engine.clock.frameCount, 0); }
