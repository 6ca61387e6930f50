#include "nav/NavTiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// With the default settings a tile is 9.6 m square and takes in 1 m beyond its sides.
NavBox Box(const glm::vec3& center, const glm::vec3& size, bool walkable) {
    return NavBox::Make(glm::mat4(1.0f), center, size, walkable);
}

class NavTilesTest : public ::testing::Test {
protected:
    NavTilesTest() {
        tiles.RebuildAll(NavSettings{});
        EXPECT_EQ(tiles.Put(&ground, Box({24, -0.1f, 24}, {48, 0.2f, 48}, true)), "");
        EXPECT_EQ(tiles.Put(&post, Box({4.8f, 1, 4.8f}, {1, 2, 1}, false)), "");
        EXPECT_TRUE(tiles.Update(error)) << error;
    }
    NavTiles tiles;
    int ground = 0, post = 0;
    std::string error;
};
}  // namespace

TEST_F(NavTilesTest, AMovedBoxRebuildsOnlyTheTilesUnderItsOldAndItsNewPlace) {
    EXPECT_EQ(tiles.Generation(), 1);
    struct Case {
        glm::vec3 to;
        long rebuilt;
    };
    const Case cases[] = {
        {{5.8f, 1, 4.8f}, 1},        // within its tile
        {{9.6f, 1, 4.8f}, 2},        // onto the edge between two tiles
        {{9.6f, 1, 9.6f}, 4},        // onto the corner of four
        {{33.6f, 1, 33.6f}, 4 + 1},  // away: the four it left and the one it came to
    };
    for (const Case& c : cases) {
        const long before = tiles.TilesBuilt();
        ASSERT_EQ(tiles.Put(&post, Box(c.to, {1, 2, 1}, false)), "");
        ASSERT_TRUE(tiles.Update(error)) << error;
        EXPECT_EQ(tiles.TilesBuilt() - before, c.rebuilt) << c.to.x << ", " << c.to.z;
    }
    const long before = tiles.TilesBuilt();
    tiles.Erase(&post);
    ASSERT_TRUE(tiles.Update(error));
    EXPECT_EQ(tiles.TilesBuilt() - before, 1);
    EXPECT_EQ(tiles.Generation(), 1) << "the mesh was updated, never made afresh";
}

TEST_F(NavTilesTest, BoxesTooLargeOrTooFarOutAreLeftOutAndNothingElseChanges) {
    struct Case {
        glm::vec3 center, size;
        std::string reason;
    };
    const std::string pastTheEnd =
        "its box reaches past the navigation mesh, which ends 100 km from the world's origin";
    const Case cases[] = {
        {{NAN, 0, 0}, {1, 1, 1}, "its box has a corner that is not a finite point"},
        {{0, 0, 0}, {INFINITY, 1, 1}, "its box has a corner that is not a finite point"},
        {{1e7f, 0, 1e7f}, {1, 1, 1}, pastTheEnd},
        {{0, -0.1f, 0}, {1e4f, 0.2f, 1e4f}, "its box spans more than 65536 tiles of the navigation mesh"},
        // Sizes that once overflowed the tile count or looped for ever sizing the mesh.
        {{0, -0.1f, 0}, {1e7f, 0.2f, 1e7f}, pastTheEnd},
        {{0, -0.1f, 0}, {1e6f, 0.2f, 1e6f}, pastTheEnd},
    };
    const int tilesBefore = tiles.TileCount();
    int owners[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(tiles.Put(&owners[i], Box(cases[i].center, cases[i].size, true)), cases[i].reason);
        EXPECT_FALSE(tiles.Pending()) << cases[i].reason;
        EXPECT_NE(tiles.Find(&owners[i]), nullptr) << "kept, so that it is not refused again";
    }
    // Moving a box off the map takes away the floor it gave; bringing it back restores it.
    ASSERT_EQ(tiles.Put(&ground, Box({24, -0.1f, 1e6f}, {48, 0.2f, 48}, true)), pastTheEnd);
    EXPECT_FALSE(tiles.Update(error));
    EXPECT_EQ(error, "no NavSurface in the scene");
    ASSERT_EQ(tiles.Put(&ground, Box({24, -0.1f, 24}, {48, 0.2f, 48}, true)), "");
    EXPECT_TRUE(tiles.Update(error)) << error;
    EXPECT_EQ(tiles.TileCount(), tilesBefore);
}
