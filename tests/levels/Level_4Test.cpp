/*
 * Checks mission 4's opening: the phone call with a dummy truck, then the hand-over to the real
 * one. The tests look at the scene at 4.2 s for the call and at 13.5 s for the hand-over. The
 * tank's texture is a random draw, so the skip test needs a seed whose first two draws are known
 * and differ.
 */
#include "LevelsFixture.h"

#include "engine/Random.h"
#include "levels/Level_4.h"
#include "render/MeshRenderer.h"

namespace {
const std::string mission = "/Missions/Mission4";
const std::string markers = mission + "/Markers/";
const std::vector<std::string> tankTextures = {"textures/tank_silver.png", "textures/tank_red.png",
                                               "textures/tank_blue.png"};

// A seed whose first two draws from 0..2 differ, and those draws.
struct TwoDraws {
    uint32_t seed;
    int first, second;
};
// Tries seeds from 1 upwards and returns the first that fits. If both draws were equal, a tank
// painted anew could not be told from one that kept its texture.
TwoDraws DifferentDraws() {
    for (uint32_t seed = 1;; ++seed) {
        Random random(seed);
        const int first = random.Range(0, 3);
        const int second = random.Range(0, 3);
        if (first != second) return {seed, first, second};
    }
}

// Only the first material is read. A renderer without materials gives an empty string, which
// matches none of the tank textures, so the comparison fails instead of reading past the end.
std::string TextureOf(const MeshRenderer& renderer) {
    return renderer.materials.empty() ? std::string() : renderer.materials.front().mainTexture;
}

class Level_4Test : public LevelsTest {
protected:
    explicit Level_4Test(int32_t truck = 0, uint32_t seed = 5489u)
        : LevelsTest({.mission = 4, .truck = truck, .seed = seed}) {}
    Level_4& script() { return Get<Level_4>(mission); }
};

TEST_F(Level_4Test, TheCallAndTheHandOverPlaceEveryoneAtTheirMarkers) {
    RunUntil(4.2);
    EXPECT_TRUE(PlacedAt(mission + "/Cam", markers + "Cam"));
    EXPECT_TRUE(PlacedAt("/Drivers/Driver0", markers + "Driver"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck0", markers + "DummyTruck"));
    EXPECT_TRUE(PlacedAt("/Cast/Employee", markers + "Employee"));
    RunUntil(13.5);
    EXPECT_TRUE(Shown("/Trucks/Truck0"));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", markers + "Truck"));
    EXPECT_EQ(LogCount("is absent"), 0);
}

// The same pick must carry over from the dummy's tank to the trailer, so the index is read early
// and compared again after the hand-over.
TEST_F(Level_4Test, WithoutASkipTheTrucksTankHasTheDummysTexture) {
    RunUntil(0.2);
    const std::string& picked = tankTextures.at(static_cast<size_t>(script().num));
    EXPECT_EQ(TextureOf(Get<MeshRenderer>("/Props/DummyTank0")), picked);
    RunUntil(13.5);
    EXPECT_EQ(TextureOf(Get<MeshRenderer>("/Trailers/Trailer0")), picked);
    EXPECT_EQ(script().original_M, Get<MeshRenderer>("/Trailers/Trailer0").materials);
}

// The truck is moved off its marker first, because a replayed hand-over would put it back there.
// The position must still hold 2.5 s after the stray event.
TEST_F(Level_4Test, ALineCompletingAfterTheHandOverReplaysNothing) {
    RunUntil(13.5);
    ASSERT_EQ(script().dialogueIdex, 3);
    Object("/Trucks/Truck0").transform.SetPosition({1.0f, 0.85f, 1.0f});
    Level_Instruction::typerHandler(engine).Invoke();
    RunUntil(16.0);
    EXPECT_LT(glm::distance(Position("/Trucks/Truck0"), glm::vec3(1.0f, 0.85f, 1.0f)), 1e-4f);
    EXPECT_FALSE(Shown("/Cast/Employee"));
}

class Level_4SkipTest : public Level_4Test {
protected:
    // The base is built before the draws member exists, so the search runs twice. It uses no
    // outside state and gives the same seed both times.
    Level_4SkipTest() : Level_4Test(0, DifferentDraws().seed) {}
    const TwoDraws draws = DifferentDraws();
};

// The first draw paints the dummy's tank and the skip takes the second for the trailer, unlike the
// run without a skip, where one draw serves both.
TEST_F(Level_4SkipTest, TheSkipPaintsTheTrucksTankWithANewDraw) {
    RunUntil(2.0);
    EXPECT_EQ(script().num, draws.first);
    EXPECT_EQ(TextureOf(Get<MeshRenderer>("/Props/DummyTank0")), tankTextures.at(static_cast<size_t>(draws.first)));
    script().SkipScene();
    RunUntil(3.3);
    EXPECT_EQ(script().num, draws.second);
    EXPECT_EQ(TextureOf(Get<MeshRenderer>("/Trailers/Trailer0")), tankTextures.at(static_cast<size_t>(draws.second)));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", markers + "Truck"));
}

class Level_4SecondTruckTest : public Level_4Test {
protected:
    Level_4SecondTruckTest() : Level_4Test(1) {}
};

// Each prop is checked by the selected index, and the props of truck 0 must stay hidden. After the
// hand-over the dummy gives way to the real truck and its trailer.
TEST_F(Level_4SecondTruckTest, TheCallShowsTheSelectedTrucksDummyTankAndPhone) {
    RunUntil(4.2);
    EXPECT_TRUE(Shown("/Props/DummyTruck1"));
    EXPECT_TRUE(Shown("/Props/DummyTank1"));
    EXPECT_TRUE(Shown("/Props/Mobile1"));
    EXPECT_FALSE(Shown("/Props/DummyTruck0"));
    EXPECT_FALSE(Shown("/Props/Mobile0"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck1", markers + "DummyTruck"));
    RunUntil(13.5);
    EXPECT_FALSE(Shown("/Props/DummyTruck1"));
    EXPECT_TRUE(Shown("/Trailers/Trailer1"));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck1", markers + "Truck"));
}
}  // namespace
